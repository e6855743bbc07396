/*
 * Switches a segment's rigidbody between fully locked and held only in z, and passes highlight and
 * pipe queries on to the owning worm. Each setter looks the body up first and does nothing when
 * there is none. Init has to run before the highlight calls or PipeTrain can reach a worm, as it
 * is what stores the owner.
 */
#include "game/actors/worm/GameSceneWormPart.h"

#include "game/actors/worm/GameSceneWorm.h"

void GameSceneWormPart::Init(GameSceneWorm* worm) {
    _worm = worm;
    if (engine::Rigidbody* body = Rigid()) {
        body->SetCenterOfMass({});
        body->SetInertiaTensor({1, 1, 1});
    }
}

void GameSceneWormPart::DeTouched(bool makeStatic) {
    if (engine::Rigidbody* body = Rigid()) {
        body->SetDrag(0);
        body->SetAngularDrag(0);
    }
    if (makeStatic) SetStatic();
    else SetZLocked();
}

void GameSceneWormPart::SetFreeze(bool state) {
    if (state) SetStatic();
    else SetZLocked();
}

void GameSceneWormPart::SetStatic() {
    if (engine::Rigidbody* body = Rigid()) body->SetConstraints(FullyLocked);
}

void GameSceneWormPart::SetZLocked() {
    // ZLocked freezes the z position alone, so the segment's rotation is left unconstrained.
    if (engine::Rigidbody* body = Rigid()) body->SetConstraints(ZLocked);
}

void GameSceneWormPart::SetGravity(bool gravity) {
    if (engine::Rigidbody* body = Rigid()) body->SetUseGravity(gravity);
}

void GameSceneWormPart::SetKinematic(bool kinematic) {
    if (engine::Rigidbody* body = Rigid()) body->SetIsKinematic(kinematic);
}

void GameSceneWormPart::HightLightOn() {
    if (GameSceneWorm* worm = Worm()) worm->HightLight(true);
}

void GameSceneWormPart::HightLightOff() {
    if (GameSceneWorm* worm = Worm()) worm->HightLight(false);
}

IPipeTrain* GameSceneWormPart::PipeTrain() const { return _worm.Get(); }
