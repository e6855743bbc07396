#pragma once

// The started game of the mini-game tests (eight stages made in code, rewarded videos paying at
// the next frames) with the shipped home scene loaded and its window shown.

#include <string>

#include "engine/assets/Scenes.h"
#include "engine/core/World.h"
#include "game/meta/home/HomeLevelMaster.h"
#include "game/meta/home/HomeScreen.h"
#include "game/meta/home/WindowHome.h"
#include "tests/game/minigames/MinigamesTestSupport.h"

namespace HomeTest {

class HomeFixture : public MinigamesTest::MinigamesFixture {
protected:
    /// The game with `completed` stages completed, then the home scene, past its first frame.
    void Enter(int completed) {
        Begin(completed);
        Reenter();
    }
    /// The scene loaded again as the scene loader does it: the windows of the last visit cleared.
    void Reenter() {
        Windows().Clear();
        engine::Scenes::LoadScene("Home");
        RunFrames(2);
    }
    WindowHome& Window() { return *Windows().Get<WindowHome>(); }
    HomeScreen& Screen() { return *engine::FindObjectOfType<HomeScreen>(); }
    template <class T>
    T& Tile() {
        return *Window().GetGameObject().GetComponentInChildren<T>(true);
    }
    /// The road-map switch of the shipped game settings, for the start that follows.
    static void UseRoadMap(bool on) {
        std::string settings = engine::Assets::ReadText("Worm/Data/GameSettingsData").value();
        const std::string shipped = "\"_showRoadMap\": true";
        if (const auto at = settings.find(shipped); at != std::string::npos)
            settings.replace(at, shipped.size(), on ? shipped : "\"_showRoadMap\": false");
        engine::Assets::Mount("Worm/Data/GameSettingsData", settings);
    }
};

}  // namespace HomeTest
