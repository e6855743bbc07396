#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PreferenceStore.h"
#include "game/app/GameApp.h"
#include "game/app/GameMasterManager.h"
#include "game/app/scenes/SceneManager.h"
#include "game/core/events/EventManager.h"
#include "game/level/LevelEvents.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"
#include "tests/support/Fixtures.h"
#include "tests/support/GameEnvironment.h"

namespace engine {

/// Plays a level scene as a player would: a profile in a fresh data folder whose progress stands
/// at the level, a launch of the game from its start-up scene that continues into the level
/// through the scene loader, and an input script (the `--input` format) counted from the
/// level's first frame, played headless until the level completes or the frame limit.
class LevelHarness : public ::testing::Test {
public:
    static constexpr float Frame = 1.0f / 60.0f;

    /// The scenes of the scene list with a solution script beside them, in list order.
    static std::vector<std::string> ScenesWithSolutions() {
        std::vector<std::string> scenes;
        for (const Scenes::Entry& entry : Scenes::List())
            if (SolutionOf(entry.Name)) scenes.push_back(entry.Name);
        return scenes;
    }
    /// Scripts that play a level without its key step, which must not win it:
    /// "tests/fixtures/levels/<scene>.without-key.<route>.input.jsonl", as (scene, file) pairs.
    static std::vector<std::pair<std::string, std::filesystem::path>> ScriptsWithoutKeyStep() {
        std::vector<std::pair<std::string, std::filesystem::path>> scripts;
        for (const auto& file : std::filesystem::directory_iterator(FixturesDir() / "levels")) {
            const std::string name = file.path().filename().string();
            const auto mark = name.find(".without-key.");
            if (mark == std::string::npos || !name.ends_with(".input.jsonl")) continue;
            scripts.emplace_back(name.substr(0, mark), file.path());
        }
        std::sort(scripts.begin(), scripts.end());
        return scripts;
    }
    /// "<scene path>.solution.jsonl" beside the scene, when there is one.
    static std::optional<std::filesystem::path> SolutionOf(const std::string& scene) {
        const int index = Scenes::IndexOf(scene);
        if (index < 0) return std::nullopt;
        return Assets::FilePath(Scenes::List()[static_cast<size_t>(index)].Path, ".solution.jsonl");
    }

protected:
    struct Outcome {
        bool Completed = false;
        bool IsWin = false;
        /// Frames from the level's first frame to its completion event.
        long long Frames = 0;
        /// Every scene load after the start-up, in order.
        std::vector<std::string> Loads;
        /// The saved profile at each load of the level, before its first frame.
        std::vector<std::string> ProfileAtLoads;
    };

    LevelHarness() {
        Clock::Set(_clock);
        PinRoadMapOff();
    }
    ~LevelHarness() override {
        _world.reset();
        Assets::ClearMounts();
        Clock::Set(nullptr);
    }

    /// The shipped game settings with the road map switched off, whatever they ship with: the
    /// harness follows the road from level to level.
    static void PinRoadMapOff() {
        std::optional<std::string> settings = Assets::ReadText("Worm/Data/GameSettingsData");
        if (!settings) return;
        const std::string on = "\"_showRoadMap\": true";
        if (const auto at = settings->find(on); at != std::string::npos) {
            settings->replace(at, on.size(), "\"_showRoadMap\": false");
            Assets::Mount("Worm/Data/GameSettingsData", *settings);
        }
    }
    /// The run's data folder.
    std::filesystem::path DataFolderPath() const { return _environment.Data().Path(); }

    /// The whole run; the level is judged by what the returned outcome says.
    Outcome Play(const std::string& scene, const std::filesystem::path& script, long long frameLimit = 60 * 90) {
        PrepareProfile(scene);
        return Launch(scene, script, frameLimit);
    }

    /// A scene of the list loaded straight away, without the start-up or a profile (a test bench
    /// rather than a level), with the script counted from its first frame. Run it with RunUntil.
    void StartScene(const std::string& scene, const std::filesystem::path& scriptFile) {
        NewWorld();
        std::optional<InputScript> script = InputScript::Load(scriptFile);
        EXPECT_TRUE(script) << scriptFile;
        Scenes::LoadScene(scene);
        if (script) InputSystem::Current().Play(std::move(*script));
    }
    /// Frames until `done` holds after one; -1 when `frameLimit` frames pass first.
    long long RunUntil(const std::function<bool()>& done, long long frameLimit) {
        for (long long frame = 1; frame <= frameLimit; ++frame) {
            _world->RunFrame(Frame);
            if (done()) return frame;
        }
        return -1;
    }

    /// Runs after every frame of a Play once the level has been reached.
    std::function<void(long long levelFrame)> EachFrame;
    /// The active scene's name.
    std::string ActiveScene() { return _world->ActiveScene().Name; }

    Core::Profile::Player& Player() { return Manager<GameMasterManager>::Instance()->CurrentPlayer(); }
    /// Runs each time the level loads, before its first frame (a window to play over it).
    std::function<void()> AtLevelLoad;
    /// Runs after every frame of a Play until the level is reached: the player's way to it when
    /// the launch goes elsewhere first.
    std::function<void()> BeforeLevel;
    /// The level's record in the live profile.
    std::shared_ptr<Core::Profile::Level> LevelOf(const std::string& scene) {
        for (auto* list : {&Player().Progress.Stages, &Player().Progress.Daily, &Player().Progress.NewYear})
            for (const auto& stage : *list)
                for (const auto& level : stage->Levels)
                    if (level->Static && level->Static->SceneName() == scene) return level;
        return nullptr;
    }

private:
    void NewWorld() {
        _world.reset();
        Assets::ClearCache();
        PreferenceStore::Reset();
        Random::Seed(1);
        _world.emplace();
        SetUpGameWorld(*_world);
    }

    /// A first launch makes the profile and moves its progress to the level: every stage
    /// before the level's and every level before it completed, the level itself current.
    void PrepareProfile(const std::string& scene) {
        NewWorld();
        Manager<GameMasterManager>::Instance();
        Core::Profile::Progress& progress = Player().Progress;
        // A daily level is reached as the mini-game launches it, once the game has started.
        _daily = std::any_of(progress.Daily.begin(), progress.Daily.end(),
                             [&](const auto& stage) { return stage->GetLevelNumberByScene(scene) >= 0; });
        for (const auto& stage : progress.Stages) {
            const int position = stage->GetLevelNumberByScene(scene);
            if (position < 0) continue;
            for (const auto& earlier : progress.Stages)
                if (earlier->Number < stage->Number) earlier->Complete(true);
            for (int i = 0; i < position; ++i) stage->Levels[static_cast<size_t>(i)]->Complete(true);
            progress.StartLevel(stage, stage->Levels[static_cast<size_t>(position)]);
            break;
        }
        ProfilerController::Find()->Save();
    }

    struct CompletionWatch {
        bool Completed = false;
        bool IsWin = false;
        void OnComplete(const LevelCompleteEvent& e) {
            Completed = true;
            IsWin = e.IsWin;
        }
    };

    Outcome Launch(const std::string& scene, const std::filesystem::path& scriptFile, long long frameLimit) {
        NewWorld();
        Outcome outcome;
        std::optional<InputScript> script = InputScript::Load(scriptFile);
        EXPECT_TRUE(script) << scriptFile;
        Scenes::LoadScene("Initialize");
        auto watch = std::make_shared<CompletionWatch>();
        Manager<EventManager>::Instance()->Subscribe(
            EventHandler<LevelCompleteEvent>::Bind<&CompletionWatch::OnComplete>(watch));
        long long firstFrame = -1;
        bool askDaily = false;
        const int listener = Manager<SceneManager>::Instance()->OnLoadEvent.AddListener(
            [&](const std::string&, const std::string& loaded) {
                outcome.Loads.push_back(loaded);
                if (loaded != scene) {
                    askDaily = _daily && firstFrame < 0 && loaded != "Initialize";
                    return;
                }
                outcome.ProfileAtLoads.push_back(ReadFile(_environment.Data() / "profile.wc").value_or(""));
                if (AtLevelLoad) AtLevelLoad();
                if (firstFrame >= 0 || !script) return;
                firstFrame = _world->Time().FrameCount + 1;
                InputSystem::Current().Play(std::move(*script));
            });
        while (!watch->Completed) {
            if (firstFrame >= 0 && _world->Time().FrameCount - firstFrame >= frameLimit) break;
            if (firstFrame < 0 && _world->Time().RealtimeSinceStartup > 60) break;  // never reached the level
            _world->RunFrame(Frame);
            if (askDaily) {
                askDaily = false;
                Player().Progress.PlayRandomDaily();
            }
            if (EachFrame && firstFrame >= 0) EachFrame(_world->Time().FrameCount - firstFrame + 1);
            if (BeforeLevel && firstFrame < 0) BeforeLevel();
        }
        if (SceneManager* scenes = Manager<SceneManager>::Instance()) scenes->OnLoadEvent.RemoveListener(listener);
        outcome.Completed = watch->Completed;
        outcome.IsWin = watch->IsWin;
        outcome.Frames = firstFrame >= 0 ? _world->Time().FrameCount - firstFrame + 1 : 0;
        return outcome;
    }

    std::shared_ptr<ManualClock> _clock = std::make_shared<ManualClock>();
    GameEnvironment _environment;
    std::optional<World> _world;
    bool _daily = false;
};

}  // namespace engine
