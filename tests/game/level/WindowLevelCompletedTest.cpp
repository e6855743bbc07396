/*
 * Opens the level-completed window in a started game and checks its labels, its payments, its
 * closing callback and its opening animation. Shown passes the stage and the gold to the window
 * and counts callback calls in closes, so a test can tell leaving once from leaving twice.
 * WatchVideo takes the rewarded path and OnClickGet the plain one. Tests about money read the
 * wallet before acting and compare with it afterwards, so the starting balance does not matter.
 */
#include "game/level/WindowLevelCompleted.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "engine/ui/Text.h"
#include "tests/game/level/LevelTestSupport.h"
#include "tests/support/CaseName.h"

namespace {

using Core::Profile::Stage;
using ::testing::HasSubstr;

/// The shipped window, shown after a bonus level of the first stage.
class WindowLevelCompletedTest : public LevelTest::LevelFixture {
protected:
    WindowLevelCompletedTest() { StartGame(); }

    // Without a stage the first stage of the player's progress is used. The window must be
    // initialised before its labels are read, and the callback captures the fixture, whose counter
    // outlives the call.
    WindowLevelCompleted& Shown(long long gold, std::shared_ptr<Stage> stage = nullptr) {
        WindowLevelCompleted* window = Windows().Show<WindowLevelCompleted>();
        EXPECT_NE(window, nullptr);
        window->Init(
            stage ? stage : Progress().Stages[0], [this] { ++closes; }, gold);
        return *window;
    }
    engine::GameObject& Part(WindowLevelCompleted& window, const std::string& path) {
        engine::Transform* found = window.GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->GetGameObject();
    }
    std::string TextOf(WindowLevelCompleted& window, const std::string& path) {
        return Part(window, path).GetComponent<engine::Text>()->GetText();
    }
    long long Gold() { return Player().Wallet.Get(WalletCurrencyType::Gold); }
    /// Asks for the video once the stand-in has one, and lets it complete.
    void WatchVideo(WindowLevelCompleted& window) {
        // The facade may not exist yet and a video takes time to load, so both are polled; a click
        // before that would have no video to play.
        EXPECT_TRUE(RunUntil([] {
            AdsManager* facade = AdsManager::instance.Get();
            return facade && facade->IsRewardReady();
        }));
        window.OnClickAds();
        // The result arrives on later frames, so the wallet and the counter are read only after
        // these have run.
        RunFrames(3);
    }

    int closes = 0;
};

TEST_F(WindowLevelCompletedTest, ALevelWithoutGoldShowsNothingToGetAndTheVideoPaysNothing) {
    WindowLevelCompleted& window = Shown(0);
    EXPECT_EQ(TextOf(window, "Panel/GetButton/Label"), "Get 0");
    EXPECT_EQ(TextOf(window, "Panel/AdsButton/Reward"), "0");
    const long long before = Gold();
    WatchVideo(window);
    EXPECT_EQ(Gold(), before);
    EXPECT_EQ(closes, 1);
}

TEST_F(WindowLevelCompletedTest, ShowsTheGoldAndTwiceItOnTheVideoButton) {
    WindowLevelCompleted& window = Shown(35);
    EXPECT_EQ(TextOf(window, "Panel/GetButton/Label"), "Get 35");
    EXPECT_EQ(TextOf(window, "Panel/AdsButton/Reward"), "70");
}

struct BestRow : engine::NamedCase {
    /// The first stage as it is, made fake, or a stage without a label.
    int Kind;
    // A piece of the expected text, since the label is matched by substring and may hold other
    // words.
    const char* Label;
};

class WindowLevelCompletedBestTest : public WindowLevelCompletedTest, public ::testing::WithParamInterface<BestRow> {};

TEST_P(WindowLevelCompletedBestTest, TheBestLabelIsTheStagesOrNinetyNine) {
    std::shared_ptr<Stage> stage = Progress().Stages[0];
    if (GetParam().Kind == 1) {
        // A new Stage over the same static data, so the fake flag is not set on the stage held by
        // the player's progress.
        stage = std::make_shared<Stage>(stage->Static);
        stage->SetFake(true);
    } else if (GetParam().Kind == 2) {
        stage =
            std::make_shared<Stage>(std::make_shared<Data::Stage>("X0", std::vector<std::shared_ptr<Data::Level>>{}));
    }
    WindowLevelCompleted& window = Shown(5, stage);
    const std::string best = TextOf(window, "Panel/Best");
    EXPECT_THAT(best, HasSubstr(GetParam().Label));
    // A placeholder left in the text would mean that the localised format was shown without its
    // number.
    EXPECT_THAT(best, ::testing::Not(HasSubstr("{0}")));
}

INSTANTIATE_TEST_SUITE_P(Stages, WindowLevelCompletedBestTest,
                         ::testing::Values(BestRow{{"Labelled"}, 0, "10"}, BestRow{{"Fake"}, 1, "99"},
                                           BestRow{{"WithoutLabel"}, 2, "99"}),
                         engine::CaseName());

TEST_F(WindowLevelCompletedTest, ClosingRightAfterACompletedVideoPaysOnceAndLeavesOnce) {
    WindowLevelCompleted& window = Shown(25);
    const long long before = Gold();
    WatchVideo(window);
    // The video has already paid and left, so neither this click nor the Close after it may do so
    // again: a second payment would raise the gold by 50 instead of 25.
    window.OnClickGet();
    window.Close();
    RunFrames(2);
    EXPECT_EQ(Gold(), before + 25);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Windows().IsOpen<WindowLevelCompleted>());
}

TEST_F(WindowLevelCompletedTest, TheGetButtonLeavesOnceWithoutPaying) {
    WindowLevelCompleted& window = Shown(25);
    const long long before = Gold();
    window.OnClickGet();
    window.OnClickGet();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Gold(), before);
}

TEST_F(WindowLevelCompletedTest, TheGetButtonComesAfterOneAndAHalfSecondsOfGameTime) {
    WindowLevelCompleted& window = Shown(10);
    engine::GameObject& get = Part(window, "Panel/GetButton");
    EXPECT_FALSE(get.ActiveSelf());
    // The three-second limit ends the loop if the button never appears; the check below then fails
    // instead of the test hanging.
    const float shownAt = engine::Time::GameTime();
    while (!get.ActiveSelf() && engine::Time::GameTime() - shownAt < 3) RunFrames(1);
    EXPECT_NEAR(engine::Time::GameTime() - shownAt, 1.5f, 2 * Frame);
}

TEST_F(WindowLevelCompletedTest, ThePicturePopsUpPastItsSizeAndSettles) {
    WindowLevelCompleted& window = Shown(10);
    engine::Transform& picture = Part(window, "Panel/ShowUpPicture").GetTransform();
    EXPECT_NEAR(picture.LocalScale().x, 0.6f, 1e-4f);
    // The scale goes from 0.6 to a peak near 1.2 at 0.4 s and is back at 1.0 by 0.85 s. The peak
    // has the wider tolerance because a frame seldom falls exactly on it.
    RunFor(0.4);
    EXPECT_NEAR(picture.LocalScale().x, 1.2f, 0.02f);
    RunFor(0.45);
    EXPECT_NEAR(picture.LocalScale().x, 1.0f, 1e-4f);
}

}  // namespace
