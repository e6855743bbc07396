#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "game/mechanisms/input/IClickable.h"

/// Runs its scene callbacks on each press and a follow-up list `AfterDelay` seconds later;
/// every press gets its own follow-up.
class ClickHandler : public engine::Behaviour, public IClickable {
public:
    void TryUpClick() override {}
    void TryDownClick() override { HandleClick(); }
    virtual void HandleClick();
    void AfterActionInvoke() { AfterAction.Invoke(); }

    engine::CallbackList<> Action;
    float AfterDelay = 1;
    engine::CallbackList<> AfterAction;

    template <class V>
    void Fields(V& v) {
        v("Action", Action);
        v("AfterDelay", AfterDelay);
        v("AfterAction", AfterAction);
    }
};

/// An on/off toggle: each press flips `IsOn`, runs the list for the new state and, after
/// `AfterDelay` seconds, its follow-up; a press cancels the follow-up still pending.
class ClickHandlerTrueFall : public engine::Behaviour, public IClickable {
public:
    void TryUpClick() override {}
    void TryDownClick() override;
    void AfterActionInvoke();

    engine::CallbackList<> ActionOn;
    engine::CallbackList<> AfterActionOn;
    float AfterDelay = 1;
    engine::CallbackList<> ActionOf;
    engine::CallbackList<> AfterActionOf;
    bool IsOn = false;

    template <class V>
    void Fields(V& v) {
        v("ActionOn", ActionOn);
        v("AfterActionOn", AfterActionOn);
        v("AfterDelay", AfterDelay);
        v("ActionOf", ActionOf);
        v("AfterActionOf", AfterActionOf);
        v("IsOn", IsOn);
    }
};
