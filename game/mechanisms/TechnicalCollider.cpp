/*
 * Checks what hit this object against a list and, on a match, hides the originals and shows their
 * replacements. No state is kept, so a later hit applies the swap again.
 */
#include "game/mechanisms/TechnicalCollider.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"

void TechnicalCollider::OnCollisionEnter(const engine::Collision& collision) {
    const engine::GameObject* other =
        collision.rigidbody ? &collision.rigidbody->GetGameObject() : collision.gameObject;
    // An entry may name the body's object or the child that was hit; empty entries never match.
    const auto listed = [&](const engine::Ref<engine::GameObject>& entry) {
        return entry.Get() && (entry.Get() == other || entry.Get() == collision.gameObject);
    };
    if (!other || std::none_of(_collideObjects.begin(), _collideObjects.end(), listed)) return;
    for (size_t i = 0; i < _objectsForReplaces.size(); ++i) {
        if (engine::GameObject* original = _objectsForReplaces[i].Original.Get()) original->SetActive(false);
        if (engine::GameObject* replacement = _objectsForReplaces[i].Replacement.Get()) replacement->SetActive(true);
    }
}
