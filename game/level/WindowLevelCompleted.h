#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"

namespace Core::Profile {
class Stage;
}

/// The window at the end of a stage's bonus level: the gold the level earned, the stage's best
/// label, and the way on to the judgement, with a rewarded video that pays the gold again.
class WindowLevelCompleted : public WindowBase {
public:
    /// Fills and animates the window; `onClose` runs once, when the window is left.
    void Init(std::shared_ptr<Core::Profile::Stage> stage, std::function<void()> onClose, long long gold);
    /// The get button: leaves the window.
    void OnClickGet();
    /// The video button: a completed rewarded video pays the gold once more and leaves.
    void OnClickAds();
    /// Runs the close action, once.
    void OnClose() override;

    template <class V>
    void Fields(V& v) {
        v("_title", _title);
        v("_titleBest", _titleBest);
        v("_titleGet", _titleGet);
        v("_titleGetReward", _titleGetReward);
        v("_getButtonRect", _getButtonRect);
        v("_showUpPicture", _showUpPicture);
    }

private:
    static std::string Localized(engine::Text& text, std::string_view key);

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _titleBest;
    engine::Ref<engine::Text> _titleGet;
    engine::Ref<engine::Text> _titleGetReward;
    engine::Ref<engine::RectTransform> _getButtonRect;
    engine::Ref<engine::Transform> _showUpPicture;
    std::function<void()> _onClose;
    long long _gold = 0;
};
