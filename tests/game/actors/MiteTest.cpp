#include "game/actors/Mite.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/actors/GameSceneMiteFruit.h"
#include "game/actors/MiteParts.h"
#include "game/core/audio/AudioManager.h"
#include "game/mechanisms/input/AttachPlaceV2.h"
#include "tests/game/level/MiteLevelSupport.h"
#include "tests/support/CaseName.h"

namespace {

class MiteTest : public LevelTest::MiteLevelFixture {
protected:
    MiteTest() { StartBonus(); }

    Mite& Biting() {
        const std::vector<Mite*> mites = Grabbable();
        EXPECT_FALSE(mites.empty());
        return *mites.front();
    }
    /// The place held `distance` away from the body, read by the mite's frame.
    static void PullTo(Mite& mite, float distance) {
        const engine::Vector3 body = mite.Rigid()->GetTransform().Position();
        mite.Place()->GetTransform().SetPosition(body + engine::Vector3(distance, 0, 0));
        mite.Update();
    }
    /// Frames of fire, one burn step each, until the mite is dead.
    int FramesToBurnThrough(Mite& mite) {
        const engine::Material fire;
        for (int frame = 1; frame <= 60; ++frame) {
            world.RunFrame(Frame);
            mite.FireUp(fire);
            if (mite.IsDead) return frame;
        }
        return -1;
    }
    /// Burns the mite through and lets a frame pass: the burst shown, and its pieces.
    MiteParts* BurnToBurst(Mite& mite, std::vector<engine::Rigidbody*>& pieces) {
        if (FramesToBurnThrough(mite) <= 0) return nullptr;
        world.RunFrame(Frame);
        MiteParts* parts = engine::FindObjectOfType<MiteParts>();
        if (parts) parts->GetGameObject().GetComponentsInChildren(pieces);
        return parts;
    }
};

struct Pull : engine::NamedCase {
    float Distance;
    bool TornOff;
};

class MitePullTest : public MiteTest, public ::testing::WithParamInterface<Pull> {};

// The strain is the body-to-place distance over the tear-off distance; a strain of 1 tears.
TEST_P(MitePullTest, TearsOffOnceTheStrainReachesOne) {
    Mite& mite = Biting();
    int torn = 0;
    mite.OnDeTouchEvent.AddListener([&](Mite*) { ++torn; });
    PullTo(mite, GetParam().Distance);
    EXPECT_NEAR(mite.Strain(), GetParam().Distance, 1e-4f);
    EXPECT_EQ(mite.IsDeTouched, GetParam().TornOff);
    EXPECT_EQ(torn, GetParam().TornOff ? 1 : 0);
    if (GetParam().TornOff) {
        EXPECT_FALSE(mite.Place()->IsEnable);
    }
}

INSTANTIATE_TEST_SUITE_P(Strains, MitePullTest,
                         ::testing::Values(Pull{{"Resting"}, 0.05f, false}, Pull{{"Straining"}, 0.6f, false},
                                           Pull{{"JustShort"}, 0.999f, false}, Pull{{"Exactly"}, 1.0f, true},
                                           Pull{{"Beyond"}, 1.7f, true}),
                         engine::CaseName());

TEST_F(MiteTest, ItsPlaceCannotBeGrabbedInItsFirstSecond) {
    Mites().Mites().front()->DestroyMite();
    ASSERT_EQ(Mites().SpawnMite(1), 1);
    Mite& fresh = *Mites().Mites().back();
    EXPECT_TRUE(fresh.IsBusy());
    EXPECT_FALSE(fresh.Place()->IsEnable);
    RunFor(1.05);
    EXPECT_FALSE(fresh.IsBusy());
    EXPECT_TRUE(fresh.Place()->IsEnable);
}

TEST_F(MiteTest, APushKnocksOffOnceAndDestroysAfterTheDestroyTime) {
    Mite& mite = Biting();
    int torn = 0, destroyed = 0;
    mite.OnDeTouchEvent.AddListener([&](Mite*) { ++torn; });
    mite.OnDestroyEvent.AddListener([&](Mite*) { ++destroyed; });
    mite.Push({0, 10, 0});
    mite.Push({0, 10, 0});
    EXPECT_EQ(torn, 1);
    RunFor(0.9);
    EXPECT_EQ(destroyed, 0);
    RunFor(0.2);
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(mite.IsDead);
    mite.Push({0, 10, 0});
    mite.DestroyMite();
    EXPECT_EQ(torn, 1);
    EXPECT_EQ(destroyed, 1);
}

// A mite set up again before its old delayed destruction runs is not destroyed by it.
TEST_F(MiteTest, AMiteSetUpAgainOutlivesItsOldDestroyTimer) {
    Mite& mite = Biting();
    GameSceneMiteFruit::MitePosition spot = mite.Position;
    mite.Push({0, 5, 0});
    RunFor(0.5);
    mite.ToPool();
    mite.Init(nullptr, spot, nullptr, {1, 1, 1}, true, 300, 1);
    RunFor(1.0);
    EXPECT_FALSE(mite.IsDead);
    EXPECT_FALSE(mite.IsDeTouched);
}

TEST_F(MiteTest, AReusedMiteKeepsTheSpringOfItsFirstSpawn) {
    Mite& mite = Biting();
    engine::SpringJoint* spring = mite.Spring();
    ASSERT_NE(spring, nullptr);
    const float first = spring->Spring();
    EXPECT_FLOAT_EQ(spring->MaxDistance(), 0.1f);
    mite.Init(nullptr, mite.Position, nullptr, {1, 1, 1}, false, first + 150, 1);
    EXPECT_EQ(mite.Spring(), spring);
    EXPECT_FLOAT_EQ(mite.Spring()->Spring(), first);
}

TEST_F(MiteTest, ATornOffMiteCriesOnceEvenWhenItsPoolSetsItUpAgain) {
    Mite& mite = Biting();
    const engine::AudioSource& sounds = Manager<AudioManager>::Instance()->SoundSource();
    RunFor(3);  // the level's own start sounds are over
    ASSERT_FALSE(sounds.IsPlaying());
    GameSceneMiteFruit::MitePosition spot = mite.Position;
    mite.Init(nullptr, spot, nullptr, {1, 1, 1}, true, 300, 1);  // a second set-up: still one cry
    RunFor(1.1);                                                 // set up again, it bites for a second first
    ASSERT_FALSE(sounds.IsPlaying());
    PullTo(mite, 1.5f);
    ASSERT_TRUE(mite.IsDeTouched);
    EXPECT_TRUE(sounds.IsPlaying()) << "one of its cries";
}

// A burnt mite bursts into white pieces flying apart, which shrink away within half a second.
TEST_F(MiteTest, ABurntMiteBurstsIntoPiecesThatAreGoneInHalfASecond) {
    std::vector<engine::Rigidbody*> pieces;
    MiteParts* parts = BurnToBurst(Biting(), pieces);
    ASSERT_NE(parts, nullptr);
    ASSERT_FALSE(pieces.empty());
    for (const engine::Rigidbody* piece : pieces) {
        EXPECT_GT(piece->Velocity().Magnitude(), 0.5f) << "thrown";
        const auto* render = piece->GetGameObject().GetComponentInChildren<engine::MeshRenderer>();
        if (render && render->SharedMaterial()) {
            EXPECT_EQ(render->SharedMaterial()->color, engine::Color::White());
        }
    }
    const engine::Ref<MiteParts> burst(parts);
    const float size = pieces.front()->GetTransform().LocalScale().x;
    RunFor(0.3);
    ASSERT_TRUE(burst);
    EXPECT_LT(pieces.front()->GetTransform().LocalScale().x, 0.6f * size) << "shrinking";
    RunFor(0.3);
    EXPECT_TRUE(!burst || !burst->GetGameObject().ActiveInHierarchy()) << "gone (parked for the next burst)";
}

// Bursts come from a pool made with the mites: a burst shown again is put back whole before it
// is thrown, and a second mite's burst adds no copy to the scene.
TEST_F(MiteTest, BurstsComeFromAPoolAndAreShownAgainWhole) {
    const size_t copies = engine::World::Current().FindObjectsOfType<MiteParts>(true).size();
    ASSERT_GT(copies, 0u) << "made with the mites";
    std::vector<Mite*> mites = Grabbable();
    ASSERT_GE(mites.size(), 2u);
    std::vector<engine::Rigidbody*> pieces;
    MiteParts* parts = BurnToBurst(*mites[0], pieces);
    ASSERT_NE(parts, nullptr);
    ASSERT_FALSE(pieces.empty());
    engine::Transform& piece = pieces.front()->GetTransform();
    const engine::Vector3 scale = piece.LocalScale();
    RunFor(0.3);
    ASSERT_LT(piece.LocalScale().x, 0.6f * scale.x);

    parts->Init(nullptr);
    EXPECT_GE(piece.LocalScale().x, scale.x) << "grown back";
    world.RunFrame(Frame);
    EXPECT_GT(pieces.front()->Velocity().Magnitude(), 0.5f) << "thrown again";

    ASSERT_GT(FramesToBurnThrough(*mites[1]), 0);
    EXPECT_EQ(engine::World::Current().FindObjectsOfType<MiteParts>(true).size(), copies);
}

// Five to six of burn per second of fire: one step a frame burns through in 1/6 to 1/5 s.
TEST_F(MiteTest, FireBurnsAMiteThroughInASixthToAFifthOfASecond) {
    Mite& mite = Biting();
    const int frames = FramesToBurnThrough(mite);
    EXPECT_GE(frames, 10);
    EXPECT_LE(frames, 12);
    EXPECT_TRUE(mite.IsDeTouched);
    EXPECT_TRUE(mite.IsDying);
}

TEST_F(MiteTest, ABurnShortOfOneFadesAtHalfPerSecondAfterATenthOfASecond) {
    Mite& mite = Biting();
    const engine::Material fire;
    world.RunFrame(Frame);
    mite.FireUp(fire);
    world.RunFrame(Frame);
    mite.FireUp(fire);
    const float burnt = mite.BurnPercent();
    EXPECT_GT(burnt, 2 * 5 * Frame - 1e-4f);
    RunFrames(5);  // within the pause
    EXPECT_FLOAT_EQ(mite.BurnPercent(), burnt);
    RunFrames(60);
    EXPECT_NEAR(mite.BurnPercent(), std::max(0.0f, burnt - 0.5f * (60 - 1) * Frame), 0.02f);
    EXPECT_FALSE(mite.IsDead);
}

}  // namespace
