#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/audio/AudioManager.h"

/// Looks ahead of the flying arrow and bounces it off mirrors: the arrow is put on the hit
/// point and turned along the reflected direction, then no mirror is taken for a short delay.
/// On only while the crossbow fires.
class ArrowRicochet : public engine::Behaviour {
public:
    /// After each reflection.
    engine::CallbackList<> Reflected;

    /// One frame of the delay after a reflection.
    void CountReflectDelayTimer();
    bool ReflectDelayIsActive() const { return _reflectDelayIsActive; }

    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("_reflectPointChecker", _reflectPointChecker);
        v("_rigidbody", _rigidbody);
        v("_reflectCheckDistance", _reflectCheckDistance);
        v("_reflectDelayTime", _reflectDelayTime);
        v("_ricochetClip", _ricochetClip);
    }

private:
    engine::Ref<engine::Transform> _reflectPointChecker;
    engine::Ref<engine::Rigidbody> _rigidbody;
    float _reflectCheckDistance = 0.5f;
    float _reflectDelayTime = 0.1f;
    std::shared_ptr<engine::AudioClip> _ricochetClip;
    AudioManager::Track _currentAudioTrack;
    float _reflectDelayTimer = 0;
    bool _reflectDelayIsActive = false;
};
