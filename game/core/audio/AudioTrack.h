#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

/// A channel of its own handed to a level object: the clip id and a source on the audio
/// manager's object. The owner keeps the handle and destroys the source when done with it.
struct AudioTrack {
    std::string Id;
    engine::Ref<engine::AudioSource> Source;

    bool IsPlaying() const { return !IsDestroyed() && Source->IsPlaying(); }
    bool IsDestroyed() const { return _destroyed || !Source.Get() || Source->IsDestroying(); }
    /// Destroys the source; the handle stays valid and reports IsDestroyed.
    void DestroyTrack();
    void SetLoop(bool loop) {
        if (!IsDestroyed()) Source->SetLoop(loop);
    }

private:
    // The source goes at the end of the frame; the handle reads destroyed from the request on.
    bool _destroyed = false;
};
