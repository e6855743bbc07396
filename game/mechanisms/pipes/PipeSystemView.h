/*
 * Declares a component that holds a reference to the network and two clip names, and keeps the
 * running loop track and the start-clip flag between frames. `Fields` visits the reference and the
 * names; the other two are runtime state.
 */
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/audio/AudioManager.h"
#include "game/mechanisms/pipes/PipeSystem.h"

/// The network's start sound, once each time it starts working, and its loop while it works.
class PipeSystemView : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void PlayStart();
    void PlayLoop();

    bool IsOff() const { return _isOff; }
    const AudioManager::Track& LoopTrack() const { return _loopAudioTrack; }

    template <class V>
    void Fields(V& v) {
        v("_pipeSystem", _pipeSystem);
        v("_startPipeClip", _startPipeClip);
        v("_loopPipeClip", _loopPipeClip);
    }

private:
    bool IsWorking() const;
    void DestroyLoop();

    engine::Ref<PipeSystem> _pipeSystem;
    std::string _startPipeClip;
    std::string _loopPipeClip;
    AudioManager::Track _loopAudioTrack;
    // True while the start clip is armed: set when the network is seen idle, cleared once
    // PlayStart has run.
    bool _isOff = true;
};
