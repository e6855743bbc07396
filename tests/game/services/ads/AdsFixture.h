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
#include "game/profile/data/ProviderManager.h"
#include "game/services/AnalyticsAppManager.h"
#include "game/services/AnalyticsEventService.h"
#include "game/services/ServicesProfile.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/AdvertismentServiceAdapter.h"
#include "game/services/ads/MediationAds.h"
#include "tests/support/GameEnvironment.h"

/// A world with the ad facade, the mediation wrapper, the ad service and analytics, with ads
/// that answer at the next frame. Levels are stand-ins whose address holds their level type.
class AdsFixture : public ::testing::Test {
protected:
    using ValuesTypes = GameSettingsData::GameRemoteSettings::ValuesTypes;

    AdsFixture() {
        world.Time().FixedDeltaTime = 0.01f;
        ServicesProfile::LevelType = [](const Core::Profile::Level& level) {
            return *reinterpret_cast<const int*>(&level);
        };
    }
    ~AdsFixture() override { ServicesProfile::LevelType = [](const Core::Profile::Level&) { return 0; }; }

    /// Builds everything; `settings` is the "ads" section of the services settings.
    void Build(const std::string& settings = R"({"initDelay": 0, "placeholderSeconds": 0})") {
        environment.WriteServices(R"({"ads": )" + settings + "}");
        engine::GameObject* object = engine::GameObject::Create("AdsManager");
        ads = object->AddComponent<AdsManager>();
        object->AddComponent<MediationAds>();
        AnalyticsEventService::Instance();
        service = engine::GameObject::Create("AdvManager")->AddComponent<AdvertismentServiceAdapter>();
        world.RunFrame(0.01f);  // the wrapper's first frame starts the mediation service
        world.RunFrame(0.01f);  // its answer
        Manager<AnalyticsAppManager>::Instance()->App->WaitForCheck();
    }
    void SetRemote(ValuesTypes type, int value) {
        auto& settings = Manager<ProviderManager>::Instance()->Data().SettingsData().RemoveSettings();
        settings.UnLock();
        settings.SetValue(type, value);
        settings.Lock();
    }
    void Pacing(int interType, int start, int period, int periodSecond = 0, int time = 0) {
        SetRemote(ValuesTypes::InterType, interType);
        SetRemote(ValuesTypes::InterStart, start);
        SetRemote(ValuesTypes::InterPeriod, period);
        SetRemote(ValuesTypes::InterPeriodSecond, periodSecond);
        SetRemote(ValuesTypes::InterTime, time);
        service->SetRemoveSettings();
    }
    void StartLevel(int levelType = 0) {
        auto holder = std::make_shared<int>(levelType);
        std::shared_ptr<Core::Profile::Level> level(holder, reinterpret_cast<Core::Profile::Level*>(holder.get()));
        Manager<EventManager>::Instance()->Publish(LevelStartEvent({}, {}, nullptr, level));
    }
    void RunGameSeconds(double seconds) {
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
    AdsManager* ads = nullptr;
    AdvertismentServiceAdapter* service = nullptr;
};
