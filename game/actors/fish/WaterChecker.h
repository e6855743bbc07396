#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

class Fish;
class Water;

/// Tells its fish which water it is in: the waters whose triggers it is inside, the first one
/// current; splashes on the way in and out.
class WaterChecker : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    std::vector<engine::Ref<Water>> Waters;

    template <class V>
    void Fields(V& v) {
        v("_fish", _fish);
        v("_splashParticle", _splashParticle);
    }

private:
    void Splash();

    engine::Ref<Fish> _fish;
    engine::Ref<engine::ParticleSystem> _splashParticle;
};
