/*
 * Runs scene changes as routines, one at a time. A load saves the profile, covers the screen with
 * the loading window, starts the asynchronous load, hands data over in its completion callback and
 * then closes the window. Plain scenes run a caller's callback; level scenes receive their stage
 * and level, and fall back to "Home" when that fails. Each load carries a number, so that
 * callbacks and routines left over from an earlier one can tell they are superseded.
 */
#include "game/app/scenes/SceneManager.h"

#include <exception>
#include <stdexcept>

#include "engine/assets/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/windows/WindowLoading.h"
#include "game/core/windows/WindowManager.h"
#include "game/level/LevelMaster.h"
#include "game/profile/Level.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/Stage.h"
#include "game/services/AnalyticsEvents.h"

namespace {

WindowManager& Windows() { return *Manager<WindowManager>::Instance(); }
}  // namespace

void SceneManager::LoadScene(const std::string& scene, std::function<void()> onDone) {
    // BeginLoad must come before StartRoutine: it stops the routine held in loadC, which the next
    // line overwrites.
    const int load = BeginLoad();
    loadC = StartRoutine(LoadSceneRoutine(scene, std::move(onDone), load));
}

void SceneManager::LoadGameScene(std::shared_ptr<Core::Profile::Stage> stage,
                                 std::shared_ptr<Core::Profile::Level> level) {
    const int load = BeginLoad();
    loadC = StartRoutine(LoadGameSceneRoutine(std::move(stage), std::move(level), load));
}

int SceneManager::BeginLoad() {
    // The stopped load leaves its loading window open: the new one shows the same window again.
    if (loadC.IsRunning()) StopRoutine(loadC);
    // Stopping a routine does not withdraw the completion callback already given to its operation.
    // The new number lets that callback recognise itself as stale: if load 4 is replaced by load
    // 5, the callback still holds 4 and returns without effect.
    return ++_loadNumber;
}

// Opens the save gate before saving, since it may still be closed from an earlier level load. With
// closeAfter it is shut again, and stays so until a later load or other code opens it. Without a
// ProfilerController nothing happens.
void SceneManager::SaveProfile(bool closeAfter) {
    ProfilerController* profile = ProfilerController::Find();
    if (!profile) return;
    profile->DisableSave(false);
    profile->Save();
    if (closeAfter) profile->DisableSave(true);
}

// Clear also applies to a loading window shown before, so the window is requested again and the
// caller's reference replaced by the current one.
void SceneManager::CoverScreen(engine::Ref<WindowLoading>& loading) {
    Windows().Clear();
    loading = Windows().Show<WindowLoading>();
}

void SceneManager::CloseLoading(engine::Ref<WindowLoading>& loading) {
    // The reference may be empty, either because showing failed or because the window is gone;
    // closing is then skipped.
    if (WindowLoading* window = loading.Get()) window->Close();
    loading.Reset();
}

// The strings and the callback are taken by value because the routine outlives the call that
// started it.
engine::Routine SceneManager::LoadSceneRoutine(std::string scene, std::function<void()> onDone, int load) {
    AnalyticsEvents::Instance().CustomEvent("LoadSceneStart_" + scene);
    engine::Ref<WindowLoading> loading;
    std::shared_ptr<engine::AsyncOperation> operation;
    // Read before the load starts, while the old scene is still the current one.
    const std::string previous = CurrentSceneName();
    try {
        SaveProfile(false);
        loading = Windows().Show<WindowLoading>();
        CoverScreen(loading);
        operation = engine::Scenes::LoadSceneAsync(scene);
        if (!operation) throw std::runtime_error("no such scene");
    } catch (const std::exception& error) {
        engine::Log::Error("Load scene Error [" + scene + "]" + error.what());
        // A load that could not start leaves the player in the present scene: the loading window
        // closes, and neither onDone nor the load event runs.
        CloseLoading(loading);
        co_return;
    }
    // The completion runs right after the new objects are awake, so onDone and the load event
    // come before the scene's first frame.
    operation->OnCompleted([self = engine::Ref<SceneManager>(this), scene, previous, onDone = std::move(onDone),
                            load](engine::AsyncOperation&) {
        // The callback holds a Ref instead of a bare this, as the manager may be destroyed before
        // the operation completes.
        SceneManager* manager = self.Get();
        if (!manager || manager->IsSuperseded(load)) return;
        AnalyticsEvents::Instance().CustomEvent("LoadSceneDone_" + scene);
        if (onDone) {
            try {
                onDone();
            } catch (const std::exception& error) {
                // A failing onDone is only logged; the load event below still goes out.
                engine::Log::Error("Load scene Error on done [" + scene + "]" + error.what());
            }
        }
        // A callback may have started another load, which now owns the loading window.
        if (manager->IsSuperseded(load)) return;
        engine::Log::Info("Scene loaded: " + previous + " -> " + scene);
        manager->OnLoadEvent.Invoke(previous, scene, [&scene](const std::string& failure) {
            engine::Log::Error("Load scene Error on load event [" + scene + "]" + failure);
        });
    });
    co_await engine::WaitFor(operation);
    // The loading window now belongs to the newer load, so it must stay open.
    if (IsSuperseded(load)) co_return;
    CloseLoading(loading);
}

engine::Routine SceneManager::LoadGameSceneRoutine(std::shared_ptr<Core::Profile::Stage> stage,
                                                   std::shared_ptr<Core::Profile::Level> level, int load) {
    // Saves once and then closes the save gate for the level, in contrast to the plain load, which
    // leaves it open.
    SaveProfile(true);
    const std::string previous = CurrentSceneName();
    const std::shared_ptr<Data::Level> data = level ? level->Static : nullptr;
    // Called before the null check on purpose of order: the Home fallback also starts under a
    // covered screen, and ShowLevelLoading accepts null data.
    engine::Ref<WindowLoading> loading = ShowLevelLoading(data.get());

    // A level that cannot be loaded goes home through the plain load, which reopens the save
    // gate and closes the loading window.
    if (!data) {
        engine::Log::Error("[FATAL] Scene is Zero!");
        // Awaited with the same load number instead of calling LoadScene, whose BeginLoad would
        // stop the very routine that is running here.
        co_await LoadSceneRoutine("Home", nullptr, load);
        co_return;
    }
    const std::string scene = data->SceneName();
    engine::Log::Info("Load level " + scene + " of stage " + std::to_string(stage ? stage->Number : -1));
    std::shared_ptr<engine::AsyncOperation> operation = StartLevelLoad(*data);
    if (!operation) {
        co_await LoadSceneRoutine("Home", nullptr, load);
        co_return;
    }
    // Shared with the callback, which can outlive this routine when another load stops it; a
    // reference to a local would then dangle.
    const auto levelReady = std::make_shared<bool>(false);
    operation->OnCompleted([self = engine::Ref<SceneManager>(this), stage, level, scene, previous, load,
                            levelReady](engine::AsyncOperation&) {
        SceneManager* manager = self.Get();
        if (!manager || manager->IsSuperseded(load)) return;
        *levelReady = manager->HandOverLevel(stage, level, previous, scene);
    });
    co_await engine::WaitFor(operation);
    // Must precede the levelReady test: a superseded callback leaves the flag false, and the old
    // load would otherwise send the player to Home over the new one.
    if (IsSuperseded(load)) co_return;
    if (!*levelReady) {
        co_await LoadSceneRoutine("Home", nullptr, load);
        co_return;
    }
    co_await SettleAfterLevelLoad();
    CloseLoading(loading);
}

// The two steps are caught separately, so a failed first show does not prevent clearing the
// windows, and neither failure stops the level load. The result may be an empty reference.
engine::Ref<WindowLoading> SceneManager::ShowLevelLoading(const Data::Level* data) {
    engine::Ref<WindowLoading> loading;
    try {
        loading = Windows().Show<WindowLoading>();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Load scene Error phase 1 ") + error.what());
    }
    try {
        CoverScreen(loading);
        if (WindowLoading* window = loading.Get()) window->FadeIn();
    } catch (const std::exception& error) {
        engine::Log::Error("Load scene Error phase 2 [" + (data ? data->SceneName() : std::string("Null")) + "]" +
                           error.what());
    }
    return loading;
}

std::shared_ptr<engine::AsyncOperation> SceneManager::StartLevelLoad(const Data::Level& data) {
    try {
        auto operation = engine::Scenes::LoadSceneAsync(data.BuildIndex());
        // Thrown into the catch below, so a missing scene and an exception from the load both end
        // as null, which the caller answers by going to Home.
        if (!operation) throw std::runtime_error("no scene of build index " + std::to_string(data.BuildIndex()));
        return operation;
    } catch (const std::exception& error) {
        engine::Log::Error("[FATAL] Load scene Error phase 3 break [" + data.SceneName() + "]" + error.what());
        return nullptr;
    }
}

// False means the stage and level were not delivered, and the load event is then not sent.
// Failures reported by the event are logged and do not change the result.
bool SceneManager::HandOverLevel(const std::shared_ptr<Core::Profile::Stage>& stage,
                                 const std::shared_ptr<Core::Profile::Level>& level, const std::string& previous,
                                 const std::string& scene) {
    // Set before the level's first frame, so its objects start with the stage and level known.
    try {
        LevelMaster* master = engine::FindObjectOfType<LevelMaster>();
        if (!master) throw std::runtime_error("the scene has no LevelMaster");
        master->SetStageAndLevel(stage, level);
    } catch (const std::exception& error) {
        engine::Log::Error("[FATAL] Load scene Error phase 4 break [" + scene + "]" + error.what());
        return false;
    }
    engine::Log::Info("Level loaded: " + previous + " -> " + scene);
    OnLoadEvent.Invoke(previous, scene, [&scene](const std::string& failure) {
        engine::Log::Error("Load scene Error phase 5 [" + scene + "]" + failure);
    });
    return true;
}

// Keeps the loading window up a little after the level is ready: 1 + 1 = 2 seconds for the first
// level, 0.1 seconds for later ones.
engine::Routine SceneManager::SettleAfterLevelLoad() {
    // Real time: a paused game must not keep the loading window up.
    if (!_firstTimeGameSceneLoaded) {
        co_await engine::WaitForSecondsRealtime(1.0f);
        co_await engine::WaitForSecondsRealtime(1.0f);
        // Set only after both waits, so if another load stops this one during them, the next level
        // still gets the full 2 seconds.
        _firstTimeGameSceneLoaded = true;
    } else {
        co_await engine::WaitForSecondsRealtime(0.1f);
    }
}
