/*
 * Collects the scene's mechanisms at start and listens to the shared drag lists: a drag start
 * stops the others, a drag end runs them all, the dragged one included.
 */
#include "game/mechanisms/MechanismsManager.h"

#include "engine/core/World.h"

void MechanismsManager::Start() {
    _mechanisms.clear();
    for (Mechanism* mechanism : engine::FindObjectsOfType<Mechanism>()) _mechanisms.emplace_back(mechanism);
    Subscribe();
}

void MechanismsManager::Subscribe() {
    // Dropping the old tokens first keeps a repeated call from registering the listeners twice.
    Unsubscribe();
    // The shared lists are static and can outlive this object, so the listeners hold a Ref and
    // test it before use.
    const engine::Ref<MechanismsManager> self(this);
    _startToken = Mechanism::DragStarted().AddListener([self](Mechanism* m) {
        if (self) self->SetMechanismsKinematic(m);
    });
    _endToken = Mechanism::DragEnded().AddListener([self](Mechanism* m) {
        if (self) self->SetMechanismsUnkinematic(m);
    });
}

void MechanismsManager::Unsubscribe() {
    if (_startToken) Mechanism::DragStarted().RemoveListener(_startToken);
    if (_endToken) Mechanism::DragEnded().RemoveListener(_endToken);
    _startToken = _endToken = 0;
}

void MechanismsManager::SetMechanismsKinematic(Mechanism* dragged) {
    for (size_t i = 0; i < _mechanisms.size(); ++i)
        if (Mechanism* mechanism = _mechanisms[i].Get(); mechanism && mechanism != dragged) mechanism->Stop();
}

void MechanismsManager::SetMechanismsUnkinematic(Mechanism*) {
    for (size_t i = 0; i < _mechanisms.size(); ++i)
        if (Mechanism* mechanism = _mechanisms[i].Get()) mechanism->Run();
}
