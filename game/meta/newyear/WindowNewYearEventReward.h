#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Color.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"

/// The pop-up of a New Year prize just taken; its button leads on to the reward window.
class WindowNewYearEventReward : public WindowBase {
public:
    static constexpr const char* TitleKey = "window_newyeareventreward_newyear";
    static constexpr const char* NumberKey = "window_newyeareventreward_rew";

    void OnCreated() override;
    /// `action` runs once, when the button closes the pop-up.
    void Init(std::function<void()> action);
    void OnClick();
    static std::string AddColor(std::string_view text, const engine::Color& colour);

    template <class V>
    void Fields(V& v) {
        v("_rewTitle", _rewTitle);
        v("_title", _title);
        v("_root", _root);
        v("_newYearColors", _newYearColors);
    }

private:
    engine::Ref<engine::Text> _rewTitle;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Transform> _root;
    std::vector<engine::Color> _newYearColors;
    std::function<void()> _action;
    engine::Vector3 _originalSize = engine::Vector3::One();
    engine::TweenHandle _popIn;
};
