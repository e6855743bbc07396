/*
 * Holds the shared state of in-scene advertising: consent, the running flag, the camera and the
 * list of enabled placements. Placements ask it each frame whether to count and for how long, then
 * call ReportImpression, which prices the view from the settings, journals it and notifies
 * listeners. Changes of consent, running state and camera are journaled too.
 */
#include "engine/services/SceneAdService.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/services/ServicesJournal.h"
#include "engine/services/ServicesSettings.h"

namespace engine {
namespace {

constexpr std::string_view Service = "sceneAds";

struct State {
    bool Consent = false;
    bool Started = false;
    Ref<Camera> MainCamera;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

void SceneAdService::SetConsent(bool granted) {
    Current().Consent = granted;
    ServicesJournal::Record(Service, "consent", {{"granted", granted}});
}

bool SceneAdService::Consent() { return Current().Consent; }

void SceneAdService::Start() {
    State& state = Current();
    // The entry's name depends on the old flag, so it is recorded before the flag is set. Consent
    // is noted here but does not decide whether the service starts.
    ServicesJournal::Record(Service, state.Started ? "startAgain" : "start", {{"consent", state.Consent}});
    state.Started = true;
}

void SceneAdService::Terminate() {
    ServicesJournal::Record(Service, "shutDown");
    // Consent and camera are kept, so another Start resumes with the same ones.
    Current().Started = false;
}

bool SceneAdService::IsStarted() { return Current().Started; }

void SceneAdService::SetMainCamera(Camera* camera) {
    Current().MainCamera = camera;
    // A null camera is recorded with an empty name.
    ServicesJournal::Record(Service, "camera", {{"camera", camera ? camera->GetGameObject().Name() : ""}});
}

Camera* SceneAdService::MainCamera() { return Current().MainCamera.Get(); }

// SceneAdPlacement adds and removes its own pointers here; the list does not own them.
std::vector<SceneAdPlacement*>& SceneAdService::MutablePlacements() {
    static std::vector<SceneAdPlacement*> placements;
    return placements;
}

const std::vector<SceneAdPlacement*>& SceneAdService::Placements() { return MutablePlacements(); }

CallbackList<const SceneAdImpression&>& SceneAdService::OnImpression() {
    static CallbackList<const SceneAdImpression&> impression;
    return impression;
}

double SceneAdService::ImpressionSeconds() {
    // Read from the settings on each call; 0 or a negative number becomes 0.01 seconds.
    return std::max(ServicesSettings::Number(ServicesSettings::Section(Service), "impressionSeconds", 10.0), 0.01);
}

// Does not check that the service is started; SceneAdPlacement::Update does so before calling.
void SceneAdService::ReportImpression(std::string_view placementId) {
    const Json& settings = ServicesSettings::Section(Service);
    SceneAdImpression impression{std::string(placementId), ServicesSettings::Text(settings, "currency", "USD"),
                                 ServicesSettings::Number(settings, "netRevenue", 0.0015)};
    ServicesJournal::Record(Service, "impression",
                            {{"placement", impression.PlacementId},
                             {"currency", impression.Currency},
                             {"netRevenue", impression.NetRevenue}});
    OnImpression().Invoke(impression);
}

void SceneAdService::Reset() {
    // Listeners are dropped as well, but the placement list stays, because enabled placements
    // register just once, in OnEnable.
    Current() = State{};
    OnImpression().RemoveAllListeners();
}

}  // namespace engine
