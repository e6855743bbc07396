#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/mechanisms/AxisType.h"
#include "game/mechanisms/Mechanism.h"
#include "game/mechanisms/MechanismSettings.h"
#include "game/mechanisms/input/GameSceneCatcher.h"

/// A toothed bar meshing with gears: free in the plane while dragged, with the bodies it
/// carries, and locked to its axis at rest.
class RackAndPinion : public TypedMechanism<MechanismSettings> {
public:
    bool TryStartDrag() override;
    void TryEndDrag() override;
    /// Locks the rack and its carried bodies to its axis; along z or both axes nothing changes.
    void FreezePosition();
    engine::MeshRenderer* Render() const { return _meshRenderer.Get(); }

    template <class V>
    void Fields(V& v) {
        TypedMechanism<MechanismSettings>::Fields(v);
        v("_meshRenderer", _meshRenderer);
        v("_draggableMaterial", _draggableMaterial);
        v("_staticMaterial", _staticMaterial);
        v("_catchMechanisms", _catchMechanisms);
        v("_catchers", _catchers);
        v("_axisType", _axisType);
        v("_mirrorHorizontally", _mirrorHorizontally);
    }

private:
    void Constrain(engine::RigidbodyConstraints constraints);

    engine::Ref<engine::MeshRenderer> _meshRenderer;
    std::shared_ptr<engine::Material> _draggableMaterial;
    std::shared_ptr<engine::Material> _staticMaterial;
    std::vector<engine::Ref<engine::Rigidbody>> _catchMechanisms;
    std::vector<engine::Ref<GameSceneCatcher>> _catchers;
    AxisType _axisType = AxisType::X;
    bool _mirrorHorizontally = false;
};

/// Makes the rack's catchers draggable exactly when the rack is.
class RackAndPinionAttacherCatcherBehaviour : public engine::Behaviour {
public:
    void Start() override;

    template <class V>
    void Fields(V& v) {
        v("_mechanism", _mechanism);
        v("_attacherV2", _attacherV2);
    }

private:
    engine::Ref<RackAndPinion> _mechanism;
    std::vector<engine::Ref<GameSceneCatcher>> _attacherV2;
};
