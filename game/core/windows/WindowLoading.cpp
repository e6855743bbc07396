/*
 * Turns the spinner by speed times unscaled frame time: at 180, a frame of 0.02 seconds adds -3.6
 * degrees about z.
 */
#include "game/core/windows/WindowLoading.h"

#include "engine/core/Time.h"

void WindowLoading::Update() {
    if (engine::Transform* spinner = _rotate.Get())
        spinner->SetLocalRotation(spinner->LocalRotation() *
                                  engine::Quaternion::Euler(0, 0, -_speed * engine::Time::UnscaledDeltaTime()));
}
