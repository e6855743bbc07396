#pragma once

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

/// The face of a worm character: its animation states, played by name on layer 0.
class WormFace : public engine::Behaviour {
public:
    /// Unless forced, nothing when that state is already current.
    void Play(std::string_view state, bool force = false);
    /// Resets the face, then plays the state from its beginning.
    void PlayAndRebind(std::string_view state);
    /// The current state's length in seconds; 0 without one.
    float StateInfo() const;
    const std::string& CurrentState() const;
    engine::Animator* GetAnimator() const { return _animator.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_animator", _animator);
    }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Animator> _animator;
};
