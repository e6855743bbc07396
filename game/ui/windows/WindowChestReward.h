#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/windows/WindowBase.h"
#include "game/ui/windows/WindowChestRewardItem.h"

namespace Core::Profile {
class RewardChest;
}

/// The reward chest ladder: the claimed steps, the next one to claim (with a button, or a video
/// when no counted video waits), and the chest at the end. It follows the profile's record
/// while it is open.
class WindowChestReward : public WindowBase {
public:
    void Start() override;
    void OnDestroy() override;
    /// Video steps before the chest: the bar's scale and the chest's video condition.
    static constexpr int VideoSteps = 5;

    /// Draws the ladder from the profile's record.
    void Init();
    /// Claims the next step, then draws again.
    void OnClickGet();
    /// A rewarded video whose completion claims the next step.
    void OnClickGetAds();

    void Close() override;
    void OnCreated() override;

    template <class V>
    void Fields(V& v) {
        v("_root", _root);
        v("_items", _items);
        v("_chest", _chest);
        v("_fillBar", _fillBar);
    }

private:
    static Core::Profile::RewardChest* Record();

    engine::Ref<engine::RectTransform> _root;
    std::vector<engine::Ref<WindowChestRewardItem>> _items;
    engine::Ref<WindowChestRewardItem> _chest;
    engine::Ref<engine::Image> _fillBar;
    /// The record listened to, and the listener's token there.
    Core::Profile::RewardChest* _listened = nullptr;
    int _updateListener = 0;
};
