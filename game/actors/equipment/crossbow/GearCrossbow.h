#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/equipment/crossbow/Crossbow.h"

/// A crossbow sitting on a gear: the gear cannot turn while a shot is out.
class GearCrossbow : public Crossbow {
public:
    void StartFire() override;
    void ResetCrossbow() override;

    engine::Rigidbody* Gear() const { return _gear.Get(); }

    template <class V>
    void Fields(V& v) {
        Crossbow::Fields(v);
        v("_gear", _gear);
    }

private:
    engine::Ref<engine::Rigidbody> _gear;
};
