#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/NotificationDot.h"

/// The home screen's New Year button: the way to the event's calendar while the event runs.
/// Its first appearance unlocks it with the introduction pages.
class HomeNewYearEvent : public engine::Behaviour {
public:
    static constexpr float LockedAlpha = 0.5f;
    static constexpr float UnlockStep = 0.5f;

    void Awake() override;
    void Start() override { StartRoutine(Appear()); }
    void OnClick();
    /// The open look with the time the event has left.
    void Show();
    /// The locked look.
    void Hide();
    /// Removes the button.
    void End();
    bool Unlocked() const { return _unlocked; }

    template <class V>
    void Fields(V& v) {
        v("_backgroundNewYear", _backgroundNewYear);
        v("_hand", _hand);
        v("_canvasGroup", _canvasGroup);
        v("_locker", _locker);
        v("_open", _open);
        v("_timer", _timer);
        v("_root", _root);
        v("_dot", _dot);
    }

private:
    engine::Routine Appear();

    std::shared_ptr<engine::Sprite> _backgroundNewYear;
    engine::Ref<engine::GameObject> _hand;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::GameObject> _locker;
    engine::Ref<engine::GameObject> _open;
    engine::Ref<engine::Text> _timer;
    engine::Ref<engine::GameObject> _root;
    engine::Ref<NotificationDot> _dot;
    bool _unlocked = false;
};
