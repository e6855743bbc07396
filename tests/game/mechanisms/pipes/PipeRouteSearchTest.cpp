#include "game/mechanisms/pipes/PipeRouteSearch.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <vector>

#include "tests/support/CaseName.h"

namespace {

struct SearchCase : engine::NamedCase {
    std::vector<std::vector<int>> neighbours;
    int source;
    int from;
    std::vector<int> path;
};

class PipeRouteSearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(PipeRouteSearchTest, FindsTheFirstPathDepthFirstAndPrunesItsDetours) {
    PipeRouteRequest request;
    request.Graph.Neighbours = GetParam().neighbours;
    request.Graph.Source = GetParam().source;
    request.From = GetParam().from;
    PipeRouteSearch::Run(request);
    ASSERT_NE(request.Result(), nullptr);
    EXPECT_EQ(*request.Result(), GetParam().path);
}

// Piece i's neighbours in the order of its ends; -1 is an open end.
INSTANTIATE_TEST_SUITE_P(
    Graphs, PipeRouteSearchTest,
    ::testing::Values(
        SearchCase{{"AChain"}, {{-1, 1}, {0, 2}, {1}}, 2, 0, {0, 1, 2}},
        SearchCase{{"ANeighbourThatIsTheSource"}, {{1}, {0}}, 1, 0, {0, 1}},
        SearchCase{{"ADeadEndIsLeftBehind"}, {{1, 3}, {0, -1}, {3}, {0, 2}}, 2, 0, {0, 3, 2}},
        SearchCase{{"ACycleWithoutTheSourceEndsEmpty"}, {{1}, {0, 2}, {1, 3}, {2, 1}, {}}, 4, 0, {}},
        SearchCase{{"ACycleOnTheWayIsLeft"}, {{1}, {2, 0, 3}, {3, 1}, {1, 4, 2}, {3}}, 4, 0, {0, 1, 3, 4}},
        // The longer way through the first end is found first and kept.
        SearchCase{{"TheFirstOfTwoRoutesNotTheShortest"},
                   {{1, 4}, {0, 2}, {1, 3}, {2, 5}, {0, 5}, {3, 4}},
                   5,
                   0,
                   {0, 1, 2, 3, 5}},
        // Piece 0 touches piece 3 as well: the detour through 1 and 2 goes.
        SearchCase{{"ADetourBetweenTouchingPiecesIsPruned"}, {{1, 3}, {0, 2}, {1, 3}, {2, 4, 0}, {3}}, 4, 0, {0, 3, 4}},
        // The source touches the first piece: nothing between them stays, the source does.
        SearchCase{{"PruningNeverDropsTheSource"}, {{1, 3}, {0, 2}, {1, 3}, {2, 0}}, 3, 0, {0, 3}},
        SearchCase{{"NoWayAtAll"}, {{-1}, {-1}}, 1, 0, {}}),
    engine::CaseName());

// The step as first written, one shortcut at a time from the route's end: the pruning must
// leave what it leaves on any network, however it finds the shortcuts.
std::vector<int> PrunedStepByStep(const PipeGraph& graph, std::vector<int> path) {
    int i = static_cast<int>(path.size()) - 1;
    while (i >= 2) {
        int at = i;
        for (int j = i - 2; j >= 0; --j) {
            if (!graph.HasConnection(path[static_cast<size_t>(j)], path[static_cast<size_t>(at)])) continue;
            path.erase(path.begin() + j + 1, path.begin() + at);
            at = j + 1;
        }
        i = at - 1;
    }
    return path;
}

TEST(PipeRouteSearch, PruningLeavesWhatTheStepByStepReadingLeavesOnRandomNetworks) {
    std::mt19937 random(46);
    for (int round = 0; round < 300; ++round) {
        const int pieces = 3 + static_cast<int>(random() % 30);
        PipeGraph graph;
        graph.Neighbours.resize(static_cast<size_t>(pieces));
        std::vector<int> path(static_cast<size_t>(pieces));
        std::iota(path.begin(), path.end(), 0);
        std::shuffle(path.begin(), path.end(), random);
        path.resize(2 + random() % static_cast<unsigned>(pieces - 1));
        // A few ends each, some open, some one-way, as a half-connected network may have.
        for (auto& around : graph.Neighbours)
            for (int end = static_cast<int>(random() % 4); end > 0; --end)
                around.push_back(static_cast<int>(random() % static_cast<unsigned>(pieces + 1)) - 1);
        std::vector<int> pruned = path;
        PipeRouteSearch::Prune(graph, pruned);
        ASSERT_EQ(pruned, PrunedStepByStep(graph, path)) << "round " << round;
    }
}

TEST(PipeRouteSearch, ACancelledSearchStopsAndItsResultIsDropped) {
    PipeRouteRequest request;
    request.Graph.Neighbours = {{1}, {0, 2}, {1}};
    request.Graph.Source = 2;
    request.From = 0;
    request.Cancelled.store(true);
    PipeRouteSearch::Run(request);
    EXPECT_TRUE(request.Done.load());
    EXPECT_EQ(request.Result(), nullptr);
    EXPECT_TRUE(request.Path.empty());
}

TEST(PipeRouteSearch, APendingSearchShowsNoResult) {
    PipeRouteRequest request;
    request.Graph.Neighbours = {{1}, {0}};
    request.Graph.Source = 1;
    request.From = 0;
    EXPECT_EQ(request.Result(), nullptr);
}

}  // namespace
