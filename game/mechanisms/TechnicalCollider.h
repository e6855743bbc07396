/*
 * Pairs a list of triggering objects with a list of swaps that are applied together, whichever
 * trigger hits.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"

/// Swaps objects for their replacements whenever one of the listed objects hits it.
class TechnicalCollider : public engine::Behaviour {
public:
    // Either side may be unset: with only Original the hit just hides it, with only Replacement it
    // just shows it.
    struct ObjectForReplace {
        engine::Ref<engine::GameObject> Original;
        engine::Ref<engine::GameObject> Replacement;
        template <class V>
        void Fields(V& v) {
            v("Original", Original);
            v("Replacement", Replacement);
        }
    };

    void OnCollisionEnter(const engine::Collision& collision) override;

    template <class V>
    void Fields(V& v) {
        v("_collideObjects", _collideObjects);
        v("_objectsForReplaces", _objectsForReplaces);
    }

private:
    // If this is empty, no collision causes a swap.
    std::vector<engine::Ref<engine::GameObject>> _collideObjects;
    std::vector<ObjectForReplace> _objectsForReplaces;
};
