/*
 * Gives the hell tests a loaded hell scene over a prepared profile, with short ways to reach its
 * objects and to touch the screen. Enter must come first: it starts the game, fills the profile
 * and only then loads the scene, which reads what was filled in. The lookups after it return
 * references and count on that scene being there. Taps go through the input system as down and up
 * events, so they reach the game the way a player's do.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/Scenes.h"
#include "engine/core/World.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/tutorial/TutorialStep.h"
#include "game/meta/hell/HellLevelMaster.h"
#include "game/meta/hell/WindowHell.h"
#include "game/meta/hell/WindowHellBuildingOverview.h"
#include "game/profile/Hell.h"
#include "game/profile/data/ProviderManager.h"
#include "tests/game/level/LevelTestSupport.h"

namespace HellTest {

/// The shipped hell scene over a profile the test fills first: gold, a hell level, funny
/// butterflies, the hell tutorial done unless asked. The shipped hell: the saw (type 0) builds at
/// once and earns 10 gold an hour, its second level needs hell level 2 and builds in 60 s; the
/// cauldron (type 1) needs hell level 1.
class Fixture : public LevelTest::LevelFixture {
protected:
    // Tests fill this by position, as in {0, true, 1000, 2}, so the order of the fields is part of
    // its use.
    struct Entry {
        int Funny = 0;
        bool TutorialDone = true;
        long long Gold = 1000;
        int Level = 0;
    };

    void Enter(Entry entry) {
        StartGame();
        Core::Profile::Progress::SetNavigator(&navigator);
        if (entry.TutorialDone) CompleteTutorial();
        // Adds only the difference, so the wallet ends at exactly the gold asked for. If a new
        // profile held 200, asking for 1000 would add 800.
        Player().Wallet.Add(WalletCurrencyType::Gold, entry.Gold - Gold());
        Player().Hell.Level = entry.Level;
        for (int i = 0; i < entry.Funny; ++i) OwnFunny();
        engine::Scenes::LoadScene("Hell");
        // Two frames let the objects of the new scene start before a test looks at them.
        RunFrames(2);
    }
    // Completes the hell step alone; the other tutorial steps stay as they are.
    void CompleteTutorial() {
        for (const auto& step : Player().Tutorial.Steps())
            if (step->Id() == TutorialStepsType::Hell) step->SetComplete();
    }
    // Adds a new record of the first funny butterfly in the data. Several calls give several
    // records of the same one, which is how a test gets seven carriers.
    void OwnFunny() {
        for (const auto& butterfly : Manager<ProviderManager>::Instance()->Data().HeavenData().Butterfly())
            if (butterfly->Category() == ButterflyCategory::Funny) {
                Player().Heaven.Butterfly.push_back(std::make_shared<Core::Profile::Butterfly>(butterfly));
                return;
            }
        throw std::runtime_error("no funny butterfly");
    }
    long long Gold() { return Player().Wallet.Get(WalletCurrencyType::Gold); }
    const HellData& Data() { return Manager<ProviderManager>::Instance()->Data().HellData(); }
    std::shared_ptr<Data::HellBuilding> Building(const std::string& id) { return Data().GetBuilding(id); }
    /// Moves the wall clock on and lets the game's clock read it.
    void PassSeconds(long long seconds) {
        // The clock jumps in one go, so an hour passes without running an hour of frames.
        clock->Advance(static_cast<double>(seconds));
        // Slightly over a second, so that anything checked once a second is checked at least once
        // after the jump.
        RunFor(1.05);
    }

    HellLevelMaster& Master() { return *engine::FindObjectOfType<HellLevelMaster>(); }
    HellBuildingArea& Area() { return *Master().GetHellBuildingArea(); }
    WindowHell& Window() { return *Windows().Get<WindowHell>(); }
    // Matches on the building type of the overview's place, skipping overviews that have no place
    // yet, and throws if none fits.
    WindowHellBuildingOverview& Overview(int buildingType) {
        for (WindowHellBuildingOverview* overview : Window().Overviews())
            if (overview->BuildPlace() && overview->BuildPlace()->BuildingType == buildingType) return *overview;
        throw std::runtime_error("no overview");
    }
    // Looks at the object's own flag and not at its parents; null counts as hidden.
    static bool Shown(const engine::GameObject* obj) { return obj && obj->ActiveSelf(); }
    // Throws with the path in the message, so a failed test names the part it did not find.
    static engine::GameObject& Part(const engine::Component& owner, const std::string& path) {
        engine::Transform* t = owner.GetTransform().Find(path);
        if (!t) throw std::runtime_error("no " + path);
        return t->GetGameObject();
    }
    static bool Shown(const engine::Component& owner, const std::string& path) {
        return Part(owner, path).ActiveSelf();
    }
    static std::string TextOf(const engine::Component& owner, const std::string& path) {
        return Part(owner, path).GetComponent<engine::Text>()->GetText();
    }

    static engine::Vector2 ScreenOf(const engine::Vector3& world) {
        const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // Corners 0 and 2 lie opposite each other, so their mean is the middle: (100, 200) and (300,
    // 260) give (200, 230). World corners serve as screen points only because the canvas is drawn
    // in screen pixels.
    static engine::Vector2 ScreenOf(const engine::RectTransform& rect) {
        engine::Vector3 corners[4];
        rect.GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    static void Feed(const engine::InputEvent& e) { engine::InputSystem::Current().Feed(e); }
    // Down and up fall in separate frames, so the game sees a press before its release.
    void Tap(engine::Vector2 at) {
        Feed(engine::InputEvent::PointerDown(at));
        RunFrames(1);
        Feed(engine::InputEvent::PointerUp(at));
        RunFrames(1);
    }
    // The object needs a RectTransform, and the window should be open and at rest, since the point
    // is taken once before the press.
    void TapUi(const engine::GameObject& obj) { Tap(ScreenOf(*obj.GetComponent<engine::RectTransform>())); }
};

}  // namespace HellTest
