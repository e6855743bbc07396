/*
 * Measures how long a placement stays in the camera's view and reports an impression after each
 * full, unbroken stretch. Enabling and disabling keep the service's list of placements current,
 * while Update shows or hides the creative and runs the timer.
 */
#include "engine/services/SceneAdPlacement.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/services/SceneAdService.h"
#include "engine/services/ServicesJournal.h"

namespace engine {

void SceneAdPlacement::OnEnable() {
    SceneAdService::MutablePlacements().push_back(this);
    _secondsOnScreen = 0;
}

void SceneAdPlacement::OnDisable() {
    // The list holds raw pointers, so an entry must leave it before its placement is destroyed.
    std::erase(SceneAdService::MutablePlacements(), this);
    _secondsOnScreen = 0;
}

bool SceneAdPlacement::IsOnScreen() const {
    const Camera* camera = SceneAdService::MainCamera();
    if (!camera || !camera->IsActiveAndEnabled()) return false;
    const Vector3 view = camera->WorldToViewportPoint(GetTransform().Position());
    // Viewport coordinates run from 0 to 1 across the screen, edges included, and a positive z
    // lies in front of the camera. A centre at (0.5, 1.2) counts as off screen even if part of the
    // billboard shows.
    return view.z > 0 && view.x >= 0 && view.x <= 1 && view.y >= 0 && view.y <= 1;
}

void SceneAdPlacement::Update() {
    const bool serving = SceneAdService::IsStarted() && SceneAdService::MainCamera();
    if (GameObject* creative = _creative.Get(); creative && creative->ActiveSelf() != serving)
        creative->SetActive(serving);
    if (!serving || !IsOnScreen()) {
        _secondsOnScreen = 0;
        return;
    }
    _secondsOnScreen += World::Current().Time().UnscaledDeltaTime;
    // The small tolerance absorbs rounding in the summed frame times. Any excess is dropped: with
    // a limit of 1 and frames of 0.3, the impression comes at 1.2 and the next stretch starts from
    // 0.
    if (_secondsOnScreen + 1e-6 < SceneAdService::ImpressionSeconds()) return;
    _secondsOnScreen = 0;
    SceneAdService::ReportImpression(_placementId);
}

void SceneAdPlacement::OnMouseUpAsButton() {
    if (!SceneAdService::IsStarted()) return;
    ServicesJournal::Record("sceneAds", _clickInteraction ? "click" : "clickBlocked", {{"placement", _placementId}});
}

}  // namespace engine
