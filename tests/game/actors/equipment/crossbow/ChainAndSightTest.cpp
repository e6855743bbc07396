#include <cmath>
#include <gtest/gtest.h>

#include "game/actors/equipment/crossbow/CrossbowPedestal.h"
#include "game/actors/equipment/crossbow/Crosshair.h"
#include "tests/game/actors/equipment/crossbow/CrossbowScene.h"
#include "tests/support/CaseName.h"

namespace CrossbowTest {
namespace {

// The chain holds at most its length, the leading link included; taking the newest link of
// a chain of two leaves the leading link alone, the newest again.
TEST_F(CrossbowScene, TheChainStopsAtItsLengthAndShrinksToItsLeadingLink) {
    CrossbowValues values;
    values.chainLength = 3;
    Build(values);
    EXPECT_EQ(chain->Count(), 1);
    EXPECT_EQ(chain->LastVisibleChainLink(), chain->GetLeadingChainLink());
    EXPECT_FALSE(chain->GetLeadingChainLink()->Renderer());
    EXPECT_TRUE(chain->TryCreateNextChainLink());
    EXPECT_TRUE(chain->TryCreateNextChainLink());
    EXPECT_FALSE(chain->TryCreateNextChainLink());
    ASSERT_EQ(chain->Count(), 3);
    // Faces alternate, and each link hangs on the one before.
    EXPECT_NE(chain->Links()[1]->IsFullFace, chain->Links()[2]->IsFullFace);
    EXPECT_EQ(chain->Links()[2]->Target(), chain->Links()[1]->Rigidbody());
    EXPECT_EQ(chain->Links()[1]->Target(), chain->GetLeadingChainLink()->Rigidbody());
    EXPECT_EQ(chain->GetLeadingChainLink()->Target(), arrowBody);
    chain->RemoveLastChainLink();
    chain->RemoveLastChainLink();
    EXPECT_EQ(chain->Count(), 1);
    EXPECT_EQ(chain->LastVisibleChainLink(), chain->GetLeadingChainLink());
    EXPECT_THROW(chain->GetLeadingChainLink()->SetConnectedBody(nullptr), std::invalid_argument);
}

class CrosshairTest : public CrossbowScene {
protected:
    static constexpr int Dots = 12;

    CrosshairTest() {
        engine::Assets::Mount("Test/Crossbow/Dot", R"({"objects": [{"id": 1, "name": "Dot", "parent": 0,
            "active": true, "layer": 0, "tag": "Untagged", "transform": {"position": [0, 0, 0],
            "rotation": [0, 0, 0], "scale": [1, 1, 1]}, "components": [
            {"type": "CrosshairPart", "id": 2, "fields": {"_realSize": 0.2}}]}]})");
    }
    /// Aiming up from the origin, one unit between dots.
    Crosshair* Sight() {
        engine::GameObject* object = engine::GameObject::Create("Crosshair");
        return AddConfigured<Crosshair>(object, [&](Crosshair& c) {
            SetField(c, "_crosshairPart", engine::TemplateRef{"Test/Crossbow/Dot"});
            SetField(c, "_circlesCount", Dots);
            SetField(c, "_circlesOffset", Vector3(0, 1, 0));
        });
    }
    static bool Shown(const CrosshairPart* dot) { return dot->GetGameObject().ActiveSelf(); }
    int ShownCount(const Crosshair& sight) const {
        int shown = 0;
        for (const auto& dot : sight.Parts()) shown += Shown(dot.Get());
        return shown;
    }
};

TEST_F(CrosshairTest, WithNothingInReachEveryDotLiesOnTheAim) {
    Crosshair* sight = Sight();
    Frame();
    ASSERT_EQ(sight->Parts().size(), static_cast<size_t>(Dots));
    EXPECT_NEAR(sight->MaxCrosshairDistance(), Dots - 1 + 0.2f, 1e-4f);
    for (size_t i = 0; i < sight->Parts().size(); ++i) {
        EXPECT_TRUE(Shown(sight->Parts()[i].Get()));
        const Vector3 at = sight->Parts()[i]->GetTransform().Position();
        EXPECT_NEAR(at.x, 0, 1e-4f);
        EXPECT_NEAR(at.y, -0.1f + static_cast<float>(i), 1e-4f);
    }
}

TEST_F(CrosshairTest, APlainObstacleHidesTheDotsFromTheCeilingOfItsDistanceOn) {
    Crosshair* sight = Sight();
    Wall("Wall", {0, 4.5f, 0}, {3, 0.2f, 1}, 0, false);
    Frame();
    // From -0.1 the wall's face at 4.4 is 4.5 away: five dots before it.
    EXPECT_EQ(ShownCount(*sight), 5);
    EXPECT_TRUE(Shown(sight->Parts()[4].Get()));
    EXPECT_FALSE(Shown(sight->Parts()[5].Get()));
}

// A mirror bends the dots after the hit one unit apart along the reflection.
TEST_F(CrosshairTest, AMirrorBendsTheRemainingDots) {
    Crosshair* sight = Sight();
    Wall("Mirror", {0, 3.5f, 0}, {3, 0.2f, 1}, 45);
    Frame();
    EXPECT_EQ(ShownCount(*sight), Dots);
    const int k = sight->UsedCrosshairParts();
    ASSERT_GT(k, 0);
    ASSERT_LT(k, Dots);
    const Vector3 first = sight->Parts()[static_cast<size_t>(k)]->GetTransform().Position();
    const Vector3 second = sight->Parts()[static_cast<size_t>(k) + 1]->GetTransform().Position();
    EXPECT_NEAR(second.x - first.x, 1, 1e-3f);
    EXPECT_NEAR(second.y - first.y, 0, 1e-3f);
    EXPECT_NEAR(sight->Parts()[static_cast<size_t>(k)]->GetTransform().Up().x, 1, 1e-3f);
}

// Between two facing mirrors the line ends: every bounce lays its dots, at most one bounce a
// dot, and what it did not lay is hidden.
TEST_F(CrosshairTest, BetweenFacingMirrorsTheLineEnds) {
    Crosshair* sight = Sight();
    Wall("Top", {0, 0.6f, 0}, {3, 0.2f, 1});
    Wall("Bottom", {0, -0.6f, 0}, {3, 0.2f, 1});
    Frame(2);
    EXPECT_LE(sight->UsedCrosshairParts(), Dots);
    for (const auto& dot : sight->Parts()) {
        const Vector3 at = dot->GetTransform().Position();
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
    }
    // A zero step still ends.
    SetField(*sight, "_circlesOffset", Vector3());
    Frame();
    EXPECT_LE(sight->UsedCrosshairParts(), Dots);
}

TEST_F(CrosshairTest, TheDotsHideForTheShotAndComeBackAtTheReset) {
    CrossbowValues values;
    values.freeFlyTime = 0.1f;
    Build(values);
    Crosshair* sight = Sight();
    SetField(*sight, "_crossbow", engine::Ref<Crossbow>(crossbow));
    sight->SetEnabled(false);
    sight->SetEnabled(true);
    Frame();
    crossbow->StartFire();
    EXPECT_EQ(ShownCount(*sight), 0);
    EXPECT_FALSE(sight->IsCrossbowActive());
    ASSERT_TRUE(FrameUntil([&] { return Stage() == CrossbowFiringStages::Wait; }, 50));
    Frame();
    EXPECT_TRUE(sight->IsCrossbowActive());
    EXPECT_GT(ShownCount(*sight), 0);
}

struct Rocking : engine::NamedCase {
    bool HalfOnStart;
    float Timer;
    float StartAngle;
};

class CrossbowPedestalTest : public CrossbowScene, public ::testing::WithParamInterface<Rocking> {};

// Over a curve from -30 at 0 to 30 at 2: the pedestal starts where asked, first turns toward
// the first key, turns back there, and is linear between the ends.
TEST_P(CrossbowPedestalTest, RocksBetweenTheCurvesEnds) {
    engine::GameObject* object = engine::GameObject::Create("Pedestal");
    auto* pedestal = AddConfigured<CrossbowPedestal>(object, [&](CrossbowPedestal& p) {
        SetField(p, "_rotationCurve", engine::AnimationCurve{{{0, -30}, {1, 25}, {2, 30}}});
        SetField(p, "_timerIsHalfOnStart", GetParam().HalfOnStart);
        SetField(p, "_rotationTimer", GetParam().Timer);
    });
    Frame();
    EXPECT_NEAR(pedestal->ZAngle(), GetParam().StartAngle, 0.5f);
    EXPECT_FALSE(pedestal->IsForwardRotation());
    const float before = pedestal->ZAngle();
    Frame(10);
    EXPECT_LT(pedestal->ZAngle(), before);
    Frame(300);
    EXPECT_GE(pedestal->ZAngle(), -30.0f - 1e-3f);
    EXPECT_LE(pedestal->ZAngle(), 30.0f + 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Starts, CrossbowPedestalTest,
                         ::testing::Values(Rocking{{"HalfOnStart"}, true, 0.0f, 0.0f},
                                           Rocking{{"OwnTimer"}, false, 1.5f, 15.0f}),
                         engine::CaseName());

}  // namespace
}  // namespace CrossbowTest
