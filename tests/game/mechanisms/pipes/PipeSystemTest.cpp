// A network of three pieces in a row, the source on the left: S (0, 0), A (2, 0), B (4, 0);
// B's right end at (5, 0) is the only one that sucks. Route searches run when the test says.

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/actors/worm/GameSceneWorm.h"
#include "game/actors/worm/GameSceneWormPart.h"
#include "game/mechanisms/MovePath.h"
#include "game/mechanisms/input/AttacherV2.h"
#include "tests/game/mechanisms/pipes/PipeScene.h"
#include "tests/support/CaseName.h"

namespace PipeTest {
namespace {

// Fixture that queues route searches in `jobs` instead of running them, so a test decides when a
// search ends. Line builds the usual network; FramesUntil and Held let a test wait for a catch and
// tell whose it is.
class PipeSystemTest : public PipeScene {
protected:
    PipeSystemTest() {
        PipeRouteSearch::SetExecutor([this](std::function<void()> job) { jobs.push_back(std::move(job)); });
    }
    // The executor outlives a single test and its lambda holds `this`, so it must be reset before
    // the fixture is gone.
    ~PipeSystemTest() override { PipeRouteSearch::ResetExecutor(); }

    /// The searches asked so far finish.
    void RunSearches() {
        std::vector<std::function<void()>> ready;
        // The queue is emptied first, so a job that asks for another search adds to a fresh list
        // and does not disturb the loop. That new search waits for the next call.
        ready.swap(jobs);
        for (auto& job : ready) job();
    }
    /// Searches finish as soon as they are asked.
    void SearchAtOnce() {
        // Replaces the queueing executor: a job now runs inside the call that hands it over, and
        // `jobs` stays empty.
        PipeRouteSearch::SetExecutor([](std::function<void()> job) { job(); });
    }

    // Adds the system itself instead of calling Network, because the prefab and the move scale
    // must be set before the root is activated.
    PipeSystem* Line(bool useMoveScale = false) {
        source = Piece({.name = "S", .at = {0, 0, 0}, .source = true});
        Piece({.name = "A", .at = {2, 0, 0}});
        open = Piece({.name = "B", .at = {4, 0, 0}});
        engine::GameObject* at = root;
        auto* made = at->AddComponent<PipeSystem>();
        SetField(*made, "_container", &container->GetTransform());
        SetField(*made, "_pipeCatchPrefab", engine::TemplateRef{"Worm/Prefabs/Pipes/PipeCatch"});
        SetField(*made, "_useMoveScale", useMoveScale);
        SetField(*made, "_moveScale", 0.5f);
        at->SetActive(true);
        system = made;
        Frame(20);
        return made;
    }

    /// Frames until `done` holds; -1 when `limit` frames pass first.
    int FramesUntil(const std::function<bool()>& done, int limit = 1000) {
        // At least one frame runs before the first check, so a positive result means that the
        // condition came true within the limit.
        for (int frame = 1; frame <= limit; ++frame) {
            Frame();
            if (done()) return frame;
        }
        return -1;
    }
    // Looks for the place among the carriers, because finished records stay in Catched and its
    // size alone does not show that a box is still riding.
    bool Held(const AttachPlaceV2* place) const {
        for (const auto& record : system->Catched())
            if (record->Attacher() && record->Attacher()->AttachPlace() == place) return true;
        return false;
    }

    std::vector<std::function<void()>> jobs;
    PipeSystem* system = nullptr;
    Pipe* source = nullptr;
    Pipe* open = nullptr;
};

TEST_F(PipeSystemTest, AnOfferBeforeTheSearchEndsIsRefusedAndTakenAtTheNextPoll) {
    Line();
    Cargo box = MakeBox("Box", {5.5f, 0, 0});
    // The end's first poll comes at half a second: it asks for a route and gets none yet.
    ASSERT_GT(FramesUntil([&] { return !system->PathCatches().empty(); }), 0);
    // The small tolerance allows for rounding in the summed frame times.
    EXPECT_GE(engine::Time::GameTime(), 0.5f - 1e-4f);
    EXPECT_TRUE(system->Catched().empty());
    EXPECT_TRUE(box.place->IsEnable);
    RunSearches();
    // The route is ready now, but a finished search catches nothing by itself: the box waits until
    // the end polls again, at about one second.
    Frame(40);
    EXPECT_TRUE(system->Catched().empty());
    const int frames = FramesUntil([&] { return !system->Catched().empty(); }, 20);
    ASSERT_GT(frames, 0);
    EXPECT_NEAR(engine::Time::GameTime(), 1.0f, 0.02f);
    EXPECT_TRUE(Held(box.place));
    EXPECT_FALSE(box.place->IsEnable);  // nothing else takes it on its way
    // The stored request served the catch; no second one was made.
    EXPECT_EQ(system->PathCatches().size(), 1u);
}

TEST_F(PipeSystemTest, AChangeMidSearchCancelsItAndDropsTheRequest) {
    Line();
    MakeBox("Box", {5.5f, 0, 0});
    ASSERT_GT(FramesUntil([&] { return !system->PathCatches().empty(); }), 0);
    // This copy keeps the request alive after Refresh has cleared the list it came from.
    const std::shared_ptr<PipeRouteRequest> request = system->PathCatches()[0].thread;
    ASSERT_NE(request, nullptr);
    system->Refresh();
    EXPECT_TRUE(system->PathCatches().empty());
    EXPECT_TRUE(request->Cancelled.load());
    // The queued job still runs after the cancel. It must report Done, yet leave neither a path
    // nor a result.
    RunSearches();
    EXPECT_TRUE(request->Done.load());
    EXPECT_EQ(request->Result(), nullptr);
    EXPECT_TRUE(request->Path.empty());
}

TEST_F(PipeSystemTest, TheSourceItselfNeedsNoSearch) {
    Line();
    const std::vector<engine::Ref<Pipe>> path = system->GetPath(source);
    ASSERT_EQ(path.size(), 1u);
    EXPECT_EQ(path[0].Get(), source);
    // The source's path is just itself, so nothing was queued.
    EXPECT_TRUE(jobs.empty());
}

TEST_F(PipeSystemTest, TheRouteRunsAlongEveryPieceToTheSourcesFarEnd) {
    Line();
    SearchAtOnce();
    // This sets off the search, which finishes before the call returns, so GetFinalPath has a
    // route to build on.
    system->GetPath(open);
    const std::vector<PipeSystem::PathSegment> route = system->GetFinalPath(open, {5.5f, 0, 0});
    ASSERT_EQ(route.size(), 3u);
    std::vector<std::string> names;
    for (const auto& leg : route)
        for (const auto& point : *leg.Path) names.push_back(point->GetGameObject().Name());
    // The roads are stored from left to right, but the ride goes from B's right end toward the
    // source, so each piece gives its points in reverse: BR, BP10, BL, then A and S likewise.
    EXPECT_EQ(names, (std::vector<std::string>{"BRPoint", "BP10", "BLPoint", "ARPoint", "AP10", "ALPoint", "SRPoint",
                                               "SP10", "SLPoint"}));
}

TEST_F(PipeSystemTest, CarriersComeFromAPoolOfTenAndMoreAreMadeOnDemand) {
    Line();
    SearchAtOnce();
    ASSERT_NE(system->AttachPool(), nullptr);
    EXPECT_EQ(system->AttachPool()->PoolSize(), PipeSystem::PoolSize);
    std::vector<Cargo> boxes;
    for (int i = 0; i < 12; ++i) {
        // Twelve boxes stand 0.02 apart, from x = 5.4 to 5.62, all within reach of B's right end.
        // They overlap, so they are made kinematic to keep them from pushing each other away.
        boxes.push_back(MakeBox("Box" + std::to_string(i), {5.4f + 0.02f * static_cast<float>(i), 0, 0}));
        boxes.back().body->SetIsKinematic(true);
    }
    ASSERT_GT(FramesUntil([&] { return system->Catched().size() == boxes.size(); }, 60), 0);
    // The ten ready carriers are used up and two more had to be made.
    EXPECT_EQ(system->AttachPool()->PoolSize(), 0);
    ASSERT_GT(FramesUntil([&] {
                  for (const auto& record : system->Catched())
                      if (!record->IsDestroyed()) return false;
                  return true;
              }),
              0);
    // The two extra carriers go back to the pool as well, so it ends larger than it began.
    EXPECT_EQ(system->AttachPool()->PoolSize(), 12);
    // The boxes were let go at the source's far left end, x = -1, not where they entered.
    for (const Cargo& box : boxes) EXPECT_LT(box.object->GetTransform().Position().x, -0.9f);
}

struct ArrivalCase : engine::NamedCase {
    bool useMoveScale;
    /// The box's x velocity right after the push.
    float velocity;
};

class PipeArrivalTest : public PipeSystemTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(PipeArrivalTest, AtTheSourceTheEndIsRaisedTwiceAndThePushAppliedTwice) {
    Line(GetParam().useMoveScale);
    SearchAtOnce();
    Cargo box = MakeBox("Box", {5.5f, 0, 0});
    int ends = 0;
    system->OnEndMoveObjectEvent.AddListener([&](PipeSystem::Attach*) { ++ends; });
    ASSERT_GT(FramesUntil([&] { return ends > 0; }), 0);
    // Both calls fall within one frame, so the count is already two when the wait ends.
    EXPECT_EQ(ends, 2);
    // Arrival gives the place back for use, unlike a source switched off midway.
    EXPECT_TRUE(box.place->IsEnable);
    Frame();  // the push lands in the next step
    // Two plain pushes add up, -0.02 each, to -0.04. Setting the velocity twice leaves the same -2
    // as setting it once.
    EXPECT_NEAR(box.body->Velocity().x, GetParam().velocity, 0.005f);
    EXPECT_NEAR(box.body->Velocity().y, 0, 0.005f);
}

// A plain push adds a force of speed x multiplier (2) twice, one step of it each; a scaling
// push sets the velocity.
INSTANTIATE_TEST_SUITE_P(Pushes, PipeArrivalTest,
                         ::testing::Values(ArrivalCase{{"APlainPushAddsAForce"}, false, -0.04f},
                                           ArrivalCase{{"AScalingPushSetsTheVelocity"}, true, -2.0f}),
                         engine::CaseName());

TEST_F(PipeSystemTest, SwitchingTheSourceOffDropsTheBoxesAndLeavesTheirPlacesDisabled) {
    Line();
    SearchAtOnce();
    Cargo box = MakeBox("Box", {5.5f, 0, 0});
    int ends = 0;
    system->OnEndMoveObjectEvent.AddListener([&](PipeSystem::Attach*) { ++ends; });
    ASSERT_GT(FramesUntil([&] { return Held(box.place); }), 0);
    // Long enough for the box to be under way, too short for it to arrive.
    Frame(50);
    // The effects are checked without running a frame: the call itself drops the box, ends its
    // record and empties the pieces. The record stays in the list, marked as destroyed.
    source->SetEnableSource(false);
    EXPECT_FALSE(Held(box.place));
    EXPECT_TRUE(system->Catched()[0]->IsDestroyed());
    // One end event here, against two for a box that arrives.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(box.place->IsEnable);
    EXPECT_FALSE(system->IsActivate());
    EXPECT_FALSE(open->IsFill());
}

/// The network's flow events, as a scene binds them.
struct FlowEvents {
    // Both pointers lead into the system's own fields, so they hold only as long as the system
    // does.
    engine::CallbackList<>* Start = nullptr;
    engine::CallbackList<>* End = nullptr;
    template <class F>
    void operator()(const char* name, F& field) {
        // The visitor is called with fields of many types; without this compile-time test, taking
        // the address of another type would not compile.
        if constexpr (std::is_same_v<F, engine::CallbackList<>>) {
            if (std::string_view(name) == "_onStartFlow") Start = &field;
            if (std::string_view(name) == "_onEndFlow") End = &field;
        }
    }
};

// The flow starts with the first working look at the network and ends and starts again with
// its source; a network short of its minimum of sources catches nothing.
TEST_F(PipeSystemTest, ItFlowsWithItsSourceAndCatchesOnlyWithEnoughSources) {
    source = Piece({.name = "S", .at = {0, 0, 0}, .source = true});
    Piece({.name = "A", .at = {2, 0, 0}});
    open = Piece({.name = "B", .at = {4, 0, 0}});
    system = root->AddComponent<PipeSystem>();
    SetField(*system, "_container", &container->GetTransform());
    SetField(*system, "_pipeCatchPrefab", engine::TemplateRef{"Worm/Prefabs/Pipes/PipeCatch"});
    // One more source than the network has, so it must stay idle at first.
    SetField(*system, "_minimumSource", 2.0f);
    FlowEvents flow;
    // The listeners are added before the root is activated, so that even the first start of the
    // flow is heard.
    system->Fields(flow);
    ASSERT_TRUE(flow.Start && flow.End);
    std::vector<std::string> heard;
    flow.Start->AddListener([&] { heard.push_back("start"); });
    flow.End->AddListener([&] { heard.push_back("end"); });
    SearchAtOnce();
    root->SetActive(true);
    Frame(20);
    EXPECT_FALSE(system->IsActivate()) << "one source of the two it needs";
    Cargo box = MakeBox("Box", {5.5f, 0, 0});
    Frame(100);
    EXPECT_TRUE(system->Catched().empty());
    // The limit is lowered while the system runs, and the waiting box is then taken, so the value
    // counts at later looks too.
    SetField(*system, "_minimumSource", 1.0f);
    EXPECT_GT(FramesUntil([&] { return Held(box.place); }), 0) << "caught once the network has enough";
    // Drops what was heard while starting up; only the switching below counts. Those events are
    // raised inside SetEnableSource, with no frame between.
    heard.clear();
    source->SetEnableSource(false);
    EXPECT_EQ(heard, std::vector<std::string>{"end"});
    EXPECT_TRUE(system->Catched().front()->IsDestroyed()) << "the box drops";
    source->SetEnableSource(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"end", "start"}));
}

TEST_F(PipeSystemTest, AnObjectMarkedToBeIgnoredIsNeverCaught) {
    Line();
    SearchAtOnce();
    Cargo box = MakeBox("Box", {5.5f, 0, 0});
    PipeSystem::AddCustomBehaviourToObject<PipeSystem::PipeIgnore>(box.object);
    // Marking an object that is already marked must leave it ignored just the same.
    PipeSystem::AddCustomBehaviourToObject<PipeSystem::PipeIgnore>(box.object);
    EXPECT_TRUE(PipeSystem::IsCustomBehaviourInObject<PipeSystem::PipeIgnore>(box.object));
    // Long enough for several polls, so the box is passed over repeatedly and not merely waiting
    // for its first.
    Frame(200);
    EXPECT_TRUE(system->Catched().empty());
}

TEST_F(PipeSystemTest, OfTwoSourcesTheLaterOneLeadsAndKeepsLeading) {
    Pipe* first = Piece({.name = "S1", .at = {0, 0, 0}, .source = true});
    // S1's right end is at x = 1 and S2's left end at x = 5, so the sources do not touch and share
    // only the network.
    Pipe* second = Piece({.name = "S2", .at = {6, 0, 0}, .source = true});
    system = Network();
    EXPECT_EQ(system->Source(), second);
    EXPECT_EQ(system->SourceCount(), 2);
    // Switching the first source off and on does not win it the lead; it takes over only when the
    // second goes off.
    first->SetEnableSource(false);
    first->SetEnableSource(true);
    EXPECT_EQ(system->Source(), second);
    second->SetEnableSource(false);
    EXPECT_EQ(system->Source(), first);
    // The running network has added "_1" to the name the piece was built with, so a search by the
    // old name no longer matches.
    EXPECT_EQ(second->GetGameObject().Name(), "S2_1");
}

// The search on its own thread, as the game runs it: the main thread never waits for it, and a
// later poll takes what it found.
TEST_F(PipeSystemTest, OnItsOwnThreadTheSearchIsTakenUpByALaterPoll) {
    // Undoes the fixture's queueing, so the search runs on a real worker thread.
    PipeRouteSearch::ResetExecutor();
    Line();
    Cargo box = MakeBox("Box", {5.5f, 0, 0});
    bool caught = false;
    for (int frame = 0; frame < 1000 && !caught; ++frame) {
        Frame();
        caught = Held(box.place);
        // Test frames pass much faster than game time, so without this pause all of them could be
        // over before the worker gets its turn.
        if (!system->PathCatches().empty() && !caught) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(caught);
}

TEST_F(PipeSystemTest, ANetworkGoneMidSearchLeavesTheWorkerItsRequest) {
    PipeRouteSearch::ResetExecutor();
    Line();
    MakeBox("Box", {5.5f, 0, 0});
    ASSERT_GT(FramesUntil([&] { return !system->PathCatches().empty(); }), 0);
    // The test's own share of the request, needed because the list goes with the network.
    const std::shared_ptr<PipeRouteRequest> request = system->PathCatches()[0].thread;
    engine::DestroyImmediate(root);
    EXPECT_TRUE(request->Cancelled.load());
    while (!request->Done.load(std::memory_order_acquire)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Holds whether the worker finished before the cancel or after it: a cancelled request shows
    // no result either way.
    EXPECT_EQ(request->Result(), nullptr);
}

/// A worm whose outer part hangs in front of B's open end.
class PipeWormTest : public PipeSystemTest {
protected:
    void SetUp() override {
        worm = engine::Instantiate("Worm/Prefabs/Worms/GameSceneWormCatchable")->GetComponent<GameSceneWorm>();
        worm->GetTransform().SetPosition({5.6f, 0.5f, 0});
        Frame(2);
        const Vector3 outer = worm->Parts()[0]->GetTransform().Position();
        // Moves the network to the worm, not the worm to the network. B's right end is at x = 5 in
        // the container, so it comes to lie 0.45 to the left of the worm's outer part.
        container->GetTransform().SetPosition(outer - Vector3{5.45f, 0, 0});
        SearchAtOnce();
    }
    GameSceneWorm* worm = nullptr;
};

TEST_F(PipeWormTest, AWormIsTakenWholePartAfterPartAndFreedWhenItsLastPartSetsOff) {
    Line();
    ASSERT_GT(FramesUntil([&] { return !system->Catched().empty(); }, 100), 0);
    EXPECT_TRUE(worm->IsLockControl());
    const size_t parts = worm->Parts().size();
    // All parts get their record at once, though they set off one after another.
    ASSERT_EQ(system->Catched().size(), parts);
    EXPECT_FALSE(worm->IsDetached());
    const float caught = engine::Time::GameTime();
    ASSERT_GT(FramesUntil([&] { return worm->IsDetached(); }, 300), 0);
    // The first part leaves without waiting, so four parts, for example, would take three delays
    // until the last one sets off and frees the worm.
    EXPECT_NEAR(engine::Time::GameTime() - caught, PipeSystem::WormPartDelay * static_cast<float>(parts - 1), 0.03f);
    for (const auto& record : system->Catched()) {
        EXPECT_FLOAT_EQ(record->Mover()->CurrentSpeed(), record->Speed());
        EXPECT_TRUE(record->Passenger<GameSceneWormPart>()->Rigid()->IsKinematic());
    }
}

TEST_F(PipeWormTest, APartThatCannotBeHeldEndsTheCatchAndTheLastHeldPartFreesTheWorm) {
    Line();
    // Without an attach point the second part cannot be held, and the catch stops there.
    SetField(*worm->Parts()[1]->AttachPlace(), "_attachPoint", engine::Ref<engine::Transform>());
    engine::LogCapture errors;
    ASSERT_GT(FramesUntil([&] { return !system->Catched().empty(); }, 100), 0);
    EXPECT_EQ(system->Catched().size(), 1u);
    EXPECT_EQ(errors.Count(engine::LogLevel::Error, "can't attach"), 1);
    // Only the first part is held, so it is also the last to set off: zero delays, and the worm is
    // free almost at once.
    EXPECT_GT(FramesUntil([&] { return worm->IsDetached(); }, 5), 0);
}

TEST_F(PipeWormTest, SwitchingOffAfterACarrierWasReusedLeavesTheWormInThePipe) {
    Line();
    // One idle carrier only, so that the worm's first part takes the one the box rode.
    while (system->AttachPool()->PoolSize() > 1) system->AttachPool()->FromPool<AttacherV2>();
    // The marks keep the worm out of the pipe until the box has finished its ride; the pointers
    // are kept to remove them later.
    std::vector<PipeSystem::PipeIgnore*> waits;
    for (const auto& part : worm->Parts())
        waits.push_back(PipeSystem::AddCustomBehaviourToObject<PipeSystem::PipeIgnore>(&part->GetGameObject()));
    // Placed 1.5 to the side of the open end and 3 below it, out of the sensor's reach, so only
    // the direct Catch call takes it.
    Cargo box = MakeBox("Box", open->GetTransform().Position() + Vector3{1.5f, -3, 0});
    box.body->SetIsKinematic(true);
    system->Catch(open, box.place);
    ASSERT_TRUE(Held(box.place));
    AttacherV2* reused = system->Catched()[0]->Attacher();
    ASSERT_GT(FramesUntil([&] { return system->Catched()[0]->IsDestroyed(); }), 0);
    for (PipeSystem::PipeIgnore* wait : waits) engine::DestroyImmediate(wait);
    ASSERT_GT(FramesUntil([&] { return system->Catched().size() > 1; }, 100), 0);
    // Confirms the setup: the box's finished record and the worm's first record now point to the
    // same carrier.
    ASSERT_EQ(system->Catched()[1]->Attacher(), reused);
    source->SetEnableSource(false);
    // Starts at 1 because record 0 belongs to the box and was destroyed before the switch.
    for (size_t i = 1; i < system->Catched().size(); ++i) {
        EXPECT_FALSE(system->Catched()[i]->IsDestroyed()) << i;
        EXPECT_NE(system->Catched()[i]->Attacher()->AttachPlace(), nullptr) << i;
    }
    EXPECT_EQ(reused->AttachPlace(), worm->Parts()[0]->AttachPlace());
}

}  // namespace
}  // namespace PipeTest
