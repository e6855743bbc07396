/*
 * Connects a worm's drag and detach events to audio while the component is enabled. The listeners
 * call the three public play methods, which share one dragging track.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/audio/AudioTrack.h"

class GameSceneWorm;

/// A level worm's sounds: a dragging sound that restarts while it is pulled, and two detach
/// sounds when it comes free.
class WormAudio : public engine::Behaviour {
public:
    void StartPlayDraggingWorm();
    void EndPlayDraggingWorm();
    void PlayDetachAudio();
    const std::shared_ptr<AudioTrack>& CurrentDraggingAudio() const { return _currentDraggingAudio; }

    template <class V>
    void Fields(V& v) {
        v("_worm", _worm);
        v("_draggingLoopAudio", _draggingLoopAudio);
        v("_detachAudio1", _detachAudio1);
        v("_detachAudio2", _detachAudio2);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopListening();

    engine::Ref<GameSceneWorm> _worm;
    std::string _draggingLoopAudio;
    // On detach, each of these two lists that is not empty goes to PlayOneShotRandom, so both can
    // sound together.
    std::vector<std::string> _detachAudio1;
    std::vector<std::string> _detachAudio2;
    // Null until the first drag.
    std::shared_ptr<AudioTrack> _currentDraggingAudio;
    // The worm that holds the listeners, set only while they are subscribed.
    engine::Ref<GameSceneWorm> _listened;
    // Tokens from AddListener, needed to remove the listeners again.
    int _dragListener = 0;
    int _endListener = 0;
    int _detachListener = 0;
};
