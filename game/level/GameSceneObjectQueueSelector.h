#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// Shows the variant of the scene that belongs to the active usual stage preset, or the first
/// variant when there is none for it.
class GameSceneObjectQueueSelector : public engine::Behaviour {
public:
    /// The variants, normally inactive.
    std::vector<engine::Ref<engine::GameObject>> Objects;

    template <class V>
    void Fields(V& v) {
        v("Objects", Objects);
    }

protected:
    void Start() override;
};
