/*
 * Starts animations, sounds and particles from the components' own enable, start and update hooks.
 * Timing comes either from a routine that waits between steps or from a game-time deadline checked
 * each frame. An unset animator is simply skipped.
 */
#include "game/ui/widgets/AnimationPlayers.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/utils/Utils.h"

void AnimationPlay::OnEnable() {
    if (_animator) _animator->Play(_animation);
}

engine::Routine AnimationPlaySequence::Play() {
    // Works on a copy, so the configured list survives. Three states start at 0, 2 and 4 seconds.
    std::vector<std::string> queue = _animation;
    while (!queue.empty()) {
        if (_animator) _animator->Play(queue.front());
        queue.erase(queue.begin());
        co_await engine::WaitForSeconds(2);
    }
}

void AnimationRandomPlay::Start() {
    if (_animation.empty()) {
        engine::Log::Warning("AnimationRandomPlay: no state to pick on " + GetGameObject().Name());
        return;
    }
    if (_animator) _animator->Play(Utils::RandomElement(_animation));
}

void AnimationRandomSpeed::Start() {
    if (_animator) _animator->SetSpeed(engine::Random::Range(_speedFrom, _speedTo));
}

void AnimationRandomPlayWithSound::Start() {
    // While looping, Update makes the first pick, so playing here as well would start two.
    if (!_loop) PlayRandom();
}

void AnimationRandomPlayWithSound::Update() {
    // The deadline starts at 0, so the first update past time 0 plays at once. With a change time
    // of 5, a pick at 1.5 moves the deadline to 6.5.
    if (!_loop || _changeTimer >= engine::Time::GameTime()) return;
    PlayRandom();
    _changeTimer = engine::Time::GameTime() + static_cast<float>(_changeTime);
}

void AnimationRandomPlayWithSound::PlayRandom() {
    if (_animations.empty()) {
        // Warns once, since a looping player would otherwise repeat the message at every change.
        if (!_loggedEmpty)
            engine::Log::Warning("AnimationRandomPlayWithSound: no state to pick on " + GetGameObject().Name());
        _loggedEmpty = true;
        return;
    }
    Play(Utils::RandomElement(_animations));
}

void AnimationRandomPlayWithSound::Play(const AnimAndSound& entry) {
    if (_animator) _animator->Play(entry.Name);
    Manager<AudioManager>::Instance()->PlayOneShot(entry.Audio);
}

engine::Routine ParticleSystemRepeater::Repeating() {
    co_await engine::WaitForSeconds(_delay);
    // With a delay of 2 and an interval of 5 the effect restarts at 2, 7 and 12 seconds; the loop
    // has no end of its own.
    while (true) {
        Repeat();
        co_await engine::WaitForSeconds(_interval);
    }
}

void ParticleSystemRepeater::Repeat() {
    if (_particleSystem) {
        _particleSystem->Stop();
        _particleSystem->Play();
    }
    engine::Log::Info("Replast");
}
