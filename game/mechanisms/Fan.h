#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "game/mechanisms/input/Interaction.h"

/// A fan whose power builds up and then drops at random. Each physics step it pushes the body
/// of every sensor its own sensor touches along `Direction`.
class Fan : public engine::Behaviour {
public:
    void Update() override;
    void FixedUpdate() override;
    /// Pushes the body of `other`'s owner with the current power.
    void OnCollisionStayCallback(Interaction* other);

    float CurrentPower() const { return _currentPower; }
    engine::Vector3 Direction{1, 0, 0};

    template <class V>
    void Fields(V& v) {
        v("_interaction", _interaction);
        v("_power", _power);
        v("_growSpeed", _growSpeed);
        v("_currentPower", _currentPower);
        v("Direction", Direction);
    }

private:
    engine::Ref<Interaction> _interaction;
    float _power = 300;
    float _growSpeed = 5;
    float _currentPower = 0;
};
