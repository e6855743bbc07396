#pragma once

#include <memory>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/tween/Tween.h"

namespace engine {

/// Owns every tween (pooled, so a running tween costs no allocation per frame) and advances
/// them: game-time and real-time tweens after the frame's routines, physics-step tweens once
/// per step before the simulation.
class TweenSystem : public FrameSystem {
public:
    /// Before physics, so tweened bodies are in place for the step.
    void Run(FramePhase phase, float step) override {
        if (phase == FramePhase::PhysicsStepTweens) Advance(UpdateType::PhysicsStep, step);
        else AdvanceTweens();
    }
    void AdvanceTweens();
    void OnWorldClearing() override { KillAll(false); }

    /// A fresh tween (or sequence); it plays from the next advance on.
    Tween& Create(bool sequence);
    void Advance(UpdateType type, float delta);

    void Kill(Tween& tween, bool complete);
    /// Makes `child` a member of `sequence`: it no longer plays on its own.
    void Adopt(Tween& sequence, Tween& child);
    void ReplaceRunning(Tween& tween);

    /// Counts the tweens it acted on. Killing by target also reaches the members of sequences:
    /// a killed member stops (or jumps to its end) and its sequence plays on without it.
    int Kill(const Object* target, bool complete);
    /// The others act on tweens playing on their own, not on sequence members.
    int Complete(const Object* target);
    int Pause(const Object* target);
    int Play(const Object* target);
    int Rewind(const Object* target);
    int KillAll(bool complete);
    bool IsTweening(const Object* target) const;
    int ActiveCount() const;
    /// Tweens made so far, running or waiting in the pool.
    int PooledCount() const { return static_cast<int>(_all.size()); }

private:
    template <class Act>
    int ForTarget(const Object* target, Act act);
    /// Kills `tween` when it is tied to `target`, else the members of it that are.
    int KillTargeted(Tween& tween, const Object* target, bool complete);
    void Compact();
    void Recycle(Tween& tween);

    std::vector<std::unique_ptr<Tween>> _all;
    std::vector<Tween*> _free;
    std::vector<Tween*> _running;
};

}  // namespace engine
