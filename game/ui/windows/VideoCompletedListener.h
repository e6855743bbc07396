#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "game/core/ads/AdSource.h"
#include "game/core/ads/AdType.h"

class IAdvertisementService;

/// One handler on the ad service's video-completed event, held by a window or cell: set again
/// it replaces the one before, and it can be left even once the game master is gone.
class VideoCompletedListener {
public:
    using Handler = std::function<void(AdSource source, AdType type, bool shown)>;

    VideoCompletedListener() = default;
    ~VideoCompletedListener() { Remove(); }
    VideoCompletedListener(const VideoCompletedListener&) = delete;
    VideoCompletedListener& operator=(const VideoCompletedListener&) = delete;

    /// Removes the handler set before, then adds this one (nothing without an ad service).
    void Listen(Handler handler);
    void Remove();
    bool IsListening() const { return _token != 0; }

private:
    engine::Ref<IAdvertisementService> _service;
    int _token = 0;
};
