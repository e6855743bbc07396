/*
 * Loads the start-up scene in a fresh world on simulated time and checks how the wait for remote
 * settings ends in the hand-over to the running game. The fixture owns the environment and the
 * world and notes the time of each "Late Init" log line, from which the tests read when and how
 * often the hand-over got that far. A test writes the services' answers first, then calls Start,
 * then RunFor to get past the wait of about 4 s, or 2 s in a debug run. The later tests plant an
 * exception at a chosen step and check that the steps after it stay undone, that calling the
 * hand-over again changes nothing and that the player still reaches a scene.
 */
#include "game/app/Initialize.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/app/AgreementSceneInitialize.h"
#include "game/app/GameMasterManager.h"
#include "game/core/Controller.h"
#include "game/core/Controllers.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/core/windows/WindowLoading.h"
#include "game/core/windows/WindowManager.h"
#include "game/meta/judgement/WindowJudgment.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/Progress.h"
#include "game/profile/ShopController.h"
#include "game/profile/data/ProviderManager.h"
#include "tests/support/CaseName.h"
#include "tests/support/GameEnvironment.h"

namespace {

using ValuesTypes = GameSettingsData::GameRemoteSettings::ValuesTypes;

class InitializeTest : public ::testing::Test {
protected:
    InitializeTest() {
        world.Time().FixedDeltaTime = 0.01f;
        // The listener holds `this`, so it must not outlive the fixture.
        _listener = engine::Log::AddListener([this](engine::LogLevel, std::string_view text) {
            if (text == "Late Init") lateInitAt.push_back(world.Time().RealtimeSinceStartup);
        });
    }
    // The destructor body runs before the members are destroyed, so the listener is removed while
    // `world` and `lateInitAt` still exist.
    ~InitializeTest() override { engine::Log::RemoveListener(_listener); }

    // A failed ASSERT leaves only the function it stands in, and that function must return void.
    // After a failed load the calling test therefore carries on.
    void Start(const std::string& scene = "Initialize") { ASSERT_TRUE(engine::Scenes::LoadScene(scene)); }
    // Runs whole frames of 1/60 s until the time is reached, so it can overshoot by part of a
    // frame. The 1e-6 keeps a rounding error from adding a frame: 0.05 s is three frames, not
    // four. Zero or a negative duration runs none.
    void RunFor(double seconds) {
        const double end = world.Time().RealtimeSinceStartup + seconds;
        while (world.Time().RealtimeSinceStartup + 1e-6 < end) world.RunFrame(1.0f / 60.0f);
    }
    int RemoteValue(ValuesTypes type) {
        return Manager<ProviderManager>::Instance()->Data().SettingsData().RemoveSettings().GetValue(type);
    }
    std::vector<std::string> PersistentNames() {
        std::vector<std::string> names;
        world.ForEachObject([&](engine::GameObject& object) {
            // Scene handle 0 is taken as the mark of an object that belongs to no loaded scene.
            // The names come in the order in which the world visits its objects, and the test
            // compares that order too.
            if (object.SceneHandle() == 0) names.push_back(object.Name());
        });
        return names;
    }

    // Declared before the world, so the environment is set up first and is still there while the
    // world is torn down.
    engine::GameEnvironment environment;
    engine::World world;
    // Simulated seconds of each "Late Init" line; empty as long as no hand-over has come that far.
    std::vector<double> lateInitAt;

private:
    int _listener = 0;
};

TEST_F(InitializeTest, CreatesTheManagersInTheirOrderAndCountsTheLaunch) {
    Start();
    // The scene's own service objects (the publisher SDK's root and the in-scene ad manager among
    // them) keep themselves first; then the managers in their order
    // and the ad and analytics services that Services makes; then the window stack with the
    // loading window that covers the wait.
    EXPECT_EQ(
        PersistentNames(),
        (std::vector<std::string>{"AdsManager", "AnalyticsServiceAdapterUnique", "Ruskel", "SceneAdsManager",
                                  "GameMasterManager(Clone)", "DeveloperManager(Clone)", "Root", "AudioManager",
                                  "SceneManager",
                                  "ProviderManager(Clone)", "LocalizationManager", "AnalyticsAppManager", "AdvManager",
                                  "AnalyticsEventService", "WindowManager", "WindowLoading(Clone)", "EventManager"}));
    // The first launch is stored as number 0, not 1. No frame has run yet, so the hand-over is
    // still to come and there are no controllers.
    EXPECT_EQ(PrefsHelper::Load<int>(PrefsType::SessionNumber), 0);
    EXPECT_EQ(Manager<GameMasterManager>::Instance()->Controllers(), nullptr);
}

TEST_F(InitializeTest, HandsOverOnceAboutFourSecondsAfterStartWhenNothingArrives) {
    environment.WriteServices(R"({"remoteConfig": {"mode": "never"}})");
    Start();
    // Two seconds longer than the wait, so that a second hand-over would show up in the list as
    // well.
    RunFor(6);
    ASSERT_EQ(lateInitAt.size(), 1u);
    EXPECT_NEAR(lateInitAt[0], 4.0, 0.05);
    EXPECT_NE(Manager<GameMasterManager>::Instance()->Controllers(), nullptr);
    EXPECT_FALSE(Manager<ProviderManager>::Instance()->Data().SettingsData().RemoveSettings().IsCanWrite);
}

struct Delivery {
    const char* Name;
    // Seconds until the answer arrives. An answer at 1.9 s still counts and one at 5 s no longer
    // does, which places the lock somewhere between the two.
    double Delay;
    bool Taken;
};

class InitializeDeliveryTest : public InitializeTest, public ::testing::WithParamInterface<Delivery> {};

TEST_P(InitializeDeliveryTest, RemoteValuesCountOnlyBeforeTheLock) {
    const Delivery delivery = GetParam();
    // The values arrive as text. " 45 " must be read as 45 in spite of its spaces, while "soon" is
    // no number and must leave the setting as it was.
    environment.WriteServices(R"({"remoteConfig": {"mode": "delivered", "delay": )" + std::to_string(delivery.Delay) +
                              R"(, "values": {"InterType": "2", "InterTime": " 45 ", "SkipTimer": "soon"}}})");
    Start();
    // The defaults are read after Start, which creates the ProviderManager, and before any frame
    // in which an answer could arrive.
    const int interTime = RemoteValue(ValuesTypes::InterTime);
    const int skipTimer = RemoteValue(ValuesTypes::SkipTimer);
    engine::LogCapture log;
    // Long enough for the late answer at 5 s to arrive within the run, so that case tests a
    // refused answer and not an absent one.
    RunFor(6);
    ASSERT_EQ(lateInitAt.size(), 1u);
    EXPECT_NEAR(lateInitAt[0], 4.0, 0.05);  // an early answer does not bring the hand-over forward
    EXPECT_EQ(RemoteValue(ValuesTypes::InterType), delivery.Taken ? 2 : 0);  // 0 is the asset's default
    EXPECT_EQ(RemoteValue(ValuesTypes::InterTime), delivery.Taken ? 45 : interTime);
    EXPECT_EQ(RemoteValue(ValuesTypes::SkipTimer), skipTimer);
    EXPECT_TRUE(log.Contains("Remote value not exist SkipTimer"));
    EXPECT_EQ(log.Count("On Update Config"), delivery.Taken ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Delays, InitializeDeliveryTest,
                         ::testing::Values(Delivery{"Early", 0.5, true}, Delivery{"JustBeforeTheLock", 1.9, true},
                                           Delivery{"AfterTheLock", 5.0, false}),
                         engine::CaseName());

TEST_F(InitializeTest, ADebugRunWaitsOnlyTwoSeconds) {
    engine::DeviceFacts::SetIsEditor(true);
    // The failed answer comes at 0.2 s and must not cut the wait short either: the hand-over is
    // still due at 2 s.
    environment.WriteServices(R"({"remoteConfig": {"mode": "failed", "delay": 0.2}})");
    Start();
    EXPECT_TRUE(GameMasterManager::IsDebug);
    RunFor(3);
    ASSERT_EQ(lateInitAt.size(), 1u);
    EXPECT_NEAR(lateInitAt[0], 2.0, 0.05);
}

TEST_F(InitializeTest, EachLaunchAddsOneToTheSessionNumber) {
    for (int launch = 0; launch < 3; ++launch) {
        engine::PreferenceStore::Reset();  // a new process reads the file again
        Start();
        EXPECT_EQ(PrefsHelper::Load<int>(PrefsType::SessionNumber), launch);
        // The manager outlives scene loads, so each round removes it and the next Start begins
        // without it. The rounds then store 0, 1 and 2.
        engine::DestroyImmediate(&Manager<GameMasterManager>::Instance()->GetGameObject());
    }
}

TEST_F(InitializeTest, TheHandOverRunsOnlyOnce) {
    Start();
    GameMasterManager* master = Manager<GameMasterManager>::Instance();
    // No frame runs in this test, so the one "Late Init" must be logged within the first call
    // itself, and the second must add none.
    master->OnGetRemoveConfig();
    master->OnGetRemoveConfig();
    EXPECT_EQ(lateInitAt.size(), 1u);
}

TEST_F(InitializeTest, TheStartUpObjectMovesToHeightZeroInATenthOfASecond) {
    Start();
    engine::Transform& object = engine::FindObjectOfType<Initialize>()->GetTransform();
    object.SetLocalPosition({1, 3, 2});  // the move reads where it starts at its first step
    // Three frames, about half of the 0.1 s move, so the height must lie strictly between 3 and 0.
    RunFor(0.05);
    EXPECT_GT(object.LocalPosition().y, 0.0f);
    EXPECT_LT(object.LocalPosition().y, 3.0f);
    // Four more frames bring the total to 7/60 s, about 0.117 s and past the end of the move. The
    // height must then be exactly 0, with x and z untouched.
    RunFor(0.06);
    EXPECT_EQ(object.LocalPosition(), (engine::Vector3{1, 0, 2}));
}

/// Fails its initialisation while armed. It stands in a controller slot's type for one test.
class FailingController : public Controller {
public:
    // Static because the game creates the controller from its type name and the test never holds
    // the instance. The test clears it after the run, so that an instance made later initialises
    // without throwing.
    inline static bool Armed = false;

protected:
    void OnInitialize() override {
        if (Armed) throw std::runtime_error("controller broke");
    }
};

TEST_F(InitializeTest, AFailedHandOverIsNotRepeatedAndTheContinuationStillRuns) {
    // The local push slot, after the profile and shop controllers so that their initialisation
    // runs first. Its own type steps aside under another name until the test ends.
    const std::string slot(Controllers::Slots[2].TypeName);
    // Gives the slot's own type its name back when the test ends, also when an ASSERT leaves it
    // early.
    struct Restore {
        engine::ComponentType* Own;
        std::string Name;
        ~Restore() {
            if (Own) Own->Name = Name;
        }
    } restore{const_cast<engine::ComponentType*>(engine::ComponentTypes::Find(slot)), slot};
    // When the test is repeated in one process, the name may already lead to FailingController.
    // Nothing is renamed then, and clearing Own turns the restore into a no-op.
    if (restore.Own && restore.Own->Type != typeid(FailingController)) restore.Own->Name = slot + " (aside)";
    else restore.Own = nullptr;
    engine::ComponentTypes::Register<FailingController>(slot).Name = slot;
    FailingController::Armed = true;
    environment.WriteServices(R"({"remoteConfig": {"mode": "never"}})");
    engine::LogCapture log;
    Start();
    RunFor(4.1);
    FailingController::Armed = false;

    // The exception's own text is appended to the hand-over's message, and the error must be
    // logged only once.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Error on get config controller broke"), 1);
    EXPECT_TRUE(lateInitAt.empty());  // nothing after the failing controller: no services, no late round
    EXPECT_EQ(log.Count("IS_Initialize"), 0);
    GameMasterManager* master = Manager<GameMasterManager>::Instance();
    ASSERT_NE(master->Controllers(), nullptr);
    EXPECT_NE(master->Controllers()->ProfilerController(), nullptr);
    EXPECT_EQ(world.ActiveScene().Name, "Level_1_1");  // the continuation decided all the same

    master->OnGetRemoveConfig();  // a second call does nothing, the first having failed part-way
    EXPECT_TRUE(lateInitAt.empty());
    EXPECT_EQ(log.Count("IS_Initialize"), 0);
}

TEST_F(InitializeTest, TheLoadingWindowCoversTheWholeStartUpWait) {
    environment.WriteServices(R"({"remoteConfig": {"mode": "never"}})");
    Start();
    WindowManager* windows = Manager<WindowManager>::Instance();
    for (const double until : {1.0 / 60, 2.0, 3.9}) {
        // RunFor takes a duration, so the time already passed is subtracted from the wanted
        // moment. The checks fall after the first frame, halfway and just before the hand-over at
        // 4 s.
        RunFor(until - world.Time().RealtimeSinceStartup);
        EXPECT_EQ(world.ActiveScene().Name, "Initialize") << until;
        EXPECT_TRUE(windows->IsOpen<WindowLoading>()) << until;
    }
}

TEST_F(InitializeTest, ContinuesIntoTheFirstLevelBehindTheLoadingWindow) {
    environment.WriteServices(R"({"remoteConfig": {"mode": "never"}})");
    Start();
    // Just past the hand-over at 4 s: the level is already the active scene, but the loading
    // window still covers it and saving is disabled.
    RunFor(4.1);
    EXPECT_EQ(world.ActiveScene().Name, "Level_1_1");
    WindowManager* windows = Manager<WindowManager>::Instance();
    EXPECT_TRUE(windows->IsOpen<WindowLoading>());
    EXPECT_TRUE(ProfilerController::Find()->IsSaveDisabled());
    RunFor(2.1);
    EXPECT_TRUE(windows->IsClosed<WindowLoading>());
}

// The command line's scene: the start-up loads the profile, then hands over there; a debug run
// into the judgement over a fresh profile brings its first stage worms to judge.
TEST_F(InitializeTest, HandsOverToTheSceneNamedOnTheCommandLine) {
    // The hand-over scene is static and would carry over into later tests in the same process, so
    // it is cleared on every way out of this one.
    struct Reset {
        ~Reset() { Initialize::SetHandOverScene({}); }
    } reset;
    Initialize::SetHandOverScene("Judgement");
    engine::DeviceFacts::SetIsEditor(true);
    environment.WriteServices(R"({"remoteConfig": {"mode": "never"}})");
    Start();
    // Three seconds are enough because the editor flag makes this a debug run, which hands over
    // after 2 s.
    RunFor(3);
    EXPECT_EQ(world.ActiveScene().Name, "Judgement");
    const Core::Profile::Player* player = ProfilerController::Current();
    // Checked before the pointers are followed below; a missing player or stage ends the test
    // here.
    ASSERT_TRUE(player && player->Progress.CurrentS);
    EXPECT_EQ(player->Progress.CurrentS, player->Progress.Stages.front());
    EXPECT_EQ(player->Progress.CurrentS->Worms.size(), 6u);
    EXPECT_TRUE(Manager<WindowManager>::Instance()->IsOpen<WindowJudgment>()) << "the line-up stands";
}

/// The first log line equal to `line` throws, standing for a failure at the point that logs it.
class FailAt {
public:
    // Listeners are called from within the logging call, so the exception comes out at the very
    // statement that logged the line. The flag is cleared before the throw, so later lines with
    // the same text pass and only the first attempt fails.
    explicit FailAt(std::string line)
        : _token(engine::Log::AddListener([this, line = std::move(line)](engine::LogLevel, std::string_view text) {
              if (_armed && text == line) {
                  _armed = false;
                  throw std::runtime_error("disk gone");
              }
          })) {}
    ~FailAt() { engine::Log::RemoveListener(_token); }
    // The listener holds the address of this object and the destructor removes its token, so a
    // copy would remove the same listener a second time.
    FailAt(const FailAt&) = delete;
    FailAt& operator=(const FailAt&) = delete;

private:
    // Members are initialised in the order of their declaration, so the flag is set before the
    // listener is registered and can first be called.
    bool _armed = true;
    int _token;
};

struct HandOverFailure {
    const char* Case;
    /// The log line of the step that fails.
    const char* Line;
    /// What the failure itself logs.
    const char* Logged;
    // Whether the failure comes late enough for the shop controller to have been initialised,
    // which the test reads from its store.
    bool ControllersInitialized;
};

// GoogleTest finds this by its name and prints the case with it; without it a failure would show
// the raw bytes of the struct.
void PrintTo(const HandOverFailure& failure, std::ostream* out) { *out << failure.Case; }

class InitializeHandOverFailureTest : public InitializeTest, public ::testing::WithParamInterface<HandOverFailure> {};

TEST_P(InitializeHandOverFailureTest, StopsTheRestOnceAndForAllWhileTheGameGoesOn) {
    environment.WriteServices(R"({"remoteConfig": {"mode": "never"}})");
    std::ofstream(environment.Data() / "profile.wc") << R"({"Id":"saved-player"})";  // loading saves nothing
    engine::LogCapture log;
    {
        FailAt failure(GetParam().Line);
        Start();
        RunFor(4.2);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error, GetParam().Logged), 1);
    // Counts every line that contains this text. In the services case it is the same line as the
    // one counted above; in the profile case the failed save logs its own line and the hand-over
    // adds this one.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Error on get config "), 1);
    GameMasterManager* master = Manager<GameMasterManager>::Instance();
    ASSERT_NE(master->Controllers(), nullptr);
    // The id comes from the file written above, so the profile had been loaded before either
    // failure struck.
    EXPECT_EQ(master->CurrentPlayer().Id, "saved-player");
    const auto* shop = dynamic_cast<const ShopController*>(master->Controllers()->ShopController());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->Store() != nullptr, GetParam().ControllersInitialized);
    // Looks in the services' journal for the store's "initialize" entry, which must be missing
    // both after the failure and after the second call.
    const auto storeReady = [] {
        for (const auto& entry : engine::ServicesJournal::Entries())
            if (entry["service"] == "store" && entry["event"] == "initialize") return true;
        return false;
    };
    EXPECT_FALSE(storeReady());                        // no late initialisation
    EXPECT_EQ(world.ActiveScene().Name, "Level_1_1");  // the continuation still ran

    // A second hand-over does nothing, although the first one stopped part-way.
    const Controllers* controllers = master->Controllers();
    // An unchanged number of lines shows that the second call does not even start: it logs neither
    // a step nor an error.
    const size_t lines = log.Lines().size();
    master->OnGetRemoveConfig();
    EXPECT_EQ(master->Controllers(), controllers);
    EXPECT_EQ(shop->Store() != nullptr, GetParam().ControllersInitialized);
    EXPECT_FALSE(storeReady());
    EXPECT_EQ(log.Lines().size(), lines);
}

INSTANTIATE_TEST_SUITE_P(Steps, InitializeHandOverFailureTest,
                         ::testing::Values(HandOverFailure{"TheProfileControllersInitialisation", "Save profile",
                                                           "disk gone:profile:1", false},
                                           HandOverFailure{"TheServicesSetUp", "Late Init",
                                                           "Error on get config disk gone", true}),
                         [](const auto& test) { return std::string(test.param.Case); });

/// Sends every level load into a failure.
class FailingNavigator : public Core::Profile::IProgressNavigator {
public:
    // This throws in the continuation, after a hand-over that has itself gone well, unlike the
    // failures above.
    void LoadGameScene(std::shared_ptr<Core::Profile::Stage>, std::shared_ptr<Core::Profile::Level>) override {
        throw std::runtime_error("no way on");
    }
    void LoadScene(const std::string&) override {}
    void ShowRoadMap(std::shared_ptr<Core::Profile::Stage>) override {}
};

TEST_F(InitializeTest, AFailedContinuationGoesHome) {
    environment.WriteServices(R"({"remoteConfig": {"mode": "never"}})");
    FailingNavigator failing;
    Core::Profile::Progress::SetNavigator(&failing);
    engine::LogCapture log;
    Start();
    RunFor(4.2);
    // The navigator is a local whose address was handed out, so it is withdrawn before it goes out
    // of scope.
    Core::Profile::Progress::SetNavigator(nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Error on continue True___no way on"), 1);
    EXPECT_EQ(world.ActiveScene().Name, "Home");
}

TEST(InitializeElsewhere, AGameStartedInAnotherSceneHandsOverAtOnce) {
    engine::GameEnvironment environment;
    engine::World world;
    engine::LogCapture log;
    // The checks up to the agreement's come before any frame, so the whole hand-over must happen
    // while the scene loads, with no wait.
    ASSERT_TRUE(engine::Scenes::LoadScene("Agreement"));  // any scene but "Initialize"
    GameMasterManager* master = Manager<GameMasterManager>::Instance();
    EXPECT_NE(master->Controllers(), nullptr);
    const auto lines = log.Lines();
    // Compares whole lines, whereas log.Count also accepts a line that merely contains the text.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const auto& line) { return line.Text == "Late Init"; }), 1);
    // The fallback is false, so true can only come from a stored value.
    EXPECT_TRUE(PrefsHelper::LoadDefault(PrefsType::Agreement, false));
    for (int frame = 0; frame < 3; ++frame) world.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(world.ActiveScene().Name, "Initialize");  // the agreement scene passes straight on
}

}  // namespace
