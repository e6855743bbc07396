/*
 * Polls the attacher's held place and switches itself off before invoking, so callbacks already
 * see it inactive.
 */
#include "game/mechanisms/input/AttachChecker.h"

#include "game/mechanisms/input/AttachPlace.h"
#include "game/mechanisms/input/Attacher.h"

void AttachChecker::Update() {
    if (!isActive || !_attacher || !_place || _attacher->HeldPlace() != _place.Get()) return;
    isActive = false;
    SetEnabled(false);
    _event.Invoke();
}
