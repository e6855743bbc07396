#pragma once

// A running game world with the shipped clips and an audio manager past its first frame.

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/platform/DeviceFacts.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/profile/data/ProviderManager.h"
#include "tests/support/GameEnvironment.h"

namespace AudioTest {

class Game {
public:
    /// Starts in the "Initialize" scene; `setUp` runs before the managers are made (preferences, device language).
    template <class F = void (*)()>
    explicit Game(F setUp = [] {}) {
        engine::AudioClip::ClearCache();
        world.emplace();
        world->Time().FixedDeltaTime = 0.01f;
        world->SetActiveScene(world->CreateScene("Initialize", 0));  // where a normal start begins
        setUp();
        Manager<ProviderManager>::Instance();
        Manager<LocalizationManager>::Instance();
        audio = Manager<AudioManager>::Instance();
    }
    ~Game() { world.reset(); }

    void Run(float seconds, float step = 0.02f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) world->RunFrame(step);
    }
    std::string MusicClip() const {
        const auto& clip = audio->MusicSource().Clip();
        return clip ? clip->Name() : std::string();
    }

    engine::GameEnvironment environment;
    std::optional<engine::World> world;
    AudioManager* audio = nullptr;
};

}  // namespace AudioTest
