#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CallbackList.h"

namespace engine {

class Camera;
class SceneAdPlacement;

/// One paid view of an in-scene placement.
struct SceneAdImpression {
    std::string PlacementId;
    std::string Currency;
    double NetRevenue = 0;
};

/// The in-scene advertising service's local stand-in, configured by the "sceneAds" section of
/// the services settings: {"impressionSeconds": 10, "currency": "USD", "netRevenue": 0.0015}.
/// Once started and given a camera, its placements show their creative and count an impression
/// for every `impressionSeconds` of real time they stay on that camera's screen. Consent,
/// start, shut-down, camera, impressions and clicks are recorded. Main thread only.
class SceneAdService {
public:
    /// The service's name in revenue reports.
    static constexpr std::string_view Name = "LocalSceneAds";

    static void SetConsent(bool granted);
    static bool Consent();
    /// Starts once; a second start is recorded and changes nothing.
    static void Start();
    /// Shuts down: placements hide their creative and count nothing until the next start.
    static void Terminate();
    static bool IsStarted();
    /// The camera the placements are seen through; null stops the counting.
    static void SetMainCamera(Camera* camera);
    static Camera* MainCamera();

    /// The enabled placements of the loaded scenes, in the order they were enabled.
    static const std::vector<SceneAdPlacement*>& Placements();
    /// Raised once per impression, after it was recorded.
    static CallbackList<const SceneAdImpression&>& OnImpression();

    /// Seconds on screen before a placement's impression, from the settings.
    static double ImpressionSeconds();
    /// Records the impression and raises OnImpression.
    static void ReportImpression(std::string_view placementId);

    /// Forgets consent, start and camera (tests).
    static void Reset();

private:
    friend class SceneAdPlacement;
    static std::vector<SceneAdPlacement*>& MutablePlacements();
};

}  // namespace engine
