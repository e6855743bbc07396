#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "game/mechanisms/input/IClickable.h"

struct AudioTrack;
class GameSceneFlameThrowerBurner;
class GameSceneFlameThrowerFireZone;

/// The flame thrower of the mite hunts: held, it slides left and right under the fruit within
/// its range and grows its flame; let go, the flame dies down.
class GameSceneFlameThrower : public engine::Behaviour, public IClickable {
public:
    void TryDownClick() override;
    void TryUpClick() override;

    void Burn();
    void BurnStop();
    /// Looping flame particles start afresh; not looping they die out by themselves.
    void SetLoopParticle(bool loop);
    /// The particles live just long enough to reach the flame's tip.
    void SetParticleLifeTime();
    /// The pointer at the thrower's screen depth of the press, in the world.
    engine::Vector3 GetMouseWorldPosition() const;
    /// Scorches the fruit that owns `collider`.
    void BurnTarget(engine::Collider* collider);
    void SetBurnZone(const std::vector<engine::Vector3>& points);

    GameSceneFlameThrowerBurner* Burner() const { return _burner.Get(); }
    GameSceneFlameThrowerFireZone* FireZone() const { return _fireZone.Get(); }
    bool IsPressed() const { return _pressed; }
    bool IsBurning() const { return _isBurning; }
    const engine::Vector3& StartPlace() const { return _startPlace; }
    const std::shared_ptr<AudioTrack>& Track() const { return _track; }

    float MultiplyFire = 1;
    engine::Vector3 mouseOffset;
    float mouseZCoord = 0;

    void Update() override;
    void OnApplicationPause(bool paused) override;

    template <class V>
    void Fields(V& v) {
        v("_minDistance", _minDistance);
        v("_moveDistance", _moveDistance);
        v("_particleSystem", _particleSystem);
        v("_burner", _burner);
        v("_fireZone", _fireZone);
        v("MultiplyFire", MultiplyFire);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StopBurning();
    const std::vector<engine::Ref<engine::ParticleSystem>>& Particles();

    float _minDistance = 0.1f;
    float _moveDistance = 5;
    bool _pressed = false;
    engine::Ref<engine::GameObject> _particleSystem;
    engine::Ref<GameSceneFlameThrowerBurner> _burner;
    engine::Ref<GameSceneFlameThrowerFireZone> _fireZone;
    engine::RoutineHandle _stopRoutine;
    bool _isBurning = false;
    engine::Vector3 _startPlace;
    std::shared_ptr<AudioTrack> _track;
    /// The flame's particle systems, gathered once.
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;
    bool _particlesGathered = false;
};
