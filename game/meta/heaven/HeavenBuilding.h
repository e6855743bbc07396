#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Core::Profile {
class HeavenBuilding;
}

namespace Scenes::HeavenScene {

/// The view of one heaven building, at the root of its template.
class HeavenBuilding : public engine::Behaviour {
public:
    /// The owned building shown; none until Init.
    std::shared_ptr<Core::Profile::HeavenBuilding> Core;

    void Init(std::shared_ptr<Core::Profile::HeavenBuilding> building) { Core = std::move(building); }
    /// The visual centre: the shine effect and the building getters aim at it.
    engine::Transform* Center() const { return _center.Get(); }
    engine::Transform* Bubble() const { return _bubble.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_center", _center);
        v("_bubble", _bubble);
    }

private:
    engine::Ref<engine::Transform> _center;
    engine::Ref<engine::Transform> _bubble;
};

}  // namespace Scenes::HeavenScene
