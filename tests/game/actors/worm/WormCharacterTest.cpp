// The worm character's skins and the level worm's faces by how far it is out.

#include "engine/render/SpriteRenderer.h"
#include "game/actors/worm/GameSceneWormFace.h"
#include "game/actors/worm/GameSceneWormHead.h"
#include "game/actors/worm/Worm.h"
#include "tests/game/actors/worm/WormScene.h"

namespace {

using WormTest::WormScene;

class WormCharacter : public WormScene {
protected:
    Characters::Worm::Worm& Character(GameSceneWorm& worm) { return *worm.Character(); }
    static engine::Color LidColor(Characters::Worm::Worm& character) { return character.Parts()[0].Render()->color; }
};

TEST_F(WormCharacter, AnEmptySkinIdLeavesTheSkinAndASecondSkinReplacesTheFirstOverlay) {
    GameSceneWorm* worm = MakeWorm();
    Step();
    Characters::Worm::Worm& character = Character(*worm);
    const engine::Color plain = LidColor(character);
    character.SetSkin("WormSkinDefault");
    Step();
    ASSERT_NE(character.Skin(), nullptr);
    EXPECT_NEAR(LidColor(character).r, 0.55f, 1e-6);
    EXPECT_EQ(character.SkinContainer()->ChildCount(), 1);
    WormSkin* first = character.Skin();
    character.SetSkin("");
    EXPECT_EQ(character.Skin(), first);
    character.SetSkin("WormSkinDefault");
    Step();
    EXPECT_NE(character.Skin(), first);
    EXPECT_EQ(character.SkinContainer()->ChildCount(), 1);
    // A skin without a template: no overlay, the body back in its own colours.
    character.SetSkin("NoSuchSkin");
    Step();
    EXPECT_EQ(character.Skin(), nullptr);
    EXPECT_EQ(character.SkinContainer()->ChildCount(), 0);
    EXPECT_NEAR(LidColor(character).r, plain.r, 1e-6);
}

TEST_F(WormCharacter, TheOverlayFollowsItsBodyPartWithItsOffset) {
    GameSceneWorm* worm = MakeWorm();
    Step();
    Characters::Worm::Worm& character = Character(*worm);
    character.SetSkin("WormSkinDefault");
    Step(3);
    const engine::Transform& star = character.Skin()->Parts()[0].Part()->GetTransform();
    const engine::Transform& lid = character.Parts()[0].Render()->GetTransform();
    const engine::Vector3 expected = lid.Position();
    EXPECT_GT((star.Position() - expected).Magnitude(), 0.01f);  // offset in the piece's own space
    EXPECT_LT((star.Position() - expected).Magnitude(), 0.5f);
    // The face moves under the skin (a blink, a turn of the head): the piece goes with its part.
    engine::Transform& moving = character.Parts()[0].Render()->GetTransform();
    const engine::Vector3 before = star.Position();
    const engine::Vector3 shift{0.4f, -0.3f, 0};
    moving.SetPosition(moving.Position() + shift);
    Step();
    EXPECT_LT((star.Position() - (before + shift)).Magnitude(), 1e-3f);
}

struct FaceCase {
    const char* Name;
    size_t Segments;
    const char* Face;
};

class WormFaceByPercent : public WormScene, public ::testing::WithParamInterface<FaceCase> {};

// The template's default faces while pulled: idle from 0, anxiety past 0.3, fear past 0.75 of the way out.
TEST_P(WormFaceByPercent, ShowsTheLastDefaultFaceBelowItsPercent) {
    GameSceneWorm* worm = MakeWorm();
    Step();
    PullUntil(*worm, GetParam().Segments);
    worm->SetKinematic(true);
    Step(400);  // past the first 3 s
    EXPECT_EQ(worm->Character()->Face()->CurrentState(), GetParam().Face) << "percent " << worm->DetachPercent();
}

INSTANTIATE_TEST_SUITE_P(Worm, WormFaceByPercent,
                         ::testing::Values(FaceCase{"HalfOut", 7, "anxiety"}, FaceCase{"NearlyOut", 9, "fear"}),
                         [](const auto& tested) { return std::string(tested.param.Name); });

TEST_F(WormCharacter, NoRandomFaceBeforeThreeSecondsAndADetachedWormIsAfraid) {
    GameSceneWorm* worm = MakeWorm();
    Step(290);
    GameSceneWormFace* face = worm->Head()->Face();
    EXPECT_TRUE(face->LastPlayedAnimation().empty());
    Step(20);
    EXPECT_FALSE(face->LastPlayedAnimation().empty());
    worm->DeTouchStatic();
    Step(3);
    EXPECT_EQ(worm->Character()->Face()->CurrentState(), "fear");
    EXPECT_FALSE(face->IsAnimationPlaying());
}

}  // namespace
