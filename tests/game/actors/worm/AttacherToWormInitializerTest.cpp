#include "game/actors/worm/AttacherToWormInitializer.h"

#include <gtest/gtest.h>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/mechanisms/input/AttachPlaceV2.h"
#include "game/mechanisms/input/AttacherV2.h"
#include "tests/game/actors/worm/WormScene.h"
#include "tests/game/mechanisms/input/InputScene.h"

namespace WormTest {
namespace {

using InputTest::AddConfigured;
using InputTest::SetField;

class AttacherToWormInitializerTest : public WormScene {
protected:
    /// A hook with an attacher and an initializer naming `segment` of `worm`.
    std::pair<AttacherV2*, engine::Ref<AttacherToWormInitializer>> Hook(GameSceneWorm* worm, int segment) {
        engine::GameObject* hook = engine::GameObject::Create("Hook");
        hook->GetTransform().SetPosition({0, -1, 0});
        hook->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
        auto* body = hook->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        auto* attacher = AddConfigured<AttacherV2>(hook, [&](AttacherV2& a) {
            SetField(a, "_rigid", body);
            SetField(a, "_allowAttach", std::vector<AttachType>{AttachType::All});
        });
        auto* initializer = AddConfigured<AttacherToWormInitializer>(hook, [&](AttacherToWormInitializer& i) {
            i.Worm.Reset(worm);
            i.Segment = segment;
        });
        return {attacher, engine::Ref<AttacherToWormInitializer>(initializer)};
    }
};

// A tenth of a second after the start, once the worm has built its segments, the hook is joined
// to the named one and the initializer goes; a segment past the worm's length is refused and
// the initializer stays.
TEST_F(AttacherToWormInitializerTest, JoinsTheNamedSegmentATenthOfASecondAfterTheStart) {
    GameSceneWorm* worm = MakeWorm();
    auto [hook, initializer] = Hook(worm, 1);
    Step();
    ASSERT_GE(worm->Parts().size(), 2u);
    // The segment carries a place, as a hooked level worm's does.
    GameSceneWormPart* segment = worm->Parts()[1].Get();
    auto* place = segment->GetGameObject().AddComponent<AttachPlaceV2>();
    SetField(*place, "_attachPoint", &segment->GetTransform());
    SetField(*segment, "_attachPlace", place);
    Step(4);
    EXPECT_FALSE(hook->IsAttached()) << "not before a tenth of a second";
    Step(10);
    EXPECT_TRUE(hook->IsAttached());
    EXPECT_TRUE(place->Holds(hook));
    EXPECT_FALSE(initializer);
}

TEST_F(AttacherToWormInitializerTest, RefusesASegmentPastTheWormsLength) {
    GameSceneWorm* worm = MakeWorm();
    engine::LogCapture log;
    auto [hook, initializer] = Hook(worm, 99);
    Step(15);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Not enough segments"), 1);
    EXPECT_FALSE(hook->IsAttached());
    EXPECT_TRUE(initializer);
}

}  // namespace
}  // namespace WormTest
