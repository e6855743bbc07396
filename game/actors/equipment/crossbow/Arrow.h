#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/equipment/crossbow/ArrowEffect.h"
#include "game/core/audio/AudioManager.h"

/// The crossbow's one arrow: frozen in its slot until the shot, then driven along its own up
/// axis, and frozen back at the reset.
class Arrow : public engine::Behaviour {
public:
    void Unfreeze();
    /// Velocity = the body's up axis × `speed`.
    void MoveForward(float speed);
    void SaveStartTransform();
    /// Back in the slot: frozen, kinematic, still, with the constraints it started with.
    void ResetArrowSettings();
    void ActivateAttach();
    void DeactivateAttach();

    engine::Rigidbody* Rigidbody() const { return _rigidbody.Get(); }
    ArrowEffect* Effect() const { return _effect.Get(); }
    bool IsFrozen() const { return _freeze; }
    /// The effect's grip holds something.
    bool HoldsCatch() const;

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision&) override { PlayHitSound(); }
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("_rigidbody", _rigidbody);
        v("_effect", _effect);
        v("_hitClip", _hitClip);
    }

private:
    void PlayHitSound();

    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<ArrowEffect> _effect;
    std::shared_ptr<engine::AudioClip> _hitClip;
    AudioManager::Track _currentAudioTrack;
    engine::Vector3 _startPos;
    engine::Vector3 _startPosition;
    engine::RigidbodyConstraints _defaultConstraints = engine::RigidbodyConstraints::None;
    bool _freeze = true;
};
