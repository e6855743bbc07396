#pragma once

#include <memory>

#include "engine/core/CallbackList.h"

namespace engine {

enum class AudioAdCorner { TopLeft, TopRight, BottomLeft, BottomRight };

/// An audio-logo ad unit of the audio advertising stand-in. Shows are recorded in the services
/// journal and nothing is played or drawn; the listeners hear shown and closed at once.
class AudioAdUnit {
public:
    AudioAdUnit(AudioAdCorner corner, int offsetX, int offsetY, int size);

    void Show();

    CallbackList<bool> OnAvailabilityChanged;
    CallbackList<> OnShown;
    CallbackList<> OnClosed;
    CallbackList<> OnClicked;
};

/// The audio advertising service's local stand-in. Main thread only.
class AudioAdService {
public:
    static std::unique_ptr<AudioAdUnit> CreateAudioLogoAd(AudioAdCorner corner, int offsetX, int offsetY, int size);
    /// The service's pause handler.
    static void OnPause(bool paused);
};

}  // namespace engine
