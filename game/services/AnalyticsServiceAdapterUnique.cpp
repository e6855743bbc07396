/*
 * Turns game events into text keys and records each key the first time it occurs. Awake loads the
 * keys of earlier runs, and Start then subscribes the handlers and records the login. Each handler
 * builds a key from its event and passes it to SendEvent, which drops known keys and saves the
 * list after adding a new one.
 */
#include "game/services/AnalyticsServiceAdapterUnique.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/events/LevelLifeEvents.h"
#include "game/core/events/WindowEvents.h"
#include "game/profile/ProfileEvents.h"
#include "game/services/ServicesProfile.h"

void AnalyticsServiceAdapterUnique::Awake() {
    // Must come before any SendEvent: with an empty list, old keys would count as new and the next
    // save would overwrite the earlier document.
    Load();
    engine::DontDestroyOnLoad(&GetGameObject());
}

void AnalyticsServiceAdapterUnique::Start() {
    using Self = AnalyticsServiceAdapterUnique;
    _subscriber.Subscribe(EventHandler<TutorialStepCompleteEvent>::Bind<&Self::OnTutorialComplete>(this));
    _subscriber.Subscribe(EventHandler<HellBuildCompleteEvent>::Bind<&Self::OnHellBuildComplete>(this));
    _subscriber.Subscribe(EventHandler<HeavenCreateBuildEvent>::Bind<&Self::OnHeavenCreateBuild>(this));
    _subscriber.Subscribe(EventHandler<TutorialStepOnReadyEvent>::Bind<&Self::OnTutorialReady>(this));
    _subscriber.Subscribe(EventHandler<LevelStartEvent>::Bind<&Self::OnLevelStart>(this));
    _subscriber.Subscribe(EventHandler<LevelEndEvent>::Bind<&Self::OnLevelEnd>(this));
    StartEvent();
}

void AnalyticsServiceAdapterUnique::Load() {
    try {
        Data = _jsonService.Load<std::vector<std::string>>(std::string(FileName)).value_or(std::vector<std::string>{});
    } catch (const std::exception&) {
        Data.clear();
    }
}

void AnalyticsServiceAdapterUnique::Save() {
    try {
        _jsonService.Save(std::string(FileName), Data);
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("ProgressionUniqueEvent save failed: ") + error.what());
    }
}

void AnalyticsServiceAdapterUnique::SendEvent(const std::string& key) {
    if (std::find(Data.begin(), Data.end(), key) != Data.end()) return;
    // The key is added before saving, so after a failed write it still counts as recorded in this
    // run, and the next successful save includes it.
    Data.push_back(key);
    Save();
    engine::Log::Info("ProgressionUniqueEvent Send" + key);
}

void AnalyticsServiceAdapterUnique::OnTutorialComplete(const TutorialStepCompleteEvent& e) {
    if (e.Tutorial) SendEvent("Tutor_complete_" + ServicesProfile::TutorialStepName(*e.Tutorial));
}

void AnalyticsServiceAdapterUnique::OnTutorialReady(const TutorialStepOnReadyEvent& e) {
    if (e.Tutorial) SendEvent("Tutor_start_" + ServicesProfile::TutorialStepName(*e.Tutorial));
}

void AnalyticsServiceAdapterUnique::OnHellBuildComplete(const HellBuildCompleteEvent& e) {
    if (e.building)
        SendEvent("hell_build_" + ServicesProfile::HellBuildingId(*e.building) + "_" +
                  std::to_string(ServicesProfile::HellBuildingLevel(*e.building)));
}

void AnalyticsServiceAdapterUnique::OnHeavenCreateBuild(const HeavenCreateBuildEvent& e) {
    // No level here, so a building id is recorded once however often it is built.
    if (e.building) SendEvent("heaven_build_" + ServicesProfile::HeavenBuildingId(*e.building));
}

template <class E>
std::string AnalyticsServiceAdapterUnique::LevelKey(const E& e, std::string_view prefix, std::string_view daily) {
    if (!e.Stage || !e.Level) return {};
    const int index = ServicesProfile::LevelNumber(*e.Stage, *e.Level);
    // Checked before the daily case, so a daily level that is not found in its stage gives no key
    // either.
    if (index < 0) return {};
    // The daily key has no numbers, so all daily levels together are recorded once for starting
    // and once for completing.
    if (ServicesProfile::LevelType(*e.Level) == 2) return std::string(daily);
    // Stage 3 with level number 2 and prefix "level_start_" gives "level_start_3_2".
    return std::string(prefix) + std::to_string(ServicesProfile::StageNumber(*e.Stage)) + "_" + std::to_string(index);
}

void AnalyticsServiceAdapterUnique::OnLevelStart(const LevelStartEvent& e) {
    // SendEvent would record an empty key like any other, so it is filtered out here.
    if (std::string key = LevelKey(e, "level_start_", "level_daily_start"); !key.empty()) SendEvent(key);
}

void AnalyticsServiceAdapterUnique::OnLevelEnd(const LevelEndEvent& e) {
    if (std::string key = LevelKey(e, "level_complete_", "level_daily_complete"); !key.empty()) SendEvent(key);
}
