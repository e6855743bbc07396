// A press that starts on the UI (a window, the cover of a load) is the UI's: no level object
// behind it is clicked or dragged.

#include <gtest/gtest.h>
#include <string>

#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/windows/WindowLoading.h"
#include "game/level/display/GameSceneUi.h"
#include "game/mechanisms/GameSceneButton.h"
#include "game/ui/windows/WindowSettings.h"
#include "tests/support/FindChild.h"
#include "tests/support/Fixtures.h"
#include "tests/support/LevelHarness.h"

namespace {

class PressOverUiTest : public engine::LevelHarness {
protected:
    /// The settings window, opened from the in-level display's button once the cover is gone.
    void OpenSettingsAt(long long frame) {
        EachFrame = [this, frame, previous = EachFrame](long long levelFrame) {
            if (previous) previous(levelFrame);
            if (levelFrame != frame) return;
            engine::FindObjectOfType<GameSceneUi>()->OnClickSettings();
            _settings = engine::FindObjectOfType<WindowSettings>();
        };
    }
    bool SettingsShown() const { return _settings && _settings->GetGameObject().ActiveInHierarchy(); }

    WindowSettings* _settings = nullptr;
};

// The first level's own pull, made behind the open settings window, frees nothing.
TEST_F(PressOverUiTest, ADragBehindAnOpenWindowMovesNothing) {
    OpenSettingsAt(150);
    const Outcome outcome = Play("Level_1_1", *SolutionOf("Level_1_1"), 60 * 15);
    EXPECT_TRUE(SettingsShown());
    EXPECT_FALSE(outcome.Completed) << "won behind the window after " << outcome.Frames << " frames";
}

// The settings window's close button over the pipe level's vacuum button closes the window
// and leaves the vacuum off.
TEST_F(PressOverUiTest, AWindowsCloseButtonPressesNothingBehindIt) {
    OpenSettingsAt(150);
    GameSceneButton* vacuum = nullptr;
    bool tapped = false;
    EachFrame = [&, open = EachFrame](long long levelFrame) {
        open(levelFrame);
        if (levelFrame != 200) return;
        vacuum = engine::FindObjectOfType<GameSceneButton>();
        ASSERT_NE(vacuum, nullptr);
        engine::GameObject& close = engine::FindChild(_settings->GetGameObject(), "Close");
        engine::Vector3 corners[4];
        close.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        // A point of the close button under which the ray meets the vacuum button.
        for (float u = 0.1f; u < 1 && !tapped; u += 0.1f)
            for (float v = 0.1f; v < 1 && !tapped; v += 0.1f) {
                const engine::Vector2 at{corners[0].x + (corners[2].x - corners[0].x) * u,
                                         corners[0].y + (corners[2].y - corners[0].y) * v};
                engine::RaycastHit hit;
                const engine::Ray ray = engine::Camera::Main()->ScreenPointToRay({at.x, at.y, 0});
                if (!engine::Physics::Raycast(ray, hit) || !hit.collider ||
                    hit.collider->GetGameObject().GetComponent<GameSceneButton>() != vacuum)
                    continue;
                const std::string x = std::to_string(static_cast<int>(at.x)),
                                  y = std::to_string(static_cast<int>(at.y));
                engine::InputSystem::Current().Play(
                    engine::InputScript::Parse(R"({"frame": 1, "type": "move", "x": )" + x + R"(, "y": )" + y + "}\n" +
                                               R"({"frame": 5, "type": "down", "x": )" + x + R"(, "y": )" + y + "}\n" +
                                               R"({"frame": 8, "type": "up", "x": )" + x + R"(, "y": )" + y + "}\n"));
                tapped = true;
            }
    };
    Play("Level_2_2", FixturesDir() / "levels" / "idle.input.jsonl", 60 * 6);
    ASSERT_TRUE(tapped) << "the close button lies over no part of the vacuum button";
    EXPECT_FALSE(SettingsShown());
    ASSERT_NE(vacuum, nullptr);
    EXPECT_FALSE(vacuum->IsOn());
}

// The first level's pull made while the cover of the first load still hides the level.
TEST_F(PressOverUiTest, ThePlayerCannotPlayUnderTheLoadingCover) {
    bool covered = false;
    EachFrame = [&](long long levelFrame) {
        if (levelFrame != 60) return;
        const auto* loading = engine::FindObjectOfType<WindowLoading>();
        covered = loading && loading->GetGameObject().ActiveInHierarchy();
    };
    const Outcome outcome = Play("Level_1_1", FixturesDir() / "levels" / "Level_1_1.under-cover.input.jsonl", 60 * 15);
    EXPECT_TRUE(covered);
    EXPECT_FALSE(outcome.Completed) << "won under the cover after " << outcome.Frames << " frames";
}

}  // namespace
