#pragma once

// A puzzle level run on a manual clock: the game's managers, an ad service whose interstitial
// pacing the test sets, the rewarded-video stand-in answering at once, and a log of the level
// events and analytics names with the frame they came in.

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "game/app/GameApp.h"
#include "game/app/GameMasterManager.h"
#include "game/app/scenes/SceneManager.h"
#include "game/core/events/EventManager.h"
#include "game/core/windows/WindowManager.h"
#include "game/level/LevelEvents.h"
#include "game/level/LevelMaster.h"
#include "game/profile/Player.h"
#include "game/profile/data/ProviderManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/AdvertismentServiceAdapter.h"
#include "game/services/ads/InternetChecker.h"
#include "game/services/ads/MediationAds.h"
#include "tests/support/GameEnvironment.h"
#include "tests/support/RecordingNavigator.h"
#include "tests/support/WindowTemplate.h"

namespace LevelTest {

/// The ad service with its pacing in the test's hands; interstitial requests are written down.
class PacedAdService : public AdvertismentServiceAdapter {
public:
    bool CanShow = false;
    /// Game time of each interstitial request.
    std::vector<float> Requests;

    using AdvertismentServiceAdapter::ShowInterstitialVideo;
    bool IsCanShowInterstitial() const override { return CanShow; }
    bool ShowInterstitialVideo(AdSource, OnEnd) override {
        Requests.push_back(engine::Time::GameTime());
        return true;
    }
};

/// What happened, in order: level event names ("Prepare", "Start", "Complete(win)") and
/// analytics names, each with its frame.
struct Journal {
    struct Entry {
        std::string Name;
        long long Frame;
        float GameTime;
    };
    std::vector<Entry> Entries;

    void Add(std::string name) {
        Entries.push_back({std::move(name), engine::Time::FrameCount(), engine::Time::GameTime()});
    }
    std::vector<std::string> Names(std::string_view prefix = {}) const {
        std::vector<std::string> names;
        for (const Entry& entry : Entries)
            if (entry.Name.starts_with(prefix)) names.push_back(entry.Name);
        return names;
    }
    int Count(std::string_view name) const {
        int count = 0;
        for (const Entry& entry : Entries) count += entry.Name == name;
        return count;
    }
    const Entry* Find(std::string_view name) const {
        for (const Entry& entry : Entries)
            if (entry.Name == name) return &entry;
        return nullptr;
    }

    void OnPrepare(const LevelPrepareEvent& e) { Add(e.Ui.Get() && e.Master.Get() ? "Prepare" : "Prepare(bare)"); }
    void OnInitialize(const LevelControllerInitializeEvent&) { Add("Initialize"); }
    void OnCreateGoals(const LevelCreateGoalsEvent&) { Add("CreateGoals"); }
    void OnPreStart(const LevelPreStartEvent&) { Add("PreStart"); }
    void OnStart(const LevelStartEvent&) { Add("Start"); }
    void OnComplete(const LevelCompleteEvent& e) { Add(e.IsWin ? "Complete(win)" : "Complete(loss)"); }
    void OnEnd(const LevelEndEvent& e) { Add(e.IsWin ? "End(win)" : "End(loss)"); }
};

inline void Listen(const std::shared_ptr<Journal>& journal) {
    EventManager& bus = *Manager<EventManager>::Instance();
    bus.Subscribe(EventHandler<LevelPrepareEvent>::Bind<&Journal::OnPrepare>(journal));
    bus.Subscribe(EventHandler<LevelControllerInitializeEvent>::Bind<&Journal::OnInitialize>(journal));
    bus.Subscribe(EventHandler<LevelCreateGoalsEvent>::Bind<&Journal::OnCreateGoals>(journal));
    bus.Subscribe(EventHandler<LevelPreStartEvent>::Bind<&Journal::OnPreStart>(journal));
    bus.Subscribe(EventHandler<LevelStartEvent>::Bind<&Journal::OnStart>(journal));
    bus.Subscribe(EventHandler<LevelCompleteEvent>::Bind<&Journal::OnComplete>(journal));
    bus.Subscribe(EventHandler<LevelEndEvent>::Bind<&Journal::OnEnd>(journal));
}

using ::MountWindow;

/// The game started outside the start-up scene (the profile is made at once), with the shipped
/// data unless the test puts its own tables in first.
class LevelFixture : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 60.0f;

    LevelFixture() {
        engine::Clock::Set(clock);
        SetUpGameWorld(world);
        environment.WriteServices(R"({"ads": {"initDelay": 0, "placeholderSeconds": 0}})");
        AnalyticsEvents::Sender = [this](std::string_view name) { journal->Add(std::string(name)); };
    }
    ~LevelFixture() override {
        Core::Profile::Progress::SetNavigator(nullptr);
        AnalyticsEvents::Sender = nullptr;
        engine::Assets::ClearMounts();
        engine::Clock::Set(nullptr);
    }

    /// Builds the managers; tables set on the provider before this call are the ones the
    /// profile is made from.
    void StartGame() {
        engine::GameObject* adv = engine::GameObject::Create("AdvManager");
        engine::DontDestroyOnLoad(adv);
        ads = adv->AddComponent<PacedAdService>();
        Manager<GameMasterManager>::Instance();
        engine::GameObject* facade = engine::GameObject::Create("AdsManager");
        engine::DontDestroyOnLoad(facade);
        facade->AddComponent<InternetChecker>();
        facade->AddComponent<AdsManager>();
        facade->AddComponent<MediationAds>();
        Listen(journal);
    }

    /// Loads the level's scene as the scene loader does: at once, then stage and level given
    /// before the first frame.
    LevelMaster& Play(const std::string& scene, std::shared_ptr<Core::Profile::Stage> stage,
                      std::shared_ptr<Core::Profile::Level> level) {
        engine::Scenes::LoadScene(scene);
        LevelMaster* found = engine::FindObjectOfType<LevelMaster>();
        EXPECT_NE(found, nullptr) << scene;
        found->SetStageAndLevel(std::move(stage), std::move(level));
        master = found;
        return *found;
    }

    /// Ads as before, and a store that sells the shipped real-money packs at once.
    void UseStore() {
        environment.WriteServices(R"({"ads": {"initDelay": 0, "placeholderSeconds": 0},
            "store": {"delay": 0, "outcome": "success", "products": [
                {"id": "android.pack_gold_large", "price": 1.99, "currency": "USD"},
                {"id": "android.pack_gems", "price": 1.99, "currency": "USD"},
                {"id": "android.pack_no_ads", "price": 2.99, "currency": "USD"}]}})");
    }

    /// The shipped game settings with the China build type, for the start that follows.
    static void UseChinaBuild() {
        std::string settings = engine::Assets::ReadText("Worm/Data/GameSettingsData").value();
        const std::string global = "\"_buildType\": 0";
        settings.replace(settings.find(global), global.size(), "\"_buildType\": 1");
        engine::Assets::Mount("Worm/Data/GameSettingsData", settings);
    }

    /// Starts the game and plays a level of the given type (a first-stage scene carrying it) to
    /// its start event.
    LevelMaster& PlayStarted(LevelType type) {
        StartGame();
        std::shared_ptr<Core::Profile::Stage> stage = Progress().Stages[0];
        std::shared_ptr<Core::Profile::Level> level = stage->Levels[1];
        if (type != LevelType::Usual) {
            stage = std::make_shared<Core::Profile::Stage>(std::make_shared<Data::Stage>(
                "X0", std::vector<std::shared_ptr<Data::Level>>{std::make_shared<Data::Level>("Level_X0_1", type, 3)}));
            level = stage->Levels[0];
        }
        LevelMaster& played = Play("Level_1_2", stage, level);
        EXPECT_TRUE(RunUntil([&] { return played.IsInitialized(); }));
        return played;
    }

    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) world.RunFrame(Frame);
    }
    void RunFor(double seconds) {
        const double end = world.Time().RealtimeSinceStartup + seconds;
        while (world.Time().RealtimeSinceStartup + 1e-6 < end) world.RunFrame(Frame);
    }
    /// Frames until the predicate holds; false after `limit` seconds.
    bool RunUntil(const std::function<bool()>& done, double limit = 30) {
        const double end = world.Time().RealtimeSinceStartup + limit;
        while (!done()) {
            if (world.Time().RealtimeSinceStartup > end) return false;
            world.RunFrame(Frame);
        }
        return true;
    }

    Core::Profile::Player& Player() { return Manager<GameMasterManager>::Instance()->CurrentPlayer(); }
    Core::Profile::Progress& Progress() { return Player().Progress; }
    GameSettingsData::GameRemoteSettings& Remote() {
        auto& settings = Manager<ProviderManager>::Instance()->Data().SettingsData().RemoveSettings();
        settings.UnLock();
        return settings;
    }
    WindowManager& Windows() { return *Manager<WindowManager>::Instance(); }
    std::string ActiveScene() { return world.ActiveScene().Name; }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::GameEnvironment environment;
    engine::World world;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    engine::RecordingNavigator navigator;
    PacedAdService* ads = nullptr;
    engine::Ref<LevelMaster> master;
};

}  // namespace LevelTest
