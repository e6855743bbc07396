/*
 * Polls the handle's height in a routine begun by Start and turns the switch when it leaves a dead
 * zone. Activate and Deactivate refuse calls that would repeat the current state or interrupt a
 * turn, so a handle held past the limit does not fire again at each poll.
 */
#include "game/mechanisms/SwitcherPhysic.h"

#include "engine/tween/Tweens.h"

void SwitcherPhysic::Start() { StartRoutine(Poll()); }

engine::Routine SwitcherPhysic::Poll() {
    while (true) {
        co_await engine::WaitForSeconds(PollPeriod);
        engine::Transform* handle = _attach.Get();
        if (!handle) continue;
        const float handleY = handle->Position().y;
        const float ownY = GetTransform().Position().y;
        // With the switch at y 2 and a distance of 0.5, above 2.5 turns off, below 1.5 turns on,
        // and anything between changes nothing.
        if (handleY > ownY + _activateDistance) Deactivate();
        else if (handleY < ownY - _activateDistance) Activate();
    }
}

void SwitcherPhysic::Activate() {
    if (_isBusy || _isActivate) return;
    SwitcherOnEvent.Invoke();
    Turn(_rotateActivate, true);
}

void SwitcherPhysic::Deactivate() {
    if (!_doubleSided || _isBusy || !_isActivate) return;
    SwitcherOffEvent.Invoke();
    Turn(_rotateDeactivate, false);
}

void SwitcherPhysic::Turn(engine::Vector3 amount, bool activate) {
    _isBusy = true;
    // The tween may outlive the switch, so the callback holds a reference and checks it. Without a
    // part to turn it runs at once.
    const auto done = [self = engine::Ref<SwitcherPhysic>(this), activate] {
        if (!self) return;
        self->_isBusy = false;
        self->_isActivate = activate;
        (activate ? self->SwitcherActivateEvent : self->SwitcherDeactivateEvent).Invoke();
    };
    if (engine::Transform* part = _switcher.Get())
        engine::Tweens::LocalRotateBy(*part, amount, _activateSpeed).SetEase(engine::Ease::Linear).OnComplete(done);
    else done();
}
