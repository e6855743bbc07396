/*
 * Starts the SDK in a fixed order from one root object. Awake checks placement, settings and
 * uniqueness and only then starts Run, so the routines use _ruskelSettings without a null check.
 * Run loads the switches, starts analytics a frame later and ends with the reminders.
 */
#include "game/services/publisher/RuskelInternalBehaviour.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/services/publisher/AnalyticsManager.h"
#include "game/services/publisher/NotificationController.h"
#include "game/services/publisher/Ruskel.h"
#include "game/services/publisher/Settings.h"

namespace Ruskel {

namespace {
// Each part is expected in 0 to 255, two hex digits: (0, 255, 0) gives "#00FF00", seven characters
// plus the terminator, which fits the 16 of tag.
std::string Coloured(int r, int g, int b, std::string_view text) {
    char tag[16];
    std::snprintf(tag, sizeof tag, "#%02X%02X%02X", r, g, b);
    return "<color=" + std::string(tag) + ">" + std::string(text) + "</color>";
}

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

void RuskelInternalBehaviour::Awake() {
    if (GetTransform().Parent()) {
        engine::Log::Error("[Ruskel SDK] Ruskel prefab must be at the Root level.");
        return;
    }
    _ruskelSettings =
        engine::Assets::Exists(RuskelSettings::Path) ? LoadDataAsset<RuskelSettings>(RuskelSettings::Path) : nullptr;
    if (!_ruskelSettings) {
        engine::Log::Error("[Ruskel SDK] Cannot find Ruskel settings file.");
        return;
    }
    if (RuskelInternalBehaviour* registered = _instance.Get(); registered && registered != this) {
        engine::Destroy(&GetGameObject());
        return;
    }
    _instance = this;
    engine::DontDestroyOnLoad(&GetGameObject());
    StartRoutine(Run());
}

engine::Routine RuskelInternalBehaviour::Run() {
    // A name before :: is looked up among types and namespaces only, so this is the class Settings
    // and not this behaviour's Settings() accessor.
    Settings::Load();
    co_await engine::NextFrame();  // the tracking-permission step: one frame on this platform
    AnalyticsManager::Initialize(*_ruskelSettings);
    co_await SetupNotifications();
    engine::Log::Info(Coloured(0, 255, 0, "[Ruskel SDK] RuskelSDK initialized!"));
}

engine::Routine RuskelInternalBehaviour::SetupNotifications() {
    auto* controller = Notifications::NotificationController::instance();
    // "Skip" and "SKIP" match too. Leaving early here still lets Run go on to its final log line.
    if (!controller || Lower(_ruskelSettings->pushNotificationTime) == SkipTag) co_return;
    if (!Notifications::NotificationController::SetNotificationTime(_ruskelSettings->pushNotificationTime)) co_return;
    co_await controller->Register();
}

}  // namespace Ruskel
