#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "game/core/utils/Pool.h"

/// Copies of one template shown for a while and parked again: made up front, so that showing
/// an effect in play allocates nothing. When every copy is out, one more is made and joins.
class EffectPool : public Pool {
public:
    /// The world's pool of the template at `path`, made at the scene root with `count` copies when
    /// there is none yet; null (logged) when there is no such template.
    static EffectPool* For(const std::string& path, int count);

    /// A copy active under `parent` at the world `position`, parked after `lifetime` seconds of
    /// game time; null when no copy can be made.
    engine::GameObject* Show(engine::Transform* parent, engine::Vector3 position, float lifetime);
    /// Copies out of the pool now.
    int ShownCount() const { return static_cast<int>(_shown.size()); }

    void Update() override;

private:
    struct Shown {
        engine::Ref<engine::GameObject> Object;
        double Until = 0;
    };

    static EffectPool* Create(const std::string& path, int count);
    engine::GameObject* Make();

    std::string _path;
    std::vector<Shown> _shown;
};
