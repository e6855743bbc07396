/*
 * Checks what analytics events are sent and which one-time progress milestones are recorded. The
 * first group starts the event service, waits for its dependency check on a worker and reads the
 * journal for what went out. The second group publishes game events through EventManager to a
 * component that keeps a list of milestones in memory and in a document on disk. The last test
 * covers the JSON form of a record and the adapter that does nothing.
 */
#include "game/services/AnalyticsEventService.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/core/events/WindowEvents.h"
#include "game/core/utils/Utils.h"
#include "game/core/windows/WindowManager.h"
#include "game/meta/tutorial/TutorialSteps.h"
#include "game/profile/Heaven.h"
#include "game/profile/Hell.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/Stage.h"
#include "game/services/AnalyticsEmptyServiceAdapter.h"
#include "game/services/AnalyticsRecord.h"
#include "game/services/AnalyticsServiceAdapterUnique.h"
#include "tests/game/services/ads/AdsFixture.h"

namespace {

using engine::Json;

class AnalyticsTest : public AdsFixture {
protected:
    // Brings the service to the point where its check has ended. The settings are written before
    // the first Instance call so that they are in place when the service starts, and one frame
    // lets the start-up code run before the wait. No frame follows the wait, so work handed to the
    // main thread is still pending on return.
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
    // Supplies the prefab that Show loads. Its object is called ShopPanel while its component is a
    // WindowBase, so the test can tell which of the two names is sent.
    engine::Assets::Mount("Worm/Prefabs/Windows/WindowBasePrefab", R"({"objects": [{"id": 1, "name": "ShopPanel",
        "components": [{"type": "RectTransform", "id": 2, "fields": {}}, {"type": "Canvas", "id": 3, "fields": {}},
                       {"type": "WindowBase", "id": 4, "fields": {}}]}]})");
    const WindowBase* window = Manager<WindowManager>::Instance()->Show<WindowBase>();
    analytics->CustomEvent("TryStartLevel");
    // Mounts are set through static calls and would otherwise stay for later tests.
    engine::Assets::ClearMounts();

    const auto first = Sent("Show_Window_Shop");
    ASSERT_EQ(first.size(), 1u);
    const std::string scene = world.ActiveScene().Name;
    // Parameters are an array of pairs, so this also checks their order: scene and window first,
    // then the caller's own. The window is None because the event was sent before one was shown.
    EXPECT_EQ(first[0]["parameters"],
              Json::parse(R"([["Scene",")" + scene + R"("],["Window","None"],["from","LevelStart"],["count",3]])"));
    // The log keeps the name as the caller gave it; the underscores appear in the event that is
    // sent.
    EXPECT_TRUE(log.Contains("<color=green>SEND ANALYTIC EVENT: </color>Show Window Shop"));
    const auto second = Sent("TryStartLevel");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]["parameters"][1],
              Json::array({"Window", window->GetGameObject().Name()}));  // the object's name
    // Makes sure the check above could not pass with the type name in place of the object's name.
    EXPECT_NE(window->GetGameObject().Name(), window->TypeName());
}

TEST_F(AnalyticsTest, NothingIsSentBeforeTheCheckSucceeds) {
    environment.WriteServices(R"({"analytics": {"checkSeconds": 0.5}})");
    AnalyticsEventService* analytics = AnalyticsEventService::Instance();
    // Forty frames of 0.01 make 0.4 seconds of game time, short of the 0.5 set for the check.
    for (int frame = 0; frame < 40; ++frame) world.RunFrame(0.01f);
    analytics->CustomEvent("Early");
    for (int frame = 0; frame < 20; ++frame) world.RunFrame(0.01f);
    Manager<AnalyticsAppManager>::Instance()->App->WaitForCheck();
    analytics->CustomEvent("Late");
    // An event from before the end of the check is dropped, not held back and sent later.
    EXPECT_TRUE(Sent("Early").empty());
    EXPECT_EQ(Sent("Late").size(), 1u);
}

TEST_F(AnalyticsTest, TheCheckEndsOnAWorkerAndIsJournalledOnTheMainThread) {
    Start("{}");  // the worker has ended
    // The worker has finished, but its result waits for a frame on the main thread, so nothing is
    // in the journal yet.
    EXPECT_EQ(Count("analytics", "dependencies"), 0);
    world.RunFrame(0.01f);
    const auto entries = Entries("analytics", "dependencies");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]["status"], "available");
}

TEST_F(AnalyticsTest, AFailedCheckKeepsEventsOffForTheRun) {
    engine::LogCapture log;
    AnalyticsEventService* analytics = Start(R"({"analytics": {"dependencies": "unavailable"}})");
    world.RunFrame(0.01f);  // the failure is logged on the main thread
    analytics->CustomEvent("TryStartLevel");
    // A finished check is not enough: with the result unavailable, no event at all reaches the
    // journal.
    EXPECT_TRUE(Entries("analytics", "event").empty());
    EXPECT_TRUE(log.Contains("analytics dependencies"));
}

/// A stage numbered 3 holding a usual and a daily level, for the level milestones.
class ProgressionTest : public AdsFixture {
protected:
    // The usual level comes first in the stage, so its index is 0 and its milestones end in 3_0,
    // the stage number followed by the level index.
    ProgressionTest() {
        stage->Number = 3;
        stage->Levels = {usual, daily};
    }
    // Adds the component to a new object and runs a frame, in which it reads its document and
    // records First Login. The object owns the component, so the pointer is good until that object
    // is destroyed.
    AnalyticsServiceAdapterUnique* Make() {
        auto* unique = engine::GameObject::Create("Unique")->AddComponent<AnalyticsServiceAdapterUnique>();
        world.RunFrame(0.01f);
        return unique;
    }
    // The branch is chosen at compile time because the two events are built differently. An end
    // event is published with true as its last value, which the tests expect to be recorded as a
    // completed level.
    template <class E>
    void Publish(const std::shared_ptr<Core::Profile::Level>& level) {
        if constexpr (std::is_same_v<E, LevelStartEvent>)
            Manager<EventManager>::Instance()->Publish(LevelStartEvent({}, {}, stage, level));
        else Manager<EventManager>::Instance()->Publish(LevelEndEvent{stage, level, true});
    }
    template <class E>
    static void Announce(const E& record) {
        Manager<EventManager>::Instance()->Publish(record);
    }
    // Returns the raw text, so the tests also fix the exact form on disk. A missing file gives an
    // empty string.
    std::string Document() {
        std::ifstream file(environment.Data() / "analyticsUniqueProgression.wc");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::shared_ptr<Core::Profile::Stage> stage = std::make_shared<Core::Profile::Stage>();
    std::shared_ptr<Core::Profile::Level> usual = MakeLevel(LevelType::Usual, "Level_3_1");
    std::shared_ptr<Core::Profile::Level> daily = MakeLevel(LevelType::Daily, "Level_3_2");
};

TEST_F(ProgressionTest, RecordsEachMilestoneOnceInItsDocument) {
    engine::LogCapture log;
    AnalyticsServiceAdapterUnique* unique = Make();
    Publish<LevelStartEvent>(usual);
    Publish<LevelStartEvent>(usual);
    Publish<LevelEndEvent>(usual);
    // The daily milestone carries no stage or level number, unlike those of the usual level.
    Publish<LevelStartEvent>(daily);
    Publish<LevelStartEvent>(MakeLevel(LevelType::Usual));  // not a level of the stage
    // Five events leave three entries after First Login: the repeated start and the level outside
    // the stage add nothing. Entries stay in the order in which they were first reached.
    EXPECT_EQ(unique->Data,
              (std::vector<std::string>{"First Login", "level_start_3_0", "level_complete_3_0", "level_daily_start"}));
    EXPECT_EQ(Document(), R"(["First Login","level_start_3_0","level_complete_3_0","level_daily_start"])");
    EXPECT_EQ(log.Count("ProgressionUniqueEvent Sendlevel_start_3_0"), 1);

    // The next run reads the document and records nothing again.
    engine::Destroy(&unique->GetGameObject());
    // Lets the destruction finish before the next component is made, so that a single one is
    // listening.
    world.RunFrame(0.01f);
    AnalyticsServiceAdapterUnique* next = Make();
    Publish<LevelStartEvent>(usual);
    // First Login is not added a second time either, since it was read back from the document.
    EXPECT_EQ(next->Data.size(), 4u);
}

/// A tutorial step of a type the game does not name.
class UnnamedStep : public TutorialStep {
public:
    // A value without a name appears in the milestone as its number, giving Tutor_start_7.
    UnnamedStep() : TutorialStep(static_cast<TutorialStepsType>(7), false) {}
    void OnReady() override {}
    void OnComplete() override {}

protected:
    bool IsSceneWindow(const WindowBase&) const override { return false; }
};

TEST_F(ProgressionTest, TutorialAndBuildingMilestonesNameTheirStaticRecords) {
    AnalyticsServiceAdapterUnique* unique = Make();
    const auto hell = TutorialStep::Create<TutorialStepHell>(true);
    Announce(TutorialStepOnReadyEvent{hell});
    Announce(TutorialStepCompleteEvent{hell});
    Announce(TutorialStepOnReadyEvent{std::make_shared<UnnamedStep>()});
    // The milestone of a hell building joins its id and its level, here pit and 2. The one for
    // heaven below uses the id alone.
    auto pit = std::make_shared<Core::Profile::HellBuilding>(std::make_shared<Data::HellBuilding>("pit", 1, 2, 10, 60));
    Announce(HellBuildCompleteEvent{pit});
    auto garden =
        std::make_shared<Core::Profile::HeavenBuilding>(std::make_shared<Data::HeavenBuilding>("garden", 0, 1));
    Announce(HeavenCreateBuildEvent{garden});
    // Announcing the same building again must not add a second entry.
    Announce(HeavenCreateBuildEvent{garden});
    EXPECT_EQ(unique->Data, (std::vector<std::string>{"First Login", "Tutor_start_Hell", "Tutor_complete_Hell",
                                                      "Tutor_start_7", "hell_build_pit_2", "heaven_build_garden"}));
}

TEST_F(ProgressionTest, AnUnreadableDocumentStartsAnEmptyList) {
    // The temporary stream closes at the end of this statement, so the broken text is on disk
    // before the component starts and reads it.
    std::ofstream(environment.Data() / "analyticsUniqueProgression.wc") << "{not json";
    AnalyticsServiceAdapterUnique* unique = Make();
    EXPECT_EQ(unique->Data, (std::vector<std::string>{"First Login"}));
    // The unreadable text is replaced by a valid document as soon as the first milestone is
    // recorded.
    EXPECT_EQ(Document(), R"(["First Login"])");
}

TEST(AnalyticsRecordTest, TheBookkeepingRecordKeepsItsFieldNamesAndTheEmptyBackEndDoesNothing) {
    Dto::Analytics::Analytics record;
    record.UniqueStartLevel = {"level_start_0_0"};
    record.StartPlayTime = 1767225600;
    record.ThirdDayEventSend = true;
    const std::string text = Utils::ToJson(record);
    // The whole text is compared, so a renamed or reordered field fails here. Empty lists and
    // false flags are written out too, not left out.
    EXPECT_EQ(
        text,
        R"({"UniqueCompletedLevel":[],"UniqueStartLevel":["level_start_0_0"],"StartPlayTime":1767225600,)"
        R"("FirstDayEventSend":false,"ThirdDayEventSend":true,"SeventhDayEventSend":false,"RemoteConfigSend":false})");
    EXPECT_EQ(Utils::FromJson<Dto::Analytics::Analytics>(text).UniqueStartLevel, record.UniqueStartLevel);

    AnalyticsEmptyServiceAdapter empty;
    IAnalyticsService& service = empty;
    EXPECT_NO_THROW(service.CustomEvent("TryStartLevel"));
}

}  // namespace
