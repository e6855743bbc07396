#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/audio/AudioTrack.h"

class Executable;
class Water;

/// Moves water from one volume into another over time when its signal fires, once: the source
/// drains to nothing while the target rises by the amount. It waits for both waters to be
/// free of other transfusions and, when asked to, pauses while fish swim in the source.
class TransfusionWater : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Starts the transfusion; later calls do nothing.
    void Transfer();
    bool IsTransfused() const { return _isTransfused; }
    /// Flowing or fading.
    bool IsRunning() const { return static_cast<bool>(_routine); }

    template <class V>
    void Fields(V& v) {
        v("_executable", _executable);
        v("_transfuseTime", _transfuseTime);
        v("_particles", _particles);
        v("_from", _from);
        v("_to", _to);
        v("_waitForFish", _waitForFish);
        v("_transfusionAmount", _transfusionAmount);
        v("_enableOnStart", _enableOnStart);
    }

private:
    engine::Routine Transfuse();
    void ShowParticles(bool show);
    bool SourceHoldsFish() const;

    engine::Ref<Executable> _executable;
    float _transfuseTime = 1;
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;
    engine::Ref<Water> _from;
    engine::Ref<Water> _to;
    bool _waitForFish = true;
    float _transfusionAmount = 1;
    bool _enableOnStart = false;
    std::shared_ptr<AudioTrack> _flowTrack;
    bool _isTransfused = false;
    engine::RoutineHandle _routine;
};
