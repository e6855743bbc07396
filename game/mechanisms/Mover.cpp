/*
 * Each fixed step adds to a capped timer, then blends the object from where it is now, not from a
 * stored start, toward Place.
 */
#include "game/mechanisms/Mover.h"

#include "engine/core/Time.h"
#include "game/mechanisms/LocalOrWorld.h"

void Mover::FixedUpdate() {
    if (!isActivate) return;
    timer += engine::Time::DeltaTime();
    if (timer >= TimeMove) {
        timer = TimeMove;
        Move();
        finished = true;
        // With LockOnPlace it stays active and re-places the object on every later step.
        if (!LockOnPlace) isActivate = false;
    } else {
        Move();
    }
}

void Mover::Activate() {
    if (!isActivate) {
        finished = false;
        timer = 0;
    }
    isActivate = true;
}

void Mover::Move() {
    engine::Transform& t = GetTransform();
    PlaceAt(t, IsLocal, engine::Vector3::Lerp(PositionOf(t, IsLocal), Place, MoveFraction(timer, TimeMove)));
}
