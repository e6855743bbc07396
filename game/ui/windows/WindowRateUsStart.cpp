/*
 * Keeps a star's lit and unlit objects opposite to each other and passes its taps to a callback.
 * IsOn reads the lit object's own active state, as no separate flag is kept.
 */
#include "game/ui/windows/WindowRateUsStart.h"

#include "engine/core/GameObject.h"

void WindowRateUsStart::Activate() { Show(true); }

void WindowRateUsStart::Deactivate() { Show(false); }

bool WindowRateUsStart::IsOn() const {
    const engine::GameObject* on = _startOn.Get();
    return on && on->ActiveSelf();
}

void WindowRateUsStart::Show(bool on) {
    if (engine::GameObject* lit = _startOn.Get()) lit->SetActive(on);
    if (engine::GameObject* unlit = _startOff.Get()) unlit->SetActive(!on);
}

void WindowRateUsStart::OnPointerClick(engine::PointerEventData&) { Click(); }

void WindowRateUsStart::Click() {
    if (_onClick) _onClick(this);
}
