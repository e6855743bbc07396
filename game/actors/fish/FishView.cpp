/*
 * Adds up frame time and switches to catching once the break is reached; nothing here switches
 * back.
 */
#include "game/actors/fish/FishView.h"

#include "engine/core/Time.h"

void FishView::TickCatchingBreakTimer() {
    if (_fishState == FishState::Catching) return;
    _catchingBreakTimer += engine::Time::DeltaTime();
    if (_catchingBreakTimer >= _catchingBreakTime) _fishState = FishState::Catching;
}
