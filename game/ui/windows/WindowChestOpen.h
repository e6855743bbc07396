#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "game/core/windows/WindowBase.h"

/// The chest opening, at the end of the reward chest ladder and for a chest bought in the shop:
/// the chest pops in, plays its opening, then runs the opener's action and closes.
class WindowChestOpen : public WindowBase {
public:
    /// The look of one kind of chest.
    struct ChestView {
        std::string Id;
        std::string Pattern;
        std::string Icon;
        engine::Color BackgroundColor = engine::Color::White();
        engine::Color ShineColor = engine::Color::White();
        engine::Color PatternColor = engine::Color::White();

        template <class V>
        void Fields(V& v) {
            v("Id", Id);
            v("Pattern", Pattern);
            v("Icon", Icon);
            v("BackgroundColor", BackgroundColor);
            v("ShineColor", ShineColor);
            v("PatternColor", PatternColor);
        }
    };

    /// Dresses the window as the chest `id` (an unknown id keeps the look it had) and opens it;
    /// `onDone` runs once it has opened.
    void Init(const std::string& id, std::function<void()> onDone);
    /// Runs the action (its failures are swallowed: the window closes all the same), then closes.
    void Open();

    /// How long the chest takes from its pop to the action.
    static constexpr float OpenDelay = 0.5f;

    template <class V>
    void Fields(V& v) {
        v("_picture", _picture);
        v("_background", _background);
        v("_pattern", _pattern);
        v("_shine", _shine);
        v("_anim", _anim);
        v("_viewList", _viewList);
    }

private:
    engine::Routine OpenLater();

    engine::Ref<engine::Image> _picture;
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Image> _pattern;
    engine::Ref<engine::Image> _shine;
    engine::Ref<engine::Animator> _anim;
    std::vector<ChestView> _viewList;
    std::function<void()> _onDone;
    engine::RoutineHandle _pendingOpen;
};
