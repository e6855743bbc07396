/*
 * Checks how far a window's safe area rises to clear an ad banner. The fixture sets up the game
 * world, a small screen, an altered banner height and an ads manager, then mounts a window with a
 * scaled canvas and a resizer. The test sets the banner flag before the window is made, runs
 * frames, and then flips the flag to see the edge follow.
 */
#include "game/ui/windows/WindowBannerResizer.h"

#include <gtest/gtest.h>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/DeviceFacts.h"
#include "game/app/GameApp.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/InternetChecker.h"
#include "tests/support/CaseName.h"
#include "tests/support/GameEnvironment.h"

namespace {

// Lift is the expected rise of the bottom edge in canvas units, with the multiplier already
// applied.
struct Banner : engine::NamedCase {
    bool Shown;
    float Multiplier;
    float Lift;
};

class WindowBannerResizerTest : public ::testing::TestWithParam<Banner> {
protected:
    WindowBannerResizerTest() {
        SetUpGameWorld(world);
        // A screen of 0.8 of the canvas's reference size, and a banner 150 high.
        engine::DeviceFacts::SetScreenSize(432, 768);
        std::string settings = engine::Assets::ReadText("Worm/Data/GameSettingsData").value();
        const std::string height = R"("_bannerHeight": 90.0)";
        // The text must match the settings exactly. If it is not found, replace throws instead of
        // quietly leaving the height at 90.
        settings.replace(settings.find(height), height.size(), R"("_bannerHeight": 150.0)");
        engine::Assets::Mount("Worm/Data/GameSettingsData", settings);
        engine::Assets::Mount("Test/BannerWindow", R"({"objects": [
            {"id": 1, "name": "Window", "layer": 5, "components": [{"type": "RectTransform", "id": 2},
             {"type": "Canvas", "id": 3, "fields": {"_scaleMode": 1, "_referenceResolution": [540, 960], "_matchWidthOrHeight": 0}}]},
            {"id": 10, "name": "Safe", "parent": 1, "layer": 5, "components": [
             {"type": "RectTransform", "id": 11, "fields": {"_anchorMin": [0, 0], "_anchorMax": [1, 1], "_sizeDelta": [-24, 0]}},
             {"type": "WindowBannerResizer", "id": 12, "fields": {"_multiplier": )" +
                                                       std::to_string(GetParam().Multiplier) + "}}]}]}");
        engine::GameObject* facade = engine::GameObject::Create("AdsManager");
        facade->AddComponent<InternetChecker>();
        ads = facade->AddComponent<AdsManager>();
    }
    ~WindowBannerResizerTest() override { engine::Assets::ClearMounts(); }

    // Declared before the world, so it is built first and destroyed after it.
    engine::GameEnvironment environment;
    engine::World world;
    AdsManager* ads = nullptr;
};

// The lift is the banner's height plus the part the canvas's scaling takes from it.
TEST_P(WindowBannerResizerTest, TheBottomEdgeRisesAboveTheShownBanner) {
    ads->isBannerShowed = GetParam().Shown;
    engine::GameObject* window = engine::Instantiate("Test/BannerWindow");
    world.RunFrame(0.02f);
    world.RunFrame(0.02f);
    // With the match value at 0 the width alone sets the scale: 432 / 540 = 0.8.
    ASSERT_FLOAT_EQ(window->GetComponent<engine::Canvas>()->ScaleFactor(), 0.8f);
    const auto& rect = *window->GetTransform().Find("Safe")->GetGameObject().GetComponent<engine::RectTransform>();
    // The scaling takes 0.2 of 150, which is 30, so the full lift is 150 + 30 = 180, and a
    // multiplier of 0.5 makes it 90.
    EXPECT_NEAR(rect.OffsetMin().y, GetParam().Lift, 1e-3f);
    // The side inset is untouched by the lift: the size delta of -24 is split into 12 on each
    // side.
    EXPECT_FLOAT_EQ(rect.OffsetMin().x, 12.0f);

    // The same window must react within one frame in both directions, dropping back to 0 or rising
    // by the full lift.
    ads->isBannerShowed = !GetParam().Shown;
    world.RunFrame(0.02f);
    EXPECT_NEAR(rect.OffsetMin().y, GetParam().Shown ? 0.0f : 180.0f * GetParam().Multiplier, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Banner, WindowBannerResizerTest,
                         ::testing::Values(Banner{{"Shown"}, true, 1.0f, 180.0f},
                                           Banner{{"ShownAtHalf"}, true, 0.5f, 90.0f},
                                           Banner{{"Hidden"}, false, 1.0f, 0.0f}),
                         engine::CaseName());

}  // namespace
