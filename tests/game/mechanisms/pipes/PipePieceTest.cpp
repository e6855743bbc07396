/*
 * Builds small networks and checks which ends connect, which pieces fill, which open ends suck,
 * how a segment turns and which road points a piece hands out. Pieces are made under an inactive
 * root; Network then adds the system, activates the root and runs frames so that the trigger boxes
 * can meet. Only after that do the tests read connections and fill. The path tests compare the
 * returned lists by point names and also by pointer, because a list may be the road's own or a
 * copy.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/game/mechanisms/pipes/PipeScene.h"
#include "tests/support/CaseName.h"

namespace PipeTest {
namespace {

class PipePieceTest : public PipeScene {
protected:
    // Child 2 is the sensor because End in the scene creates the point, the particle and the
    // sensor in that order. Sucks relies on the same order for child 1, so a new child must go
    // after these three.
    static bool SensorOn(const PipeLink& end) {
        const auto* sensor = const_cast<PipeLink&>(end).GetGameObject().GetTransform().GetChild(2);
        return sensor->GetGameObject().GetComponent<Interaction>()->IsEnable();
    }
};

TEST_F(PipePieceTest, EndsMeetOnlyAfterTheTriggersWakeAndTheSourceFillsWhatItReaches) {
    Pipe* source = Piece({.name = "S", .at = {0, 0, 0}, .source = true});
    Pipe* near = Piece({.name = "A", .at = {2, 0, 0}});
    // A's right end is at x = 3 and B's left end at x = 5, too far apart for boxes 0.4 wide, so B
    // stays cut off from the source.
    Pipe* far = Piece({.name = "B", .at = {6, 0, 0}});
    // No frames run here, so the test can look at the ends before the triggers wake.
    Network(nullptr, nullptr, 0);
    Frame(5);  // the triggers are still off
    EXPECT_EQ(EndOf(*source, 1)->Connected(), nullptr);
    EXPECT_FALSE(near->IsFill());
    Frame(15);
    EXPECT_EQ(EndOf(*source, 1)->Connected(), EndOf(*near, 0));
    EXPECT_EQ(EndOf(*near, 0)->Connected(), EndOf(*source, 1));
    EXPECT_TRUE(source->IsConnected());
    EXPECT_TRUE(near->IsFill());
    EXPECT_FALSE(far->IsFill());
    // Open ends of filled pieces suck; connected ends and unfilled pieces do not.
    EXPECT_TRUE(Sucks(*EndOf(*source, 0)));
    EXPECT_TRUE(SensorOn(*EndOf(*source, 0)));
    EXPECT_FALSE(Sucks(*EndOf(*source, 1)));
    EXPECT_FALSE(SensorOn(*EndOf(*near, 0)));
    EXPECT_TRUE(Sucks(*EndOf(*near, 1)));
    EXPECT_FALSE(Sucks(*EndOf(*far, 0)));
    EXPECT_FALSE(SensorOn(*EndOf(*far, 1)));
}

TEST_F(PipePieceTest, AFilledPieceWhoseEndsAreAllConnectedShowsNoParticles) {
    Piece({.name = "S", .at = {0, 0, 0}, .source = true});
    Pipe* middle = Piece({.name = "A", .at = {2, 0, 0}});
    Piece({.name = "B", .at = {4, 0, 0}});
    Network();
    ASSERT_TRUE(middle->IsFill());
    EXPECT_FALSE(Sucks(*EndOf(*middle, 0)));
    EXPECT_FALSE(Sucks(*EndOf(*middle, 1)));
    EXPECT_FALSE(SensorOn(*EndOf(*middle, 0)));
    EXPECT_FALSE(SensorOn(*EndOf(*middle, 1)));
}

TEST_F(PipePieceTest, AnEndTouchedByTwoKeepsTheFirstAndFallsBackToTheSecond) {
    Pipe* hub = Piece({.name = "H", .at = {0, 0, 0}, .source = true});
    Pipe* first = Piece({.name = "A", .at = {2, 0, 0}});
    Network();
    ASSERT_EQ(EndOf(*hub, 1)->Connected(), EndOf(*first, 0));
    // B's left end lies at (1, 0.1). Its box spans y from -0.1 to 0.3 and the hub's from -0.2 to
    // 0.2, so they overlap while A's end still sits exactly on the hub's.
    Pipe* second = Piece({.name = "B", .at = {2, 0.1f, 0}});
    second->GetGameObject().SetActive(true);
    PipeSystem* system = root->GetComponent<PipeSystem>();
    // The network is already running, so the late piece is handed over by hand.
    system->AddPipe(second);
    Frame(20);
    EXPECT_EQ(EndOf(*hub, 1)->Connected(), EndOf(*first, 0));
    // Both touching ends stay listed though only one is connected; the second is what the hub
    // falls back to.
    EXPECT_EQ(EndOf(*hub, 1)->LinksAround().size(), 2u);
    // This takes A's left end to x = 7, far out of the hub's reach.
    first->GetTransform().SetPosition({8, 0, 0});
    Frame(3);
    EXPECT_EQ(EndOf(*hub, 1)->Connected(), EndOf(*second, 0));
    EXPECT_TRUE(second->IsFill());
    EXPECT_FALSE(first->IsFill());
}

TEST_F(PipePieceTest, AnEndNeverConnectsToAnotherNetwork) {
    Pipe* mine = Piece({.name = "S", .at = {0, 0, 0}, .source = true});
    engine::GameObject* otherRoot = engine::GameObject::Create("Other");
    otherRoot->SetActive(false);
    engine::GameObject* otherContainer = engine::GameObject::Create("OtherContainer", &otherRoot->GetTransform());
    // T's left end lies exactly on S's right end at x = 1, so only the separate networks keep them
    // apart.
    Pipe* theirs = Piece({.name = "T", .at = {2, 0, 0}}, otherContainer);
    // Runs no frames of its own; the next call runs them for both networks.
    Network(otherRoot, otherContainer, 0);
    Network();
    EXPECT_EQ(EndOf(*mine, 1)->Connected(), nullptr);
    EXPECT_EQ(EndOf(*theirs, 0)->Connected(), nullptr);
    EXPECT_FALSE(theirs->IsFill());
}

TEST_F(PipePieceTest, QuickClicksOnATurningSegmentTurnItByOneStep) {
    auto* segment = static_cast<PipeSegment*>(Piece({.name = "G", .at = {0, 0, 0}, .segment = true}));
    Network();
    // The clicks come ten frames apart, while the first turn is still running. If each one
    // counted, the segment would end at 270 degrees instead of 90.
    for (int i = 0; i < 3; ++i) {
        segment->TryDownClick();
        Frame(10);
        EXPECT_TRUE(segment->IsTurning());
    }
    Frame(100);
    EXPECT_FALSE(segment->IsTurning());
    EXPECT_NEAR(segment->GetTransform().LocalEulerAngles().z, 90, 0.01f);
    // Piece puts segments into the Move state, which is why the clicks above worked; a Static one
    // ignores them.
    segment->SetState(Pipe::PipeState::Static);
    segment->TryDownClick();
    EXPECT_FALSE(segment->IsTurning());
}

TEST_F(PipePieceTest, ATurnReconnectsTheNetwork) {
    Piece({.name = "S", .at = {0, 0, 0}, .source = true});
    // A corner lying with its ends at -x and +y of its centre, one unit out.
    Pipe* corner = Piece({.name = "C",
                          .at = {2, 0, 0},
                          .ends = {{"U", {0, 1, 0}}, {"D", {0, -1, 0}}},
                          .roads = {{0, 1, {}}},
                          .segment = true});
    // The ends start at (2, 1) and (2, -1), so neither touches the source's right end at (1, 0). A
    // quarter turn about the centre brings one of them there.
    Network();
    EXPECT_FALSE(corner->IsFill());
    static_cast<PipeSegment*>(corner)->TryDownClick();
    Frame(150);
    EXPECT_NEAR(corner->GetTransform().LocalEulerAngles().z, 90, 0.01f);
    EXPECT_TRUE(corner->IsFill());
}

// Ways through a piece with three ends: L and R joined by a road, U without one.
struct WayCase : engine::NamedCase {
    Vector3 from;
    /// Which neighbour the way leads toward: 'L', 'R' or 'U' (beyond that end), 'S' (this piece).
    char toward;
    /// Names of the points, in order; "null" for a failed lookup.
    std::vector<std::string> points;
    // True when the result must be the road's own list, false when it must be a different one.
    bool shared;
};

class PipeWayTest : public PipeScene, public ::testing::WithParamInterface<WayCase> {};

// A null list gives {"null"} and an empty list gives {}, so a failed lookup and a missing road can
// be told apart.
std::vector<std::string> Names(const SharedPipePoints& points) {
    if (!points) return {"null"};
    std::vector<std::string> names;
    for (const auto& point : *points) names.push_back(point ? point->GetGameObject().Name() : "gone");
    return names;
}

TEST_P(PipeWayTest, GetPathFollowsTheRoadBetweenTheEntryAndTheNeighbour) {
    Pipe* tee = Piece({.name = "T",
                       .at = {0, 0, 0},
                       .ends = {{"L", {-1, 0, 0}}, {"R", {1, 0, 0}}, {"U", {0, 1, 0}}},
                       .roads = {{0, 1, {{0, 0, 0}}}},
                       .source = true});
    Pipe* right = Piece({.name = "A", .at = {2, 0, 0}});
    // Turned by 90 degrees, B's left end points down and lands at (0, 1), on the tee's upper end.
    Pipe* up = Piece({.name = "B", .at = {0, 2, 0}, .angle = 90});
    Pipe* left = Piece({.name = "C", .at = {-2, 0, 0}});
    Network();
    // Without this connection the 'U' case would lack a neighbour, not just a road.
    ASSERT_EQ(EndOf(*tee, 2)->Connected(), EndOf(*up, 0));
    const char toward = GetParam().toward;
    // 'S' falls through to the tee itself, which asks for a way inside the source.
    const Pipe* neighbour = toward == 'R' ? right : toward == 'U' ? up : toward == 'L' ? left : tee;
    const SharedPipePoints way = tee->GetPath(GetParam().from, neighbour);
    EXPECT_EQ(Names(way), GetParam().points);
    if (way) {
        EXPECT_EQ(way.get() == tee->Roads()[0].Points.get(), GetParam().shared);
    }
}

// The road is stored from L to R. Entering at x = -1.2 is nearest to L, so the stored list already
// fits and is shared; entering at 1.2 is nearest to R and needs the opposite order, which must not
// disturb the stored list.
INSTANTIATE_TEST_SUITE_P(
    Ways, PipeWayTest,
    ::testing::Values(
        WayCase{{"FromTheRoadsStartItsOwnList"}, {-1.2f, 0, 0}, 'R', {"TLPoint", "TP10", "TRPoint"}, true},
        WayCase{{"AgainstTheRoadAReversedCopy"}, {1.2f, 0, 0}, 'L', {"TRPoint", "TP10", "TLPoint"}, false},
        WayCase{{"NoRoadTowardTheNeighbourEmpty"}, {-1, 0, 0}, 'U', {}, false},
        WayCase{{"InTheSourceAnyRoadFromTheEntry"}, {-1, 0.1f, 0}, 'S', {"TLPoint", "TP10", "TRPoint"}, true},
        WayCase{{"InTheSourceWithoutARoadFails"}, {0, 1.2f, 0}, 'S', {"null"}, false}),
    engine::CaseName());

TEST_F(PipePieceTest, GetRoadClosesBeginsAtTheNearestEnd) {
    Pipe* tee = Piece({.name = "T",
                       .at = {0, 0, 0},
                       .ends = {{"L", {-1, 0, 0}}, {"R", {1, 0, 0}}, {"U", {0, 1, 0}}},
                       .roads = {{0, 1, {{0, 0, 0}}}}});
    Pipe* bare = Piece({.name = "N", .at = {5, 5, 0}, .ends = {}, .roads = {}});
    Network();
    EXPECT_EQ(Names(tee->GetRoadCloses({-2, 0, 0})), (std::vector<std::string>{"TLPoint", "TP10", "TRPoint"}));
    EXPECT_EQ(tee->GetRoadCloses({-2, 0, 0}).get(), tee->Roads()[0].Points.get());
    EXPECT_EQ(Names(tee->GetRoadCloses({2, 0, 0})), (std::vector<std::string>{"TRPoint", "TP10", "TLPoint"}));
    // The upper end is nearest but has no road, so the list holds just that end's own point.
    EXPECT_EQ(Names(tee->GetRoadCloses({0, 2, 0})), (std::vector<std::string>{"TUPoint"}));
    // A piece without ends gives an empty list, not a null one.
    EXPECT_TRUE(bare->GetRoadCloses({0, 0, 0})->empty());
}

}  // namespace
}  // namespace PipeTest
