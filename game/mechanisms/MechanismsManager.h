#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/mechanisms/Mechanism.h"

/// While the player drags one mechanism, stops every other mechanism of the scene taken at
/// its first frame (fixed ones freeze, turning gears slow down); at the drop all run again.
class MechanismsManager : public engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override { Unsubscribe(); }

    void Subscribe();
    void Unsubscribe();
    void SetMechanismsKinematic(Mechanism* dragged);
    void SetMechanismsUnkinematic(Mechanism* dragged);

    const std::vector<engine::Ref<Mechanism>>& Mechanisms() const { return _mechanisms; }

    template <class V>
    void Fields(V& v) {
        v("_mechanisms", _mechanisms);
    }

private:
    std::vector<engine::Ref<Mechanism>> _mechanisms;
    int _startToken = 0;
    int _endToken = 0;
};
