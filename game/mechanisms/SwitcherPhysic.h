/*
 * Keeps the settings and state of a two-state switch driven by a handle's height or by direct
 * calls. A change goes through two stages: one list fires as the turn begins, another after it has
 * ended and the new state is stored. Code that reads IsActivate during the turn still gets the old
 * state.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"

/// The older physical switch: its handle pulled below it turns its part (on), pushed above it
/// turns it back (double-sided only). It reports through scene-bound callback lists.
class SwitcherPhysic : public engine::Behaviour {
public:
    static constexpr float PollPeriod = 0.1f;

    void Start() override;
    void Activate();
    void Deactivate();

    bool IsActivate() const { return _isActivate; }
    bool IsBusy() const { return _isBusy; }

    // Fires before the turn begins, while IsBusy is still false.
    engine::CallbackList<> SwitcherOnEvent;
    engine::CallbackList<> SwitcherOffEvent;
    // Fires after the turn, when IsBusy is false again and IsActivate is already true.
    engine::CallbackList<> SwitcherActivateEvent;
    engine::CallbackList<> SwitcherDeactivateEvent;

    template <class V>
    void Fields(V& v) {
        v("_switcher", _switcher);
        v("_rotateActivate", _rotateActivate);
        v("_rotateDeactivate", _rotateDeactivate);
        v("_attach", _attach);
        v("_activateSpeed", _activateSpeed);
        v("_activateDistance", _activateDistance);
        v("_doubleSided", _doubleSided);
        v("SwitcherOnEvent", SwitcherOnEvent);
        v("SwitcherOffEvent", SwitcherOffEvent);
        v("SwitcherActivateEvent", SwitcherActivateEvent);
        v("SwitcherDeactivateEvent", SwitcherDeactivateEvent);
        v("_isBusy", _isBusy);
        v("_isActivate", _isActivate);
    }

private:
    engine::Routine Poll();
    void Turn(engine::Vector3 amount, bool activate);

    engine::Ref<engine::Transform> _switcher;
    engine::Vector3 _rotateActivate;
    engine::Vector3 _rotateDeactivate;
    engine::Ref<engine::Transform> _attach;
    float _activateSpeed = 1;
    // Half the height of the zone around the switch in which the handle has no effect.
    float _activateDistance = 0.5f;
    // When false, Deactivate returns at once, so a switch that is on stays on.
    bool _doubleSided = false;
    // True from the start of a turn to its end; Activate and Deactivate do nothing meanwhile.
    bool _isBusy = false;
    bool _isActivate = false;
};
