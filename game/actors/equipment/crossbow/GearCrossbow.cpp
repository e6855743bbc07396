/*
 * Makes the gear kinematic before the base class fires and dynamic again before it resets, so
 * forces cannot turn it in between.
 */
#include "game/actors/equipment/crossbow/GearCrossbow.h"

void GearCrossbow::StartFire() {
    if (engine::Rigidbody* gear = _gear.Get()) gear->SetIsKinematic(true);
    Crossbow::StartFire();
}

void GearCrossbow::ResetCrossbow() {
    if (engine::Rigidbody* gear = _gear.Get()) gear->SetIsKinematic(false);
    Crossbow::ResetCrossbow();
}
