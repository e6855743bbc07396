#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

/// Hangs bodies on a pin by a hinge each at level start; the pin is fixed in place or free in
/// the level plane.
class Pin : public engine::Behaviour {
public:
    void Awake() override;
    /// A hinge on `body`'s object at the pin's position, connected to the pin.
    void CreateJoint(engine::Rigidbody& pin, engine::Rigidbody& body);

    template <class V>
    void Fields(V& v) {
        v("_autoConfigure", _autoConfigure);
        v("_fixedOnPlace", _fixedOnPlace);
        v("_rigid", _rigid);
        v("_attach", _attach);
    }

private:
    bool _autoConfigure = true;
    bool _fixedOnPlace = true;
    engine::Ref<engine::Rigidbody> _rigid;
    std::vector<engine::Ref<engine::Rigidbody>> _attach;
};

/// Welds its own body to each target at level start, stopping at the first missing one.
class PinHard : public engine::Behaviour {
public:
    void Awake() override;

    template <class V>
    void Fields(V& v) {
        v("_targets", _targets);
    }

private:
    std::vector<engine::Ref<engine::Rigidbody>> _targets;
};
