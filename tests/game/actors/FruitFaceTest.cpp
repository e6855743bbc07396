// The fruit's face by how far its worms are out.

#include "game/actors/FruitFace.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/app/GameApp.h"
#include "tests/support/GameEnvironment.h"

namespace {

// The fixture holds one object with an animator and the face that drives it. Tests hand over a
// face list through Faces, then compare the animator's state with what the percent calls or Play
// should have chosen.
class FruitFaceTest : public ::testing::Test {
protected:
    FruitFaceTest() {
        SetUpGameWorld(world);
        engine::GameObject* object = engine::GameObject::Create("Face");
        animator = object->AddComponent<engine::Animator>();
        animator->SetController("Worm/Animations/FruitFace");
        face = object->AddComponent<FruitFace>();
    }
    // Call this once, before any other frame: the constructor runs none, so the list is already in
    // place when the first frame sorts it.
    void Faces(std::vector<FruitFace::FaceDistancePercent> faces) {
        face->Faces = std::move(faces);
        world.RunFrame(0.01f);  // the first frame sorts them
    }
    const std::string& State() const { return animator->CurrentStateName(); }

    // Declared ahead of the world, so it is constructed first and destroyed last.
    engine::GameEnvironment environment;
    engine::World world;
    engine::Animator* animator = nullptr;
    FruitFace* face = nullptr;
};

TEST_F(FruitFaceTest, TheHighestReachedPercentChoosesAndBelowTheLowestNothingChanges) {
    // Listed highest first, so the result cannot lean on ascending input. 0.3 reaches only 0.2 and
    // gives worried; 0.7 reaches both entries, and the higher one, 0.6, wins.
    Faces({{0.6f, "relief", ""}, {0.2f, "worried", ""}});
    const std::string before = State();
    face->SetDeTouchedPercent(0.1f, true);
    EXPECT_EQ(State(), before);
    face->SetDeTouchedPercent(0.3f, true);
    EXPECT_EQ(State(), "worried");
    face->SetDeTouchedPercent(0.7f, true);
    EXPECT_EQ(State(), "relief");
    EXPECT_TRUE(face->Playing().empty());  // only Play writes the state last played
}

TEST_F(FruitFaceTest, AFreshChangeHoldsTheFaceForASecondUnlessForced) {
    Faces({{0.2f, "worried", ""}, {0.6f, "relief", ""}});
    // Goes through unforced although only 0.01 s has run: the hold counts from a change of face,
    // not from the start.
    face->SetDeTouchedPercent(0.3f, false);
    EXPECT_EQ(State(), "worried");
    face->SetDeTouchedPercent(0.7f, false);
    EXPECT_EQ(State(), "worried");
    // 101 frames of 0.01 s make 1.01 s, just past the hold. The refused percent is then sent
    // again, so the test does not depend on it being remembered.
    for (int i = 0; i < 101; ++i) world.RunFrame(0.01f);
    face->SetDeTouchedPercent(0.7f, false);
    EXPECT_EQ(State(), "relief");
}

TEST_F(FruitFaceTest, OfTwoEntriesOfOnePercentTheOnePlayingStays) {
    Faces({{0.5f, "worried", ""}, {0.5f, "relief", ""}});
    // Each of the two gets its turn as the playing one, so a rule that favours the first or last
    // entry fails one round. The repeats catch a choice that flips between equals.
    for (const char* playing : {"worried", "relief"}) {
        face->Play(playing);
        for (int i = 0; i < 10; ++i) {
            face->SetDeTouchedPercent(0.8f, true);
            EXPECT_EQ(State(), playing);
        }
    }
}

TEST_F(FruitFaceTest, AnEntryNeedingAnotherFaceFirstCountsOnlyAfterIt) {
    Faces({{0.2f, "worried", ""}, {0.5f, "relief", "worried"}});
    face->SetDeTouchedPercent(0.8f, true);
    EXPECT_EQ(State(), "worried");  // nothing played through Play yet
    // The animator already shows worried, but a percent call put it there and left Playing()
    // empty. Only Play meets the condition of the relief entry.
    face->Play("worried");
    face->SetDeTouchedPercent(0.8f, true);
    EXPECT_EQ(State(), "relief");
}

TEST_F(FruitFaceTest, ADetachedFruitPlaysAnEntryOfPercentOne) {
    Faces({{0.2f, "worried", ""}, {1.0f, "relief", ""}});
    face->SetDeTouched(true);
    EXPECT_EQ(State(), "relief");
    // Unlike a percent call, detaching also records the state as last played.
    EXPECT_EQ(face->Playing(), "relief");
}

TEST_F(FruitFaceTest, AHundredThousandAndOneFacesOfOnePercentChooseInOnePass) {
    // Without grouping, each entry would look through every other: 10^10 comparisons.
    std::vector<FruitFace::FaceDistancePercent> faces(100'001, {0.5f, "worried", ""});
    // Neither first nor last in the group, so picking either end would give worried.
    faces[77'777].Animation = "relief";
    Faces(std::move(faces));
    face->Play("relief");
    face->SetDeTouchedPercent(0.6f, true);
    EXPECT_EQ(State(), "relief");  // the one playing stays, however many share its percent
}

}  // namespace
