/*
 * Shared base for the ad tests: it owns the world and offers helpers to set pacing, start levels,
 * pass time and read the journal. Build comes first, since it creates the facade and the ad
 * service that the other steps work on; Pacing then writes remote values and has the service take
 * them over. Results are read back through Entries, which Count and Sent narrow down. Preferences
 * that must hold from the start are saved before Build, because the start-up banner is already
 * shown during its frames.
 */
#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/ServicesJournal.h"
#include "game/core/events/EventManager.h"
#include "game/level/LevelEvents.h"
#include "game/profile/Level.h"
#include "game/profile/data/Level.h"
#include "game/profile/data/ProviderManager.h"
#include "game/services/AnalyticsAppManager.h"
#include "game/services/AnalyticsEventService.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/AdvertismentServiceAdapter.h"
#include "game/services/ads/MediationAds.h"
#include "tests/support/GameEnvironment.h"

/// A world with the ad facade, the mediation wrapper, the ad service and analytics, with ads
/// that answer at the next frame.
class AdsFixture : public ::testing::Test {
protected:
    using ValuesTypes = GameSettingsData::GameRemoteSettings::ValuesTypes;

    AdsFixture() { world.Time().FixedDeltaTime = 0.01f; }

    /// Builds everything; `settings` is the "ads" section of the services settings.
    void Build(const std::string& settings = R"({"initDelay": 0, "placeholderSeconds": 0})") {
        // The settings are written before any component exists, so the start-up of the mediation
        // service already sees them.
        environment.WriteServices(R"({"ads": )" + settings + "}");
        engine::GameObject* object = engine::GameObject::Create("AdsManager");
        ads = object->AddComponent<AdsManager>();
        object->AddComponent<MediationAds>();
        AnalyticsEventService::Instance();
        service = engine::GameObject::Create("AdvManager")->AddComponent<AdvertismentServiceAdapter>();
        world.RunFrame(0.01f);  // the wrapper's first frame starts the mediation service
        // Enough for an initDelay of 0; with a delay of 1 second the service is still unready when
        // Build returns.
        world.RunFrame(0.01f);  // its answer
        Manager<AnalyticsAppManager>::Instance()->App->WaitForCheck();
    }
    void SetRemote(ValuesTypes type, int value) {
        // Values are accepted only while unlocked, so each write opens the settings and closes
        // them again behind itself.
        auto& settings = Manager<ProviderManager>::Instance()->Data().SettingsData().RemoveSettings();
        settings.UnLock();
        settings.SetValue(type, value);
        settings.Lock();
    }
    // Type 0 gives the counter, 1 the alternating periods, 2 the timed pacing; another number such
    // as 7 leaves the service without a system. Pacing(0, 2, 3) lets two level starts pass and
    // then needs three more.
    void Pacing(int interType, int start, int period, int periodSecond = 0, int time = 0) {
        SetRemote(ValuesTypes::InterType, interType);
        SetRemote(ValuesTypes::InterStart, start);
        SetRemote(ValuesTypes::InterPeriod, period);
        SetRemote(ValuesTypes::InterPeriodSecond, periodSecond);
        SetRemote(ValuesTypes::InterTime, time);
        // Without this call the service would keep the pacing it had; it also dereferences
        // `service`, so Build must have run.
        service->SetRemoveSettings();
    }
    /// A level of its own static data, of the given type.
    static std::shared_ptr<Core::Profile::Level> MakeLevel(LevelType type, const std::string& scene = "Level_1_1") {
        return std::make_shared<Core::Profile::Level>(std::make_shared<Data::Level>(scene, type));
    }
    void StartLevel(LevelType type = LevelType::Usual) {
        // Publishes the start event alone; no level is loaded, and listeners see just the type and
        // static data given here.
        Manager<EventManager>::Instance()->Publish(LevelStartEvent({}, {}, nullptr, MakeLevel(type)));
    }
    void RunGameSeconds(double seconds) {
        // Counts game time, not real time. A frame of 0.25 is exact in binary, so 90 seconds is
        // 360 frames without drift.
        const double end = world.Time().GameTime + seconds;
        while (world.Time().GameTime + 1e-6 < end) world.RunFrame(0.25f);
    }
    /// The journal's entries of one service and event.
    static std::vector<engine::Json> Entries(const std::string& serviceName, const std::string& event) {
        std::vector<engine::Json> found;
        for (const engine::Json& entry : engine::ServicesJournal::Entries())
            if (entry["service"] == serviceName && entry["event"] == event) found.push_back(entry);
        return found;
    }
    static int Count(const std::string& serviceName, const std::string& event) {
        return static_cast<int>(Entries(serviceName, event).size());
    }
    /// The analytics events sent, by name.
    static std::vector<engine::Json> Sent(const std::string& name) {
        std::vector<engine::Json> found;
        for (const engine::Json& entry : Entries("analytics", "event"))
            if (entry["name"] == name) found.push_back(entry);
        return found;
    }

    engine::GameEnvironment environment;
    engine::World world;
    // Both pointers stay null until Build and belong to their game objects; the fixture deletes
    // neither.
    AdsManager* ads = nullptr;
    AdvertismentServiceAdapter* service = nullptr;
};
