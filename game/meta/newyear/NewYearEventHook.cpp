/*
 * Reads the current profile afresh on each call, so a missing profile counts as a finished event.
 * A hook that gets true back must stop, because its whole game object has just been given up for
 * destruction.
 */
#include "game/meta/newyear/NewYearEventHook.h"

#include "engine/core/World.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"

Core::Profile::NewYearEvent* CurrentNewYearEvent() {
    Core::Profile::Player* player = ProfilerController::Current();
    return player ? &player->NewYearEvent : nullptr;
}

bool IsNewYearEventOver() {
    const Core::Profile::NewYearEvent* event = CurrentNewYearEvent();
    return !event || event->IsEnded();
}

bool RemoveWhenNewYearEventOver(engine::Component& hook) {
    if (!IsNewYearEventOver()) return false;
    engine::Destroy(&hook.GetGameObject());
    return true;
}
