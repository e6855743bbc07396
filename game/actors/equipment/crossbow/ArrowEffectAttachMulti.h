/*
 * Declares an arrow effect that runs its own grips: the template, parent and body fields feed
 * Start, which fills the list, and OnAttach walks that list after each catch.
 */
#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/equipment/crossbow/ArrowEffect.h"
#include "game/actors/equipment/crossbow/ArrowEffectAttachMultiAttachContainer.h"

/// Up to `_maxAttach` grips on one arrow, armed one after another: each catch arms the next
/// free grip.
class ArrowEffectAttachMulti : public ArrowEffect {
public:
    // Arming follows the catches alone, so activating and deactivating the effect leave the grips
    // as they are.
    void Activate() override {}
    void Deactivate() override {}

    const std::vector<engine::Ref<ArrowEffectAttachMultiAttachContainer>>& Attachers() const { return _attachers; }

    void Start() override;

    template <class V>
    void Fields(V& v) {
        v("_maxAttach", _maxAttach);
        v("_attachContainer", _attachContainer);
        v("_container", _container);
        v("_connectedRigid", _connectedRigid);
    }

private:
    void OnAttach();

    // Zero or less makes no grips.
    int _maxAttach = 10;
    engine::TemplateRef _attachContainer;
    // In order of creation, which is also the order in which free grips are armed.
    std::vector<engine::Ref<ArrowEffectAttachMultiAttachContainer>> _attachers;
    engine::Ref<engine::Transform> _container;
    engine::Ref<engine::Rigidbody> _connectedRigid;
};
