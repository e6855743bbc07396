/*
 * Tests the judgement from the line-up of worms to the scene that follows it. Enter fills a stage
 * with worms, a click on heaven or hell judges the one on the stand, and the level master then
 * pays, waits out the verdict and brings the next worm. The fixture records verdicts, appearances
 * and navigation, so the tests can compare them with the stage's own list, which shrinks with each
 * verdict. A new click counts only when the window is ready again, hence the calls to
 * SecondsUntilReady between verdicts.
 */
#include "game/meta/judgement/JudgementLevelMaster.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/meta/hell/WindowHellLevelUp.h"
#include "game/meta/judgement/JudgementSceneSpectator.h"
#include "game/meta/judgement/JudgementSceneWormDefendant.h"
#include "game/meta/judgement/Wanted.h"
#include "game/profile/data/ProviderManager.h"
#include "tests/game/meta/judgement/JudgementTestSupport.h"
#include "tests/support/CaseName.h"

namespace {

using JudgementTest::WormSeed;

// One judged worm, the side clicked and all that should come of it. ToHeaven is the player's
// choice and Expected the verdict given, which differ when a wanted worm is sent to the wrong
// side. Gems are drawn at random, so only whether they are paid is stated. Seconds runs from the
// click until the window takes another.
struct VerdictCase : engine::NamedCase {
    WormSeed Judged;
    bool ToHeaven = true;
    JudgeType Expected = JudgeType::Heaven;
    long long Gold = 0;
    bool PaysGems = false;
    int HeavenExp = 0;
    int HellExp = 0;
    float Seconds = 0;
};

class JudgementVerdictTest : public JudgementTest::Fixture, public ::testing::WithParamInterface<VerdictCase> {};

// The judged worm comes first; an ordinary worm waits behind it, so the verdict is not the last.
TEST_P(JudgementVerdictTest, AVerdictPaysAndLastsAsItsKindSays) {
    const VerdictCase& c = GetParam();
    Enter({c.Judged, WormSeed{}});
    const long long gold = Gold(), gems = Gems();
    // Level and experience are folded into one number. One point of experience gives a difference
    // of 1, while an unexpected level-up would stand out as a jump of about 1000.
    const int heaven = Player().Heaven.CurrentExp + Player().Heaven.Level * 1000;
    const int hell = Player().Hell.CurrentExp + Player().Hell.Level * 1000;
    ASSERT_TRUE(Window().IsClickReady());
    if (c.ToHeaven) Window().OnClickHeaven();
    else Window().OnClickHell();

    ASSERT_EQ(verdicts->Types.size(), 1u);
    EXPECT_EQ(verdicts->Types[0], c.Expected);
    EXPECT_FALSE(Window().IsClickReady()) << "the routine runs";
    // Two worms entered and one was judged. It leaves the list at once, not at the end of the
    // routine.
    EXPECT_EQ(stage->Worms.size(), 1u) << "the judged worm left the stage's list, tricks included";
    EXPECT_EQ(Gold() - gold, c.Gold);
    if (c.PaysGems) {
        EXPECT_GE(Gems() - gems, 2);
        EXPECT_LE(Gems() - gems, 4) << "the gem bound above is not paid";
    } else {
        EXPECT_EQ(Gems(), gems);
    }
    EXPECT_EQ(Player().Heaven.CurrentExp + Player().Heaven.Level * 1000 - heaven, c.HeavenExp);
    EXPECT_EQ(Player().Hell.CurrentExp + Player().Hell.Level * 1000 - hell, c.HellExp);
    // Readiness is noticed only from frame to frame, hence a tolerance of two and a half frames.
    EXPECT_NEAR(SecondsUntilReady(), c.Seconds, 2.5f * Frame);
    EXPECT_EQ(verdicts->Appeared.size(), 2u) << "the next worm came to the stand";
    EXPECT_TRUE(navigator.Calls.empty()) << "a worm is still waiting";
}

// Only a wanted worm can make a trick, which pays neither gold, gems nor experience. An ordinary
// worm may be sent either way, whatever its righteousness: the unknown wanted id belongs to a
// righteous worm, and hell still counts as a plain hell verdict worth 1 experience.
INSTANTIATE_TEST_SUITE_P(
    Verdicts, JudgementVerdictTest,
    ::testing::Values(
        VerdictCase{{"HeavenForAnOrdinaryWorm"}, {true}, true, JudgeType::Heaven, 0, false, 1, 0, 2.3f},
        VerdictCase{{"HellForAnOrdinaryWorm"}, {false}, false, JudgeType::Hell, 0, false, 0, 1, 1.2f},
        VerdictCase{
            {"HeavenForARighteousWantedWorm"}, {true, "wanted_1"}, true, JudgeType::Heaven, 100, true, 1, 0, 2.3f},
        VerdictCase{{"HeavenForAnUnrighteousWantedWormIsATrick"},
                    {false, "wanted_1"},
                    true,
                    JudgeType::Trick,
                    0,
                    false,
                    0,
                    0,
                    2.0f},
        VerdictCase{
            {"HellForAnUnrighteousWantedWorm"}, {false, "wanted_1"}, false, JudgeType::Hell, 100, true, 0, 1, 1.2f},
        VerdictCase{
            {"HellForARighteousWantedWormIsATrick"}, {true, "wanted_1"}, false, JudgeType::Trick, 0, false, 0, 0, 2.0f},
        VerdictCase{{"AnUnknownWantedIdIsJudgedAsAnOrdinaryWorm"},
                    {true, "wanted_gone"},
                    false,
                    JudgeType::Hell,
                    0,
                    false,
                    0,
                    1,
                    1.2f}),
    engine::CaseName());

using JudgementMasterTest = JudgementTest::Fixture;

TEST_F(JudgementMasterTest, AHeavenVerdictWithoutAButterflyIsShorter) {
    // No rarity can be drawn: the worm goes to heaven and nothing joins the collection.
    std::string heaven = engine::Assets::ReadText("Worm/Data/Heaven/HeavenData").value();
    // Cuts from the key through the first closing bracket, the + 1 taking the bracket along, and
    // puts an empty list in its place. This works as long as the list holds no nested one. The
    // changed data is mounted before Enter so that the game starts with it.
    const auto from = heaven.find("\"_butterflyDropPercent\"");
    const auto to = heaven.find(']', from);
    heaven.replace(from, to - from + 1, "\"_butterflyDropPercent\": []");
    engine::Assets::Mount("Worm/Data/Heaven/HeavenData", heaven);
    Enter({{true}, {true}});
    Window().OnClickHeaven();
    // 1.1 seconds in place of 2.3, the difference being the part that belongs to the butterfly.
    EXPECT_NEAR(SecondsUntilReady(), 1.1f, 2.5f * Frame);
    EXPECT_TRUE(Player().Heaven.Butterfly.empty());
    // Heaven's experience comes with the butterfly, so without one the verdict earns none.
    EXPECT_EQ(Player().Heaven.CurrentExp, 0);
}

TEST_F(JudgementMasterTest, TheLineUpHasOneSpectatorAPlaceAndTheFirstWormOnTheStand) {
    Enter({{true, "", WormColorType::Purple}, {false, "", WormColorType::Orange}, {true}, {false}, {true}, {false}});
    JudgementLevelMaster& judge = Master();
    ASSERT_TRUE(judge.CurrentWorm);
    EXPECT_EQ(judge.CurrentWorm->Worm, stage->Worms[0]);
    EXPECT_EQ(judge.CurrentWorm->BodySprite()->Label(), "purple") << "dressed in its spectator's colour";
    // Six worms for four places: the first has gone to the stand, three remain as spectators, and
    // 6 - 1 - 3 = 2 have no place yet.
    EXPECT_EQ(judge.SpectatorPlaces().size(), 4u);
    // The place the first worm stepped down from is freed only at the frame's end.
    ASSERT_EQ(judge.Spectators().size(), 3u);
    const auto* first = judge.Spectators()[0].Obj->GetComponent<JudgementSceneSpectator>();
    // The spectators begin with the stage's second worm, as the first is the defendant.
    EXPECT_EQ(first->WormData, stage->Worms[1]);
    EXPECT_EQ(judge.Spectators()[0].Color, WormColorType::Orange);
}

TEST_F(JudgementMasterTest, EveryWormReachesTheStandInTheStagesOrder) {
    Enter({{true}, {false}, {true}, {false}, {true}, {false}});
    // Copied before the first verdict, since each verdict takes a worm out of the stage's list.
    const std::vector<std::shared_ptr<Core::Profile::Worm>> order = stage->Worms;
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(Window().IsClickReady()) << i;
        Window().OnClickHell();
        // Called for the waiting it does. Without it the next click would come during the verdict
        // and be ignored.
        SecondsUntilReady();
    }
    EXPECT_EQ(verdicts->Appeared, order);
    // Each hell verdict gives 1 experience, and six of them are enough for a level.
    EXPECT_GE(Player().Hell.Level, 1);
    EXPECT_TRUE(Windows().IsOpen<WindowHellLevelUp>()) << "the held-back level-up shows on leaving";
}

TEST_F(JudgementMasterTest, AVerdictWhileBusyIsIgnored) {
    Enter({{true}, {true}, {true}});
    Window().OnClickHell();
    // No frame runs between these clicks, so both arrive during the first verdict. Only one worm
    // is judged and 3 - 1 = 2 are left.
    Window().OnClickHell();
    Window().OnClickHeaven();
    EXPECT_EQ(verdicts->Types.size(), 1u);
    EXPECT_EQ(Window().WormsCount()->GetText(), "2");
}

TEST_F(JudgementMasterTest, TheLastVerdictLeadsOnToTheNextLevel) {
    Enter({{true}});
    Window().OnClickHell();
    EXPECT_TRUE(Master().IsLast());
    // Longer than the 1.2 seconds of a hell verdict, so the routine has ended and moved on.
    RunFor(1.5);
    EXPECT_TRUE(stage->Worms.empty());
    // The shipped game goes on to the next stage through the road map.
    EXPECT_EQ(navigator.Calls, (std::vector<std::string>{"roadmap none"}));
    EXPECT_TRUE(Master().CurrentWorm) << "the last defendant stays on the stand";
}

TEST_F(JudgementMasterTest, ACurrentStageWithoutWormsIsLeftAtOnce) {
    // The capture has to exist before Enter, because the message is written while the scene
    // starts.
    engine::LogCapture log;
    Enter({});
    EXPECT_TRUE(log.Contains("No last stage, or no worms, skip judgment"));
    ASSERT_EQ(navigator.Calls.size(), 1u);
    EXPECT_EQ(Windows().Get<WindowJudgment>(), nullptr);
}

TEST_F(JudgementMasterTest, AWormAddedDuringTheJudgementRebuildsTheLineUp) {
    Enter({{true}, {true}});
    Window().OnClickHell();
    SecondsUntilReady();
    stage->AddWorm(WormColorType::Yellow, 1);
    // The line-up is rebuilt within the next frame. One worm of two was judged and one was added,
    // so the count is back at 2.
    RunFrames(1);
    EXPECT_EQ(stage->Worms.size(), 2u);
    EXPECT_EQ(Master().CurrentWorm->Worm, stage->Worms[0]) << "the first waiting worm is brought again";
    EXPECT_EQ(Window().WormsCount()->GetText(), "2");
}

TEST_F(JudgementMasterTest, AWantedWormTakesTheFirstFreePosterAndItsBounty) {
    Enter({{true, "wanted_1"}, {false, "wanted_2"}, {true, "wanted_1"}});
    const auto& posters = Master().Wanted();
    ASSERT_EQ(posters.size(), 2u);
    EXPECT_EQ(posters[0]->WormData, stage->Worms[0]);
    EXPECT_EQ(posters[1]->WormData, stage->Worms[1]);
    // The third worm has the same wanted id as the first but gets no share in its poster: a poster
    // belongs to one worm.
    EXPECT_EQ(Master().PosterOf(stage->Worms[2]), nullptr) << "no free poster left";
    // The bounty is 2, 3 or 4 gems, with 5 left out, the same range that the verdict test accepts
    // as payment.
    EXPECT_GE(posters[0]->GemGet, 2);
    EXPECT_LT(posters[0]->GemGet, 5);
}

TEST_F(JudgementMasterTest, ASilhouettePortraitKeepsOnlyTheListedColours) {
    Enter({{false, "wanted_2"}, {true}});
    ::Wanted& poster = *Master().Wanted()[0];
    std::vector<engine::SpriteRenderer*> renderers;
    // Inactive parts are included, so hidden sprites of the portrait are counted too.
    poster.WormContainer()->GetGameObject().GetComponentsInChildren(renderers, true);
    int black = 0, kept = 0;
    for (const engine::SpriteRenderer* renderer : renderers)
        (renderer->color == engine::Color(0, 0, 0, 1) ? black : kept)++;
    // Both counts must be above zero: no black would mean an ordinary portrait, and nothing kept
    // would mean that the listed colours were blacked out as well.
    EXPECT_GT(black, 0);
    EXPECT_GT(kept, 0) << "the eyes stay";
}

}  // namespace
