#pragma once

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/mechanisms/pipes/PipeSystem.h"

class AttacherV2;

/// A mite sucked into a network is swapped for a replacement look after a while.
class PipeMiteBehaviour : public engine::Behaviour {
public:
    /// Destroys its own object when disabled: the replacement goes when its attacher is pooled.
    class DestroyOnDisable : public engine::Behaviour {
    public:
        void OnDisable() override;
    };

    void Start() override;
    void OnStartMoveObjectEvent(PipeSystem::Attach* obj);

    template <class V>
    void Fields(V& v) {
        v("_replacePrefab", _replacePrefab);
        v("_pipeSystem", _pipeSystem);
        v("_timeDisapear", _timeDisapear);
    }

private:
    engine::Routine Replace(engine::Ref<AttacherV2> attacher);

    engine::TemplateRef _replacePrefab;
    engine::Ref<PipeSystem> _pipeSystem;
    float _timeDisapear = 0;
};
