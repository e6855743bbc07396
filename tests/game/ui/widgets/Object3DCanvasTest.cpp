/*
 * Checks that an item placed by a point on a 1920 by 1080 virtual canvas lands at the matching
 * place on screens of other sizes and shapes, and that an animation sequence starts its states on
 * time. The canvas tests build a small scene from JSON, run one frame and project the item's world
 * position back through the camera to compare it in pixels. The screen size is global, so it is
 * set before the scene is made and put back after each test. The sequence test shares only the
 * world.
 */
#include "game/ui/widgets/Object3DCanvas.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/World.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/render/Camera.h"
#include "game/ui/widgets/AnimationPlayers.h"
#include "tests/support/CaseName.h"

namespace {

std::string Number(float value) { return std::to_string(value); }

// A camera at z -10 looking along +z and, 10 units in front of it, a canvas with one item at
// `canvasPoint`; `bound` gives the canvas the camera.
std::string Scene(bool bound, engine::Vector2 canvasPoint) {
    // The camera keeps its MainCamera tag in both variants, so a canvas made without a camera can
    // still find it.
    return std::string(R"({"objects": [
        {"id": 100, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
            "components": [{"type": "Camera", "id": 101}]},
        {"id": 1, "name": "Canvas3D", "transform": {"position": [0, 0, 0]}, "components": [
            {"type": "Object3DCanvas", "id": 2, "fields": {"_camera": )") +
           (bound ? R"({"$ref": 101})" : "null") + R"(}}]},
        {"id": 10, "name": "Item", "parent": 1, "components": [{"type": "Object3DCanvasItem", "id": 11,
            "fields": {"_positionOnCanvas": [)" +
           Number(canvasPoint.x) + ", " + Number(canvasPoint.y) + R"(, 0]}}]}]})";
}

class VirtualCanvasFixture : public ::testing::Test {
protected:
    VirtualCanvasFixture() { world.Time().FixedDeltaTime = 0.01f; }
    ~VirtualCanvasFixture() override {
        // The screen size and the mounts are static state that outlives the world of one test.
        engine::DeviceFacts::Reset();
        engine::Assets::ClearMounts();
    }
    Object3DCanvas& Make(bool bound, engine::Vector2 canvasPoint) {
        engine::Assets::Mount("Test/Canvas3D", Scene(bound, canvasPoint));
        engine::Instantiate("Test/Canvas3D");
        // One frame runs before the canvas is returned, so the tests see it as it is after
        // start-up. It is looked up by type, which works because the scene holds a single canvas.
        world.RunFrame(0.02f);
        return *engine::FindObjectOfType<Object3DCanvas>();
    }
    static Object3DCanvasItem& ItemOf(Object3DCanvas& canvas) {
        return *canvas.GetTransform().Children()[0]->GetGameObject().GetComponent<Object3DCanvasItem>();
    }

    engine::World world;
};

// A screen, and where an item at a virtual canvas point lands on it.
struct ScreenCase : engine::NamedCase {
    int width;
    int height;
    // Given in canvas units, while screenPoint is in pixels. The y axis runs the same way in both.
    engine::Vector2 canvasPoint;
    engine::Vector2 screenPoint;
};

class Object3DCanvasTest : public VirtualCanvasFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(Object3DCanvasTest, AnItemKeepsItsPlaceOnAnyScreen) {
    const ScreenCase& c = GetParam();
    // Has to come before Make, which runs the frame that lays the item out.
    engine::DeviceFacts::SetScreenSize(c.width, c.height);
    Object3DCanvas& canvas = Make(true, c.canvasPoint);
    const engine::Vector3 screen = canvas.GetCamera()->WorldToScreenPoint(ItemOf(canvas).CurrentPosition());
    EXPECT_NEAR(screen.x, c.screenPoint.x, 0.5f);
    EXPECT_NEAR(screen.y, c.screenPoint.y, 0.5f);
    EXPECT_NEAR(screen.z, 10, 1e-3f) << "at the canvas depth";
    // CurrentPosition must be where the item's transform stands and not just a computed value.
    EXPECT_EQ(ItemOf(canvas).GetTransform().Position(), ItemOf(canvas).CurrentPosition());
}

// Each axis is scaled by itself. On 1024 by 768 the point (480, 270) gives 480 / 1920 * 1024 = 256
// and 270 / 1080 * 768 = 192. On 2340 by 1080, x = 480 gives 585 while y = 810 stays 810.
INSTANTIATE_TEST_SUITE_P(Screens, Object3DCanvasTest,
                         ::testing::Values(ScreenCase{{"Wide16by9Centre"}, 1920, 1080, {960, 540}, {960, 540}},
                                           ScreenCase{{"Wide16by9Corner"}, 1280, 720, {1920, 0}, {1280, 0}},
                                           ScreenCase{{"Classic4by3"}, 1024, 768, {480, 270}, {256, 192}},
                                           ScreenCase{{"Tall19p5by9Centre"}, 2960, 1440, {960, 540}, {1480, 720}},
                                           ScreenCase{{"Tall19p5by9Quarter"}, 2340, 1080, {480, 810}, {585, 810}}),
                         engine::CaseName{});

TEST_F(VirtualCanvasFixture, WithoutACameraTheCanvasMovesOntoTheMainCameraAndWaits) {
    Object3DCanvas& canvas = Make(false, {960, 540});
    EXPECT_EQ(canvas.GetTransform().Position(), engine::Vector3(0, 0, -10));
    EXPECT_EQ(ItemOf(canvas).CurrentPosition(), engine::Vector3::Zero()) << "nothing laid out";
    ASSERT_NE(canvas.GetCamera(), nullptr) << "the main camera is the canvas's own now";
    // Puts the canvas 10 units in front of the camera again. The position alone lays out nothing;
    // the Init that follows does, now with the camera found earlier.
    canvas.GetTransform().SetPosition({0, 0, 0});
    canvas.Init();
    const engine::Vector3 screen = canvas.GetCamera()->WorldToScreenPoint(ItemOf(canvas).CurrentPosition());
    // The item sits at (960, 540), the middle of the canvas, so it must land at half the width of
    // whatever screen is set.
    EXPECT_NEAR(screen.x, engine::DeviceFacts::ScreenWidth() / 2.0f, 0.5f) << "laid out by the second Init";
    EXPECT_NEAR(screen.z, 10, 1e-3f);
}

TEST_F(VirtualCanvasFixture, ASequenceStartsItsStatesTwoSecondsApart) {
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const char* name : {"Idle", "Wave", "Jump"}) {
        engine::AnimatorState state;
        state.Name = name;
        // Longer than the whole 4 s from the first start to the last, so no state runs out while
        // the sequence is stepping.
        state.Length = 10;
        controller->States.push_back(state);
    }
    engine::Assets::Mount("Test/Sequence", R"({"objects": [{"id": 1, "name": "Puppet", "components": [
        {"type": "Animator", "id": 2},
        {"type": "AnimationPlaySequence", "id": 3, "fields": {"_animator": {"$ref": 2}, "_animation": ["Idle", "Wave", "Jump"]}}]}]})");
    engine::GameObject* puppet = engine::Instantiate("Test/Sequence");
    auto* animator = puppet->GetComponent<engine::Animator>();
    // The template has no controller, so it is set here, before the first frame, and the sequence
    // finds its states when it begins.
    animator->SetController(controller);
    std::vector<std::pair<float, std::string>> started;
    std::string last;
    // 600 frames of 0.01 s make 6 s. The third state starts at about 4 s, and the rest of the time
    // would show a fourth start.
    for (int frame = 0; frame < 600; ++frame) {
        world.RunFrame(0.01f);
        // A start is seen as a change of name, and the empty first value makes the opening state
        // count too.
        if (animator->CurrentStateName() != last) {
            last = animator->CurrentStateName();
            started.emplace_back(engine::Time::GameTime(), last);
        }
    }
    ASSERT_EQ(started.size(), 3u);
    EXPECT_EQ(started[0].second, "Idle");
    EXPECT_EQ(started[1].second, "Wave");
    EXPECT_EQ(started[2].second, "Jump");
    EXPECT_NEAR(started[1].first - started[0].first, 2, 0.02f);
    // Measured from the first start, so two gaps of 2 s make 4. The tolerance is two frames.
    EXPECT_NEAR(started[2].first - started[0].first, 4, 0.02f);
}

}  // namespace
