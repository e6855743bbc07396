/*
 * Drives the face's animator by state name and reports its current state; without an animator,
 * playing does nothing.
 */
#include "game/actors/worm/WormFace.h"

#include <string>

#include "engine/core/GameObject.h"

void WormFace::Awake() {
    if (!_animator.Get()) _animator = GetGameObject().GetComponent<engine::Animator>();
}

void WormFace::Play(std::string_view state, bool force) {
    engine::Animator* animator = _animator.Get();
    if (!animator) return;
    // Unless forced, asking for the current state leaves its animation running instead of
    // restarting it.
    if (!force && animator->CurrentStateName() == state) return;
    animator->Play(state, true);
}

void WormFace::PlayAndRebind(std::string_view state) {
    if (engine::Animator* animator = _animator.Get()) animator->RebindAndPlay(state);
}

float WormFace::StateInfo() const {
    const engine::Animator* animator = _animator.Get();
    // The length is 0 without a controller or when it does not know the current state.
    if (!animator || !animator->Controller()) return 0;
    const engine::AnimatorState* state = animator->Controller()->FindState(animator->CurrentStateName());
    return state ? state->Length : 0;
}

const std::string& WormFace::CurrentState() const {
    // Static, so the returned reference stays valid after the call.
    static const std::string none;
    const engine::Animator* animator = _animator.Get();
    return animator ? animator->CurrentStateName() : none;
}
