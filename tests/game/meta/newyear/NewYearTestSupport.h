#pragma once

#include <string>

#include "engine/assets/Scenes.h"
#include "engine/core/World.h"
#include "game/core/time/TimeManager.h"
#include "game/meta/newyear/WindowNewYearEventReward.h"
#include "game/profile/NewYearEvent.h"
#include "game/ui/windows/WindowReward.h"
#include "tests/game/level/LevelTestSupport.h"
#include "tests/support/NewYearEventTestSeam.h"

namespace NewYearTest {

/// The game started outside the start-up scene, with the event closed as it ships unless a test
/// opens it through the seam.
class Fixture : public LevelTest::LevelFixture {
protected:
    Fixture() { StartGame(); }

    Core::Profile::NewYearEvent& Event() { return Player().NewYearEvent; }
    long long Now() { return Manager<TimeManager>::Instance()->NowUnixSeconds(); }
    /// The clock moved on; the game reads it at once.
    void Advance(long long seconds) {
        clock->SetUtcSeconds(clock->UtcNowSeconds() + seconds);
        TimeManager* time = Manager<TimeManager>::Instance();
        time->Step(1, 0);
        time->Step(0, 0);
    }
    void Load(const std::string& scene, int frames = 3) {
        Windows().Clear();
        engine::Scenes::LoadScene(scene);
        RunFrames(frames);
    }
    template <class T>
    static T* Find() {
        return engine::FindObjectOfType<T>(true);
    }
    static bool Shown(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }
    template <class T>
    bool WindowShown() {
        T* window = Windows().Get<T>();
        return window && window->GetGameObject().ActiveInHierarchy();
    }
    /// The next New Year stage completed and its prize taken, its pop-up and reward window left.
    void WinPrize() {
        Event().SetLevel(Event().LastStage + 1, true);
        Event().TakePrize(false, nullptr);
        if (WindowShown<WindowNewYearEventReward>()) Windows().Get<WindowNewYearEventReward>()->OnClick();
        if (WindowShown<WindowReward>()) Windows().Get<WindowReward>()->OnClickClose();
    }
};

}  // namespace NewYearTest
