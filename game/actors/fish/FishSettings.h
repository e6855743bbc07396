#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "game/core/DataAsset.h"

/// The fish's look and steering: a material per fish type, speeds and turning thresholds.
class FishSettings : public DataAsset {
public:
    using DataAsset::DataAsset;

    enum class FishType : std::int32_t { Type1 = 0, Type2 = 1, Type3 = 2 };

    struct FishModel {
        FishType Type() const { return _type; }
        const std::shared_ptr<engine::Material>& Material() const { return _material; }

        template <class V>
        void Fields(V& v) {
            v("_type", _type);
            v("_material", _material);
        }

        FishType _type = FishType::Type1;
        std::shared_ptr<engine::Material> _material;
    };

    /// The first model of that type, else the first of the list; null when the list is empty.
    const FishModel* GetModel(FishType type) const;

    float MoveSpeed() const { return _moveSpeed; }
    float RotationSpeed() const { return _rotationSpeed; }
    /// Read by no behaviour: a fish jumps with its own power.
    float JumpForce() const { return _jumpForce; }
    float MinDistanceToTarget() const { return _minDistanceToTarget; }
    float MinRotateToTarget() const { return _minRotateToTarget; }

    template <class V>
    void Fields(V& v) {
        v("_models", _models);
        v("_moveSpeed", _moveSpeed);
        v("_rotationSpeed", _rotationSpeed);
        v("_jumpForce", _jumpForce);
        v("_minDistanceToTarget", _minDistanceToTarget);
        v("_minRotateToTarget", _minRotateToTarget);
    }

    std::vector<FishModel> _models;
    float _moveSpeed = 0;
    float _rotationSpeed = 0;
    float _jumpForce = 0;
    float _minDistanceToTarget = 0;
    float _minRotateToTarget = 0;
};
