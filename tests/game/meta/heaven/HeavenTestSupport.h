#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Scenes.h"
#include "engine/core/World.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/tutorial/TutorialStep.h"
#include "game/meta/heaven/HeavenLevelMaster.h"
#include "game/meta/heaven/WindowHeaven.h"
#include "game/profile/Heaven.h"
#include "game/profile/data/ProviderManager.h"
#include "tests/game/level/LevelTestSupport.h"

namespace HeavenTest {

/// The shipped heaven scene over a profile the test fills first: owned butterflies (seen unless
/// asked), the heaven tutorial done unless asked.
class Fixture : public LevelTest::LevelFixture {
protected:
    struct Entry {
        int Butterflies = 0;
        bool TutorialDone = true;
        bool Seen = true;
    };

    void Enter(Entry entry) {
        StartGame();
        Core::Profile::Progress::SetNavigator(&navigator);
        if (entry.TutorialDone) CompleteTutorial();
        for (int i = 0; i < entry.Butterflies; ++i) Own(i, entry.Seen);
        engine::Scenes::LoadScene("Heaven");
        RunFrames(2);
    }
    /// The scene loaded again as the scene loader does it: the windows of the last visit cleared.
    void Reenter() {
        Windows().Clear();
        engine::Scenes::LoadScene("Heaven");
        RunFrames(2);
    }
    void CompleteTutorial() {
        for (const auto& step : Player().Tutorial.Steps())
            if (step->Id() == TutorialStepsType::Heaven) step->SetComplete();
    }
    /// A new record of the static butterfly at `index` (modulo the list), as the profile adds it.
    std::shared_ptr<Core::Profile::Butterfly> Own(int index, bool seen = true) {
        const auto& all = Data().Butterfly();
        auto owned = std::make_shared<Core::Profile::Butterfly>(all[static_cast<size_t>(index) % all.size()]);
        owned->Seen = seen;
        Player().Heaven.Butterfly.push_back(owned);
        return owned;
    }
    const HeavenData& Data() { return Manager<ProviderManager>::Instance()->Data().HeavenData(); }
    std::shared_ptr<Data::HeavenBuilding> Building(const std::string& id) { return Data().GetBuilding(id); }

    HeavenLevelMaster& Master() { return *engine::FindObjectOfType<HeavenLevelMaster>(); }
    WindowHeaven& Window() { return *Windows().Get<WindowHeaven>(); }
    int VisibleButterflies() {
        int visible = 0;
        for (const auto& b : Master().Butterflies()) visible += b && b->GetGameObject().ActiveSelf();
        return visible;
    }
    static bool Active(const engine::GameObject* obj) { return obj && obj->ActiveInHierarchy(); }
    static bool Active(const engine::Transform* t) { return t && t->GetGameObject().ActiveInHierarchy(); }

    /// The screen point of a scene position through the main camera.
    static engine::Vector2 ScreenOf(const engine::Vector3& world) {
        const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    /// The screen point of the middle of a UI element (its canvas is drawn in screen pixels).
    static engine::Vector2 ScreenOf(const engine::RectTransform& rect) {
        engine::Vector3 corners[4];
        rect.GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    static void Feed(const engine::InputEvent& e) { engine::InputSystem::Current().Feed(e); }
    /// A press and, a frame later, its release at the same point.
    void Tap(engine::Vector2 at) {
        Feed(engine::InputEvent::PointerDown(at));
        RunFrames(1);
        Feed(engine::InputEvent::PointerUp(at));
        RunFrames(1);
    }
    void TapUi(const engine::GameObject& obj) { Tap(ScreenOf(*obj.GetComponent<engine::RectTransform>())); }
};

}  // namespace HeavenTest
