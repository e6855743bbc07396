/*
 * Stops a track's source and requests its destruction; repeated calls return early.
 */
#include "game/core/audio/AudioTrack.h"

#include "engine/core/World.h"

void AudioTrack::DestroyTrack() {
    if (IsDestroyed()) return;
    Source->Stop();
    engine::Destroy(Source.Get());
    _destroyed = true;
}
