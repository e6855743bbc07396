#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

/// The pieces a burnt mite bursts into: thrown apart, shrunk away and gone after half a second.
class MiteParts : public engine::Behaviour {
public:
    /// Every piece wears `material` (white), null leaving their own.
    void Init(const engine::Material* material);

    template <class V>
    void Fields(V& v) {
        v("_renders", _renders);
        v("_rigids", _rigids);
        v("_pushPower", _pushPower);
        v("_pushPowerTop", _pushPowerTop);
    }

private:
    std::vector<engine::Ref<engine::MeshRenderer>> _renders;
    std::vector<engine::Ref<engine::Rigidbody>> _rigids;
    float _pushPower = 300;
    float _pushPowerTop = 300;
};
