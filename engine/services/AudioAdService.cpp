/*
 * Journals the creation, showing and pausing of audio ads; a show raises its shown and closed
 * callbacks within the same call, so listeners must be added beforehand.
 */
#include "engine/services/AudioAdService.h"

#include "engine/services/ServicesJournal.h"

namespace engine {
namespace {

constexpr std::string_view Service = "audioAds";

const char* CornerName(AudioAdCorner corner) {
    switch (corner) {
        case AudioAdCorner::TopLeft: return "topLeft";
        case AudioAdCorner::TopRight: return "topRight";
        case AudioAdCorner::BottomLeft: return "bottomLeft";
        case AudioAdCorner::BottomRight: return "bottomRight";
    }
    // Reached only by a value outside the enumerators, which a cast can produce.
    return "bottomRight";
}

}  // namespace

AudioAdUnit::AudioAdUnit(AudioAdCorner corner, int offsetX, int offsetY, int size) {
    ServicesJournal::Record(
        Service, "createAd",
        {{"corner", CornerName(corner)}, {"offsetX", offsetX}, {"offsetY", offsetY}, {"size", size}});
}

void AudioAdUnit::Show() {
    ServicesJournal::Record(Service, "show");
    // OnClosed is a member used after OnShown's listeners have run, so none of them may destroy
    // the unit.
    OnShown.Invoke();
    OnClosed.Invoke();
}

std::unique_ptr<AudioAdUnit> AudioAdService::CreateAudioLogoAd(AudioAdCorner corner, int offsetX, int offsetY,
                                                               int size) {
    return std::make_unique<AudioAdUnit>(corner, offsetX, offsetY, size);
}

void AudioAdService::OnPause(bool paused) { ServicesJournal::Record(Service, "pause", {{"paused", paused}}); }

}  // namespace engine
