// The smoother, the tube's cross-section and mesh, the end caps and the outline's worker.

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/render/LineRenderer.h"
#include "game/actors/worm/GameSceneWormHead.h"
#include "game/actors/worm/GameSceneWormLineRender.h"
#include "game/actors/worm/GameSceneWormMeshRenderer.h"
#include "game/actors/worm/GameSceneWormTail.h"
#include "game/actors/worm/LineSmoother.h"
#include "game/actors/worm/RopeSection.h"
#include "game/actors/worm/WormCableAligmentToSegment.h"
#include "tests/game/actors/worm/WormScene.h"

namespace {

using engine::Vector3;
using WormTest::WormScene;

struct SmoothCase {
    int Points;
    int Resolution;
};

class SmoothList : public ::testing::TestWithParam<SmoothCase> {};

// The list is smoothed through a copy because SmoothList changes the list it is given; `points`
// keeps the original ends for the comparison at the bottom.
TEST_P(SmoothList, GivesEverySpanItsResolutionPlusOnePointsAndNoNaN) {
    std::vector<Vector3> points;
    for (int i = 0; i < GetParam().Points; ++i) points.push_back({std::sin(i * 0.7f), -0.5f * i, 0});
    std::vector<Vector3> copy = points;
    const std::vector<Vector3> smoothed = LineSmoother::SmoothList(copy, GetParam().Resolution);
    // Each of the Points - 1 spans yields Resolution + 1 points, so 10 points at resolution 4 give
    // 9 * 5 = 45. A negative resolution must give an empty list.
    const int expected = GetParam().Resolution < 0 ? 0 : (GetParam().Points - 1) * (GetParam().Resolution + 1);
    ASSERT_EQ(static_cast<int>(smoothed.size()), expected);
    for (const Vector3& p : smoothed) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_EQ(copy.size(), points.size() + 2);  // the mirrored ends are appended to the given list
    // The negative case ends here, since front() and back() must not be called on an empty vector.
    // Its input list has still grown, from 5 points to 7.
    if (expected == 0) return;
    EXPECT_NEAR((smoothed.front() - points.front()).Magnitude(), 0, 1e-5);
    EXPECT_NEAR((smoothed.back() - points.back()).Magnitude(), 0, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Worm, SmoothList,
                         ::testing::Values(SmoothCase{2, 15}, SmoothCase{3, 1}, SmoothCase{10, 4}, SmoothCase{20, 15},
                                           SmoothCase{5, -1}),
                         [](const auto& tested) {
                             // GoogleTest allows only letters, digits and underscores in a case
                             // name, so the minus sign of -1 has to be put into words.
                             return std::to_string(tested.param.Points) + "Points" +
                                    (tested.param.Resolution < 0
                                         ? std::string("NegativeResolution")
                                         : "Resolution" + std::to_string(tested.param.Resolution));
                         });

TEST(SmoothList, TwoPointsAtResolution15RunEvenlyFromTheFirstToTheSecond) {
    std::vector<Vector3> points{{0, 0, 0}, {0, -1, 0}};
    const auto smoothed = LineSmoother::SmoothList(points, 15);
    ASSERT_EQ(smoothed.size(), 16u);
    // Sixteen points make 15 equal steps of 1/15, both ends included: point 3 lies at -0.2 and
    // point 15 at -1.
    for (size_t i = 0; i < smoothed.size(); ++i) EXPECT_NEAR(smoothed[i].y, -static_cast<float>(i) / 15, 1e-5);
}

TEST(RopeSection, ACirclePresetOfEightClosesTheRingOnItsFirstPoint) {
    RopeSection section;
    section.CirclePreset(8);
    // Eight segments need nine vertices, because the first one is repeated at the end. That is why
    // Segments() is one less than the vertex count.
    ASSERT_EQ(section.vertices.size(), 9u);
    EXPECT_EQ(section.Segments(), 8);
    for (const auto* p : {&section.vertices.front(), &section.vertices.back()}) {
        EXPECT_NEAR(p->x, 1, 1e-6);
        EXPECT_NEAR(p->y, 0, 1e-6);
    }
    RopeSection empty;
    // A section that has no vertices when it is loaded ends up with eight segments.
    empty.OnLoaded();
    EXPECT_EQ(empty.Segments(), 8);
}

TEST(WormCableAligmentToSegment, AimsAtTheRoundedPointOfTheLine) {
    EXPECT_EQ(WormCableAligmentToSegment::PointIndex(0.5f, 15), 8);  // 7.5 to the even 8
    // 1.0 * 15 would be 15, one past the end of a 15-point line, so the index stops at 14.
    EXPECT_EQ(WormCableAligmentToSegment::PointIndex(1.0f, 15), 14);
    EXPECT_EQ(WormCableAligmentToSegment::PointIndex(0.0f, 15), 0);
}

class WormMesh : public WormScene {
protected:
    GameSceneWormMeshRenderer* Renderer(GameSceneWorm& worm) {
        return worm.GetGameObject().GetComponent<GameSceneWormMeshRenderer>();
    }
};

TEST_F(WormMesh, TheTubeHasARingPerSmoothedPointAndTheCapsSitOnTheEnds) {
    GameSceneWorm* worm = MakeWorm({0, 2, 0});
    // The worm builds itself at the first frame, so the mesh and the caps can only be looked at
    // after stepping.
    Step(2);
    GameSceneWormMeshRenderer* tube = Renderer(*worm);
    const engine::Mesh* mesh = tube->GetMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->Name, "cable");
    // 2 segments, resolution 4: 5 points, rings of 9 vertices, 8 quads between neighbours.
    EXPECT_EQ(mesh->VertexCount(), 5 * 9);
    // Six indices make the two triangles of a quad: 4 gaps between 5 rings, times 8 quads, times 6
    // is 192.
    EXPECT_EQ(mesh->Triangles().size(), 4u * 8 * 6);
    ASSERT_EQ(tube->CurrentCords().size(), 2u);
    EXPECT_NEAR((worm->Head()->GetTransform().Position() - tube->CurrentCords()[0]).Magnitude(), 0, 1e-5);
    EXPECT_NEAR((worm->Tail()->GetTransform().Position() - tube->CurrentCords()[1]).Magnitude(), 0, 1e-5);
    for (const Vector3& v : mesh->Vertices()) ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
}

TEST_F(WormMesh, ADestroyedSegmentLeavesTheMeshEmptyAndTheCapsInPlace) {
    GameSceneWorm* worm = MakeWorm();
    Step(2);
    const Vector3 head = worm->Head()->GetTransform().Position();
    engine::DestroyImmediate(&worm->Parts()[1]->GetGameObject());
    // The rebuild is called directly, with no frame in between, so physics has no chance to move
    // the head before its position is compared.
    Renderer(*worm)->Rebuild();
    EXPECT_EQ(Renderer(*worm)->GetMesh()->VertexCount(), 0);
    EXPECT_NEAR((worm->Head()->GetTransform().Position() - head).Magnitude(), 0, 1e-6);
}

class WormOutline : public WormScene {
protected:
    GameSceneWormLineRender* Outline(GameSceneWorm& worm) {
        return worm.GetGameObject().GetComponentInChildren<GameSceneWormLineRender>(true);
    }
    /// Frames until the worker's first result is on the line; -1 after `limit` frames.
    int FramesToFirstLine(GameSceneWormLineRender& outline, int limit) {
        const auto* line = outline.GetGameObject().GetComponent<engine::LineRenderer>();
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (line->PositionCount() > 0) return frame;
            // Frames advance only the simulated time, while the worker needs real time. The pause
            // gives it some: at a limit of 2000 frames, at least 4 s before the wait is given up
            // with -1.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return -1;
    }
};

TEST_F(WormOutline, TheHighlightStartsTheWorkerWhoseSmoothedLineArrivesLater) {
    GameSceneWorm* worm = MakeWorm();
    Step();
    GameSceneWormLineRender* outline = Outline(*worm);
    ASSERT_NE(outline, nullptr);
    EXPECT_FALSE(outline->HasWorker());
    worm->Parts()[0]->HightLightOn();
    EXPECT_TRUE(outline->HasWorker());
    EXPECT_GT(FramesToFirstLine(*outline, 2000), 1);  // nothing before the first result
    const auto* line = outline->GetGameObject().GetComponent<engine::LineRenderer>();
    // One span at resolution 15 gives 1 * (15 + 1) = 16 points.
    EXPECT_EQ(line->PositionCount(), 16);  // 2 segments at resolution 15
    EXPECT_NEAR(line->StartWidth, worm->Width() + 0.1f, 1e-6);
    // The worker must be gone as soon as the highlight is off, without another frame.
    worm->Parts()[0]->HightLightOff();
    EXPECT_FALSE(outline->HasWorker());
}

TEST_F(WormOutline, SwitchedOnAndOffInATightLoopEveryEnableGetsItsOwnWorker) {
    GameSceneWorm* worm = MakeWorm();
    Step();
    GameSceneWormLineRender* outline = Outline(*worm);
    // Each round switches off after a single frame and without a pause, so a worker may still be
    // busy with its first line when its outline goes off.
    for (int i = 0; i < 200; ++i) {
        worm->HightLight(true);
        Step();
        worm->HightLight(false);
    }
    worm->HightLight(true);
    // Any frame count will do here; only -1, a line that never came, fails.
    EXPECT_GT(FramesToFirstLine(*outline, 2000), 0);
    worm->HightLight(false);
}

}  // namespace
