// What rides a network and how it sounds: the worm's ride marks its parts, the network's view
// plays its start once each time it starts working and loops while it works.

#include <gtest/gtest.h>
#include <string>

#include "engine/assets/Template.h"
#include "game/actors/worm/GameSceneWorm.h"
#include "game/actors/worm/GameSceneWormPart.h"
#include "game/actors/worm/PipeWormBehaviour.h"
#include "game/core/audio/AudioManager.h"
#include "game/mechanisms/pipes/PipeSystemView.h"
#include "tests/game/mechanisms/pipes/PipeScene.h"

namespace PipeTest {
namespace {

// Sets up a short network on which each test mounts its own listener, a view or a worm's ride,
// before activating root.
class PipePassengerTest : public PipeScene {
protected:
    PipePassengerTest() {
        // Runs each route search inside the call that asks for it, so results do not depend on
        // thread timing.
        PipeRouteSearch::SetExecutor([](std::function<void()> job) { job(); });
    }
    // The executor is static and would otherwise stay in place for the tests that follow.
    ~PipePassengerTest() override { PipeRouteSearch::ResetExecutor(); }

    /// S (0, 0) the source, B (2, 0) with its open end at (3, 0).
    PipeSystem* Line() {
        source = Piece({.name = "S", .at = {0, 0, 0}, .source = true});
        Piece({.name = "B", .at = {2, 0, 0}});
        // Its fields are filled in after it is added, so root is to be activated once Line() has
        // returned.
        auto* made = root->AddComponent<PipeSystem>();
        SetField(*made, "_container", &container->GetTransform());
        SetField(*made, "_pipeCatchPrefab", engine::TemplateRef{"Worm/Prefabs/Pipes/PipeCatch"});
        return made;
    }

    Pipe* source = nullptr;
};

TEST_F(PipePassengerTest, TheViewStartsOnceEachTimeTheNetworkWorksAndLoopsWhileItDoes) {
    PipeSystem* system = Line();
    auto* view = InputTest::AddConfigured<PipeSystemView>(root, [&](PipeSystemView& v) {
        SetField(v, "_pipeSystem", system);
        SetField(v, "_startPipeClip", std::string("pipe_start"));
        SetField(v, "_loopPipeClip", std::string("pipe_loop"));
    });
    root->SetActive(true);
    Frame(2);
    ASSERT_TRUE(system->IsActivate());
    EXPECT_FALSE(view->IsOff());
    ASSERT_TRUE(view->LoopTrack());
    EXPECT_EQ(view->LoopTrack()->Id, "pipe_loop");
    // Keeps hold of the first track, so it can still be asked about its end after the view has let
    // go of it.
    const AudioManager::Track first = view->LoopTrack();
    Frame(30);
    // The same track after 30 frames means that the loop is not started over while the network
    // works.
    EXPECT_EQ(view->LoopTrack(), first);
    source->SetEnableSource(false);
    Frame();
    EXPECT_TRUE(view->IsOff());
    EXPECT_FALSE(view->LoopTrack());
    EXPECT_TRUE(first->IsDestroyed());
    source->SetEnableSource(true);
    Frame();
    EXPECT_FALSE(view->IsOff());
    ASSERT_TRUE(view->LoopTrack());
    // Working again brings a new track; the destroyed one is not reused.
    EXPECT_NE(view->LoopTrack(), first);
}

TEST_F(PipePassengerTest, AWormsRidePlaysTheVacuumAndItsPartsAreNeverCaughtAgain) {
    GameSceneWorm* worm =
        engine::Instantiate("Worm/Prefabs/Worms/GameSceneWormCatchable")->GetComponent<GameSceneWorm>();
    worm->GetTransform().SetPosition({5.6f, 0.5f, 0});
    Frame(2);
    // B's open end lies at x = 3 in the container, so an offset of 3.45 puts the worm's first part
    // 0.45 in front of it. The part's position is read after two frames have run, not worked out
    // from the worm's.
    container->GetTransform().SetPosition(worm->Parts()[0]->GetTransform().Position() - Vector3{3.45f, 0, 0});
    PipeSystem* system = Line();
    auto* rides = InputTest::AddConfigured<PipeWormBehaviour>(
        root, [&](PipeWormBehaviour& b) { SetField(b, "_pipeSystem", system); });
    root->SetActive(true);
    int frame = 0;
    // Bounded, so a worm that is never caught fails the check below instead of hanging the test.
    for (; frame < 200 && !rides->IsStarted(); ++frame) Frame();
    ASSERT_TRUE(rides->IsStarted());
    ASSERT_TRUE(rides->GetTrack());
    EXPECT_EQ(rides->GetTrack()->Id, "vacuum_cycle_l");
    Frame(110);  // a second after the start the loop plays
    EXPECT_TRUE(rides->GetTrack()->IsPlaying());
    int ends = 0;
    system->OnEndMoveObjectEvent.AddListener([&](PipeSystem::Attach*) { ++ends; });
    for (frame = 0; frame < 2000 && ends == 0; ++frame) Frame();
    ASSERT_GT(ends, 0);
    // The wait above stops at the first ride to end; this gives the other parts time to finish
    // theirs.
    Frame(400);
    for (const auto& record : system->Catched()) {
        // A record is destroyed once its ride is over, so parts still on their way are passed
        // over. The record can still name its passenger, whose object must carry the mark.
        if (!record->IsDestroyed()) continue;
        EXPECT_TRUE(PipeSystem::IsCustomBehaviourInObject<PipeSystem::PipeIgnore>(
            &record->Passenger<GameSceneWormPart>()->GetGameObject()));
    }
    EXPECT_TRUE(worm->IsDetached());
}

}  // namespace
}  // namespace PipeTest
