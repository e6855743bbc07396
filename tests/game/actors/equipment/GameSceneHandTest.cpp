#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "game/actors/Mite.h"
#include "game/mechanisms/input/AttachPlaceV2.h"
#include "game/mechanisms/input/AttacherV2.h"
#include "tests/game/level/MiteLevelSupport.h"
#include "tests/support/CaseName.h"

namespace {

class GameSceneHandTest : public LevelTest::MiteLevelFixture {
protected:
    GameSceneHandTest() {
        StartBonus();
        Controller<LevelEquipmentSelectorController>().Select(LevelEquipmentType::Hand);
        hand = Hand();
        RunFrames(2);
    }
    /// The hand at rest at `position`.
    void Put(const engine::Vector3& position) {
        hand->Rigid()->GetTransform().SetPosition(position);
        hand->Rigid()->SetVelocity({});
    }
    GameSceneHand* hand = nullptr;
};

struct Chase : engine::NamedCase {
    float Distance;
    float Speed;
};

class GameSceneHandChaseTest : public GameSceneHandTest, public ::testing::WithParamInterface<Chase> {};

// Beyond 0.5 from its target the hand is pushed by 1200 toward it, against a drag of 15; the
// hand weighs 10, so one 0.01 s step gives 1.2 / 1.15.
TEST_P(GameSceneHandChaseTest, ChasesItsTargetByForceBeyondHalfAUnit) {
    const engine::Vector3 at = hand->GetTransform().Position();
    Put(at);
    hand->Move(at + engine::Vector3(0, GetParam().Distance, 0));
    world.RunFrame(0.01f);
    EXPECT_NEAR(hand->Rigid()->Velocity().y, GetParam().Speed, 1e-3f);
    EXPECT_NEAR(hand->Rigid()->Velocity().x, 0, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Distances, GameSceneHandChaseTest,
                         ::testing::Values(Chase{{"Near"}, 0.4f, 0}, Chase{{"Far"}, 2, 1.2f / 1.15f},
                                           Chase{{"Behind"}, -3, -1.2f / 1.15f}),
                         engine::CaseName());

// Pressed, the hand chases the pointer wherever it goes; at rest it leaves the pointer alone.
TEST_F(GameSceneHandTest, APressedHandFollowsThePointer) {
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    auto pointAt = [&](const engine::Vector3& place) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(place);
        engine::InputSystem::Current().Feed(engine::InputEvent::PointerMove({screen.x, screen.y}));
    };
    const engine::Vector3 start = hand->GetTransform().Position();
    pointAt(start + engine::Vector3(1.5f, -0.5f, 0));
    RunFor(1);
    EXPECT_LT((hand->GetTransform().Position() - start).Magnitude(), 0.3f) << "not pressed";
    hand->TryDownClick();
    for (const engine::Vector3 target :
         {start + engine::Vector3(1.5f, -0.5f, 0), start + engine::Vector3(-1.0f, -1.0f, 0)}) {
        pointAt(target);
        RunFor(2);
        const engine::Vector3 at = hand->GetTransform().Position();
        EXPECT_LT(engine::Vector2(at.x - target.x, at.y - target.y).Magnitude(), 0.6f) << "pressed: it follows";
    }
}

TEST_F(GameSceneHandTest, DevelopersTuningChangesForceAndDragAtOnce) {
    const engine::Vector3 at = hand->GetTransform().Position();
    Put(at);
    hand->SetEditor(600, 5);
    hand->Move(at + engine::Vector3(2, 0, 0));
    world.RunFrame(0.01f);
    EXPECT_NEAR(hand->Rigid()->Velocity().x, 0.6f / 1.05f, 1e-3f);
}

// Pressed over a biting mite, the hand grips the first place its sensor touches; a mite torn
// off is dropped at the next frame and not taken again.
TEST_F(GameSceneHandTest, GripsTheFirstPlaceItTouchesAndDropsTornMites) {
    const std::vector<Mite*> mites = Grabbable();
    ASSERT_FALSE(mites.empty());
    Mite& mite = *mites.front();
    const engine::Vector3 place = mite.Place()->GetTransform().Position();
    Put({place.x, place.y, hand->GetTransform().Position().z});
    RunFrames(2);
    EXPECT_FALSE(hand->Attacher()->IsAttached());  // not pressed: no grip
    hand->TryDownClick();
    RunFrames(2);
    ASSERT_TRUE(hand->Attacher()->IsAttached());
    EXPECT_EQ(hand->Attacher()->AttachPlace()->Owner(), &mite.GetGameObject());
    mite.DeAttach();
    RunFrames(1);
    EXPECT_FALSE(hand->Attacher()->IsAttached());
    RunFrames(3);
    EXPECT_NE(hand->Attacher()->AttachPlace() ? hand->Attacher()->AttachPlace()->Owner() : nullptr,
              &mite.GetGameObject());
    hand->TryUpClick();
    EXPECT_FALSE(hand->IsClicked());
    hand->TryUpClick();  // a release with nothing held lets go of nothing
    EXPECT_FALSE(hand->Attacher()->IsAttached());
}

}  // namespace
