#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

/// The pieces a burnt mite bursts into: thrown apart and shrunk away within half a second, when
/// whoever showed them takes them away (a pool parks them for the next burst).
class MiteParts : public engine::Behaviour {
public:
    /// How long a burst shows.
    static constexpr float Lifetime = 0.51f;

    /// Puts the pieces back as they were made and throws them apart; every piece wears
    /// `material` (white), null leaving their own.
    void Init(const engine::Material* material);

    template <class V>
    void Fields(V& v) {
        v("_renders", _renders);
        v("_rigids", _rigids);
        v("_pushPower", _pushPower);
        v("_pushPowerTop", _pushPowerTop);
    }

protected:
    void Awake() override;

private:
    struct Pose {
        engine::Vector3 Position;
        engine::Quaternion Rotation;
        engine::Vector3 Scale;
    };

    std::vector<engine::Ref<engine::MeshRenderer>> _renders;
    std::vector<engine::Ref<engine::Rigidbody>> _rigids;
    float _pushPower = 300;
    float _pushPowerTop = 300;
    /// The pieces' local poses as made, in `_rigids` order.
    std::vector<Pose> _poses;
    /// The white copies the pieces wear, in `_renders` order, made at the first burst.
    std::vector<std::shared_ptr<engine::Material>> _white;
    std::vector<const engine::Material*> _whiteOf;  // what each white copy was made from
};
