/*
 * Announces drags through two lists shared by all mechanisms and then through the mechanism's own,
 * and switches its body between dynamic and kinematic.
 */
#include "game/mechanisms/Mechanism.h"

engine::CallbackList<Mechanism*>& Mechanism::DragStarted() {
    static engine::CallbackList<Mechanism*> list;
    return list;
}

engine::CallbackList<Mechanism*>& Mechanism::DragEnded() {
    static engine::CallbackList<Mechanism*> list;
    return list;
}

bool Mechanism::TryStartDrag() {
    // Draggable combined with Rotatable (3) passes too; None or Rotatable alone refuses the drag
    // and raises nothing.
    if (!HasFlag(_gearType, GearType::Draggable)) return false;
    StartDrag();
    return true;
}

void Mechanism::StartDrag() {
    DragStarted().Invoke(this);
    DragStart.Invoke();
}

void Mechanism::EndDrag() {
    DragEnded().Invoke(this);
    DragEnd.Invoke();
}

void Mechanism::Run() {
    if (engine::Rigidbody* body = _rigidbody.Get()) body->SetIsKinematic(false);
}

void Mechanism::Stop() {
    if (engine::Rigidbody* body = _rigidbody.Get()) body->SetIsKinematic(true);
}
