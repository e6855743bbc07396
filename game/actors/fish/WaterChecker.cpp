/*
 * Turns trigger contacts into the fish's current water. Waters lists those it touches in order of
 * entry; the newest entered becomes current, and leaving it falls back to the oldest still
 * touched.
 */
#include "game/actors/fish/WaterChecker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/actors/fish/Fish.h"
#include "game/actors/fish/Water.h"

void WaterChecker::OnTriggerEnter(engine::Collider& other) {
    Water* water = other.GetGameObject().GetComponentInParent<Water>();
    Fish* fish = _fish.Get();
    if (!water || !fish) return;
    if (std::none_of(Waters.begin(), Waters.end(), [water](const auto& w) { return w.Get() == water; }))
        Waters.emplace_back(water);
    // Passing straight from one water into another makes no splash; only coming in from the dry
    // does.
    if (!fish->GetWater()) Splash();
    fish->SetWater(water);
}

void WaterChecker::OnTriggerExit(engine::Collider& other) {
    Water* water = other.GetGameObject().GetComponentInParent<Water>();
    Fish* fish = _fish.Get();
    if (!water || !fish) return;
    std::erase_if(Waters, [water](const auto& w) { return !w || w.Get() == water; });
    // After entering A and then B, B is current: leaving A changes nothing, while leaving B
    // returns the fish to A.
    if (fish->GetWater() != water) return;
    if (!Waters.empty()) {
        fish->SetWater(Waters.front().Get());
        return;
    }
    fish->SetWater(nullptr);
    Splash();
}

void WaterChecker::Splash() {
    if (engine::ParticleSystem* splash = _splashParticle.Get()) splash->Play();
}
