#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"

// Scene decorations that start an animation state of an animated object without a caller.

/// Plays its state each time it is enabled.
class AnimationPlay : public engine::Behaviour {
public:
    template <class V>
    void Fields(V& v) {
        v("_animator", _animator);
        v("_animation", _animation);
    }
    void OnEnable() override;

private:
    engine::Ref<engine::Animator> _animator;
    std::string _animation;
};

/// Plays its states one after another, two seconds of game time apart.
class AnimationPlaySequence : public engine::Behaviour {
public:
    template <class V>
    void Fields(V& v) {
        v("_animation", _animation);
        v("_animator", _animator);
    }
    void Start() override { StartRoutine(Play()); }

private:
    engine::Routine Play();

    std::vector<std::string> _animation;
    engine::Ref<engine::Animator> _animator;
};

/// Plays one of its states, picked at random, at its first frame.
class AnimationRandomPlay : public engine::Behaviour {
public:
    template <class V>
    void Fields(V& v) {
        v("_animation", _animation);
        v("_animator", _animator);
    }
    void Start() override;

private:
    std::vector<std::string> _animation;
    engine::Ref<engine::Animator> _animator;
};

/// Plays a random state with its sound: once, or anew every `_changeTime` seconds while looping.
class AnimationRandomPlayWithSound : public engine::Behaviour {
public:
    struct AnimAndSound {
        std::string Name;
        std::string Audio;

        template <class V>
        void Fields(V& v) {
            v("Name", Name);
            v("Audio", Audio);
        }
    };

    void Play(const AnimAndSound& entry);
    void SetLoop(bool loop) { _loop = loop; }

    template <class V>
    void Fields(V& v) {
        v("_animations", _animations);
        v("_animator", _animator);
        v("_loop", _loop);
        v("_changeTime", _changeTime);
    }
    void Start() override;
    void Update() override;

private:
    void PlayRandom();

    std::vector<AnimAndSound> _animations;
    engine::Ref<engine::Animator> _animator;
    bool _loop = false;
    int _changeTime = 0;
    /// Game time of the next change.
    float _changeTimer = 0;
    bool _loggedEmpty = false;
};

/// Gives its animated object a random speed at its first frame.
class AnimationRandomSpeed : public engine::Behaviour {
public:
    template <class V>
    void Fields(V& v) {
        v("_speedFrom", _speedFrom);
        v("_speedTo", _speedTo);
        v("_animator", _animator);
    }
    void Start() override;

private:
    float _speedFrom = 1;
    float _speedTo = 1;
    engine::Ref<engine::Animator> _animator;
};

/// Restarts a particle effect after `_delay` seconds and then every `_interval` seconds.
class ParticleSystemRepeater : public engine::Behaviour {
public:
    void Repeat();

    template <class V>
    void Fields(V& v) {
        v("_interval", _interval);
        v("_delay", _delay);
        v("_particleSystem", _particleSystem);
    }
    void Start() override { StartRoutine(Repeating()); }

private:
    engine::Routine Repeating();

    float _interval = 1;
    float _delay = 0;
    engine::Ref<engine::ParticleSystem> _particleSystem;
};
