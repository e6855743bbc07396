#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/windows/WindowBase.h"
#include "game/ui/windows/WindowChestRewardNotificationItem.h"

/// The toast of the reward chest's progress after a rewarded video outside the home scene: it
/// slides down, fills its bar to the videos counted, slides back up and closes; a tap opens
/// the ladder.
class WindowChestRewardNotification : public WindowBase {
public:
    static constexpr float SlideTime = 0.4f;
    static constexpr float HoldTime = 2.0f;
    static constexpr float SlideDepth = -700.0f;
    static constexpr float FillDelay = 0.8f;
    static constexpr float FillTime = 0.6f;

    void Init();
    void OnClick();

    template <class V>
    void Fields(V& v) {
        v("_root", _root);
        v("_container", _container);
        v("_fillBar", _fillBar);
        v("_items", _items);
        v("_steps", _steps);
    }

private:
    engine::Ref<engine::RectTransform> _root;
    engine::Ref<engine::RectTransform> _container;
    engine::Ref<engine::Image> _fillBar;
    std::vector<engine::Ref<WindowChestRewardNotificationItem>> _items;
    /// The bar's fill for each count of watched videos.
    std::vector<float> _steps;
};
