#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "game/core/DataAsset.h"

/// The backdrop kinds a level can have.
enum class SceneBackgroundType : int { Blue = 0, Bonus = 1, Cyan = 2, Green = 3, Kraft = 4, Purple = 5 };

/// The backdrop material of each kind.
class SceneBackgroundSettings : public DataAsset {
public:
    struct Data {
        SceneBackgroundType _type = SceneBackgroundType::Blue;
        std::shared_ptr<engine::Material> _material;

        SceneBackgroundType Type() const { return _type; }
        const std::shared_ptr<engine::Material>& Material() const { return _material; }

        template <class V>
        void Fields(V& v) {
            v("_type", _type);
            v("_material", _material);
        }
    };

    using DataAsset::DataAsset;

    /// The material of the first entry of that kind, or null.
    std::shared_ptr<engine::Material> GetMaterial(SceneBackgroundType type) const {
        for (const Data& entry : _data)
            if (entry.Type() == type) return entry.Material();
        return nullptr;
    }

    template <class V>
    void Fields(V& v) {
        v("_data", _data);
    }

private:
    std::vector<Data> _data;
};
