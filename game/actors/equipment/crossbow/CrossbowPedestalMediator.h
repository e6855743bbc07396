#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Crossbow;
class CrossbowPedestal;

/// Stops the pedestal's rocking for the shot and restarts it at the reset.
class CrossbowPedestalMediator : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_crossbow", _crossbow);
        v("_crossbowPedestal", _crossbowPedestal);
    }

private:
    void SetRocking(bool rocking);

    engine::Ref<Crossbow> _crossbow;
    engine::Ref<CrossbowPedestal> _crossbowPedestal;
    int _shotToken = 0, _resetToken = 0;
};
