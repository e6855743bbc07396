#include "game/services/AnalyticsEventService.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "game/services/AnalyticsServiceAdapterUnique.h"
#include "game/services/ServicesProfile.h"
#include "tests/game/services/ads/AdsFixture.h"

namespace {

using engine::Json;

class AnalyticsTest : public AdsFixture {
protected:
    AnalyticsEventService* Start(const std::string& settings) {
        environment.WriteServices(settings);
        AnalyticsEventService* analytics = AnalyticsEventService::Instance();
        world.RunFrame(0.01f);
        Manager<AnalyticsAppManager>::Instance()->App->WaitForCheck();
        return analytics;
    }
};

TEST_F(AnalyticsTest, EventsCarrySceneAndWindowFirstAndBlanksBecomeUnderscores) {
    AnalyticsEventService* analytics = Start("{}");
    engine::LogCapture log;
    analytics->CustomEvent("Show Window Shop", {{"from", "LevelStart"}, {"count", 3}});
    ServicesProfile::ActiveWindowName = [] { return std::string("WindowShop"); };
    analytics->CustomEvent("TryStartLevel");
    ServicesProfile::ActiveWindowName = [] { return std::string(); };

    const auto first = Sent("Show_Window_Shop");
    ASSERT_EQ(first.size(), 1u);
    const std::string scene = world.ActiveScene().Name;
    EXPECT_EQ(first[0]["parameters"], Json::parse(R"([["Scene",")" + scene +
                                                  R"("],["Window","None"],["from","LevelStart"],["count",3]])"));
    EXPECT_TRUE(log.Contains("<color=green>SEND ANALYTIC EVENT: </color>Show Window Shop"));
    const auto second = Sent("TryStartLevel");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]["parameters"][1], Json::array({"Window", "WindowShop"}));
}

TEST_F(AnalyticsTest, NothingIsSentBeforeTheCheckSucceeds) {
    environment.WriteServices(R"({"analytics": {"checkSeconds": 0.5}})");
    AnalyticsEventService* analytics = AnalyticsEventService::Instance();
    for (int frame = 0; frame < 40; ++frame) world.RunFrame(0.01f);
    analytics->CustomEvent("Early");
    for (int frame = 0; frame < 20; ++frame) world.RunFrame(0.01f);
    Manager<AnalyticsAppManager>::Instance()->App->WaitForCheck();
    analytics->CustomEvent("Late");
    EXPECT_TRUE(Sent("Early").empty());
    EXPECT_EQ(Sent("Late").size(), 1u);
}

TEST_F(AnalyticsTest, AFailedCheckKeepsEventsOffForTheRun) {
    engine::LogCapture log;
    AnalyticsEventService* analytics = Start(R"({"analytics": {"dependencies": "unavailable"}})");
    world.RunFrame(0.01f);  // the failure is logged on the main thread
    analytics->CustomEvent("TryStartLevel");
    EXPECT_TRUE(Entries("analytics", "event").empty());
    EXPECT_TRUE(log.Contains("analytics dependencies"));
}

class ProgressionTest : public AdsFixture {
protected:
    ProgressionTest() {
        ServicesProfile::StageNumber = [](const Core::Profile::Stage&) { return 3; };
        ServicesProfile::LevelNumber = [](const Core::Profile::Stage&, const Core::Profile::Level&) { return 0; };
    }
    ~ProgressionTest() override {
        ServicesProfile::StageNumber = [](const Core::Profile::Stage&) { return 0; };
        ServicesProfile::LevelNumber = [](const Core::Profile::Stage&, const Core::Profile::Level&) { return -1; };
    }
    AnalyticsServiceAdapterUnique* Make() {
        auto* unique = engine::GameObject::Create("Unique")->AddComponent<AnalyticsServiceAdapterUnique>();
        world.RunFrame(0.01f);
        return unique;
    }
    template <class E>
    void Publish(int levelType) {
        auto holder = std::make_shared<int>(levelType);
        std::shared_ptr<Core::Profile::Level> level(holder, reinterpret_cast<Core::Profile::Level*>(holder.get()));
        std::shared_ptr<Core::Profile::Stage> stage(holder, reinterpret_cast<Core::Profile::Stage*>(holder.get()));
        if constexpr (std::is_same_v<E, LevelStartEvent>)
            Manager<EventManager>::Instance()->Publish(LevelStartEvent({}, {}, stage, level));
        else
            Manager<EventManager>::Instance()->Publish(LevelEndEvent{stage, level, true});
    }
    std::string Document() {
        std::ifstream file(environment.Data() / "analyticsUniqueProgression.wc");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_F(ProgressionTest, RecordsEachMilestoneOnceInItsDocument) {
    engine::LogCapture log;
    AnalyticsServiceAdapterUnique* unique = Make();
    Publish<LevelStartEvent>(0);
    Publish<LevelStartEvent>(0);
    Publish<LevelEndEvent>(0);
    Publish<LevelStartEvent>(2);
    EXPECT_EQ(unique->Data, (std::vector<std::string>{"First Login", "level_start_3_0", "level_complete_3_0",
                                                       "level_daily_start"}));
    EXPECT_EQ(Document(), R"(["First Login","level_start_3_0","level_complete_3_0","level_daily_start"])");
    EXPECT_EQ(log.Count("ProgressionUniqueEvent Sendlevel_start_3_0"), 1);

    // The next run reads the document and records nothing again.
    engine::Destroy(&unique->GetGameObject());
    world.RunFrame(0.01f);
    AnalyticsServiceAdapterUnique* next = Make();
    Publish<LevelStartEvent>(0);
    EXPECT_EQ(next->Data.size(), 4u);
}

TEST_F(ProgressionTest, AnUnreadableDocumentStartsAnEmptyList) {
    std::ofstream(environment.Data() / "analyticsUniqueProgression.wc") << "{not json";
    AnalyticsServiceAdapterUnique* unique = Make();
    EXPECT_EQ(unique->Data, (std::vector<std::string>{"First Login"}));
    EXPECT_EQ(Document(), R"(["First Login"])");
}

}  // namespace
