/*
 * Ties worm segments moving through a PipeSystem to sounds: the two event handlers launch the
 * routines StartSound and StopSound, which share the track and the started flag.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/audio/AudioManager.h"
#include "game/mechanisms/pipes/PipeSystem.h"

/// The vacuum sound while a worm rides a network; a part that arrived is never caught again.
class PipeWormBehaviour : public engine::Behaviour {
public:
    // Seconds between the start sound and the track.
    static constexpr float LoopDelay = 1;
    // Seconds from a part's arrival until looping is switched off.
    static constexpr float StopDelay = 1;

    void Start() override;
    void OnDestroy() override;
    void OnStartMoveObjectEvent(PipeSystem::Attach* j);
    void OnEndMoveObjectEvent(PipeSystem::Attach* j);

    bool IsStarted() const { return _start; }
    const AudioManager::Track& GetTrack() const { return _track; }

    template <class V>
    void Fields(V& v) {
        v("_pipeSystem", _pipeSystem);
    }

private:
    engine::Routine StartSound();
    engine::Routine StopSound();

    engine::Ref<PipeSystem> _pipeSystem;
    AudioManager::Track _track;
    // Set by the first part to move and cleared at the end of StopSound; parts setting off in
    // between start nothing.
    bool _start = false;
};
