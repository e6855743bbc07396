/*
 * Declares a component that refers to a rack and to its separate pieces, and hands the rack's
 * material to those pieces on Start.
 */
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "game/mechanisms/RackAndPinion.h"

/// Gives the rack's pieces and teeth the rack's own look.
class RackAndPinionResizer : public engine::Behaviour {
public:
    void Start() override;

    template <class V>
    void Fields(V& v) {
        v("_main", _main);
        v("_bottom", _bottom);
        v("_middle", _middle);
        v("_top", _top);
        v("_toothContainer", _toothContainer);
    }

private:
    engine::Ref<RackAndPinion> _main;
    engine::Ref<engine::GameObject> _bottom;
    engine::Ref<engine::GameObject> _middle;
    engine::Ref<engine::GameObject> _top;
    engine::Ref<engine::Transform> _toothContainer;
    // Remembers the material last applied so that an equal one is skipped; Fields does not visit
    // it, so it starts null.
    std::shared_ptr<engine::Material> _lastSetMaterial;
};
