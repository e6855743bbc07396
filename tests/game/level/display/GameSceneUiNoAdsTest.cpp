/*
 * Checks when the in-level no-ads button appears, how long it holds itself on screen, which of its
 * two faces it shows and what a purchase does to it. Started plays a level to its start event and
 * notes the game time, from which ReleasedAfter measures. The offer tests move the start of the
 * profile's offer timer into the past and then call OnTick, so hours pass without being played.
 * Build, store and purchase settings are made before Started, because the button appears during
 * the start of the level.
 */
#include "game/level/display/GameSceneUiNoAds.h"

#include <gtest/gtest.h>
#include <string>

#include "engine/input/InputSystem.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/core/time/TimeManager.h"
#include "game/profile/TimerCounter.h"
#include "game/ui/windows/WindowNoAdsSpecialOffer.h"
#include "tests/game/level/LevelTestSupport.h"
#include "tests/support/CaseName.h"

namespace {

// The shipped in-level display over a level scene, its no-ads button on the shipped no-ads pack.
class GameSceneUiNoAdsTest : public LevelTest::LevelFixture {
protected:
    GameSceneUiNoAdsTest() { Core::Profile::Progress::SetNavigator(&navigator); }

    /// Plays a level of the given type to its start event; returns the button.
    GameSceneUiNoAds& Started(LevelType type = LevelType::Usual) {
        PlayStarted(type);
        startedAt = engine::Time::GameTime();
        // The search includes inactive objects, as the button may be hidden for this level type.
        GameSceneUiNoAds* button = engine::FindObjectOfType<GameSceneUiNoAds>(true);
        // Thrown because a gtest ASSERT needs a function returning void, and this one returns a
        // reference.
        if (!button) throw std::runtime_error("no no-ads button");
        return *button;
    }
    static engine::GameObject& Part(GameSceneUiNoAds& button, std::string_view path) {
        return button.GetTransform().Find(path)->GetGameObject();
    }
    static engine::RectTransform& Root(GameSceneUiNoAds& button) {
        return *Part(button, "NoAdsButton").GetComponent<engine::RectTransform>();
    }
    /// Active and slid in.
    static bool OnScreen(GameSceneUiNoAds& button) {
        engine::RectTransform& root = Root(button);
        // Fully in, x equals the button's width, so passing half the width counts as on screen;
        // being active alone is not enough, since the slide starts with the button active.
        return root.GetGameObject().ActiveSelf() && root.AnchoredPosition().x > root.Size().x / 2;
    }
    static bool Extended(GameSceneUiNoAds& button) { return Part(button, "NoAdsButton/NoAdsExtended").ActiveSelf(); }
    static std::string Countdown(GameSceneUiNoAds& button) {
        return Part(button, "NoAdsButton/NoAdsExtended/NoAdsTimer").GetComponent<engine::Text>()->GetText();
    }
    std::shared_ptr<Core::Profile::Timer> OfferTimer() { return Player().TimerCounter.GetTimer(TimerType::NoAdsOffer); }
    /// The offer period began this long ago.
    void OfferStartedAgo(long long seconds) {
        // The timer stores an absolute start in Unix seconds, so an earlier start makes the period
        // older at once.
        OfferTimer()->Start = Manager<TimeManager>::Instance()->NowUnixSeconds() - seconds;
    }
    void Touch() {
        engine::InputSystem::Current().Feed(engine::InputEvent::PointerDown({10, 10}));
        // Press and release are fed on separate frames, so the press is seen as held before it
        // ends.
        RunFrames(2);
        engine::InputSystem::Current().Feed(engine::InputEvent::PointerUp({10, 10}));
        RunFrames(1);
    }
    /// Seconds after the start at which the button stopped holding itself; -1 for never.
    float ReleasedAfter(GameSceneUiNoAds& button, float limit) {
        while (engine::Time::GameTime() - startedAt < limit) {
            if (!button.IsTimerWork()) return engine::Time::GameTime() - startedAt;
            RunFrames(1);
        }
        // Also the expected value of the row that is never touched, so running into the limit is a
        // pass there.
        return -1;
    }

    float startedAt = 0;
};

struct ShowRow : engine::NamedCase {
    LevelType Type;
    bool China;
    bool NoAdsBought;
    bool Shown;
};

class GameSceneUiNoAdsShowTest : public GameSceneUiNoAdsTest, public ::testing::WithParamInterface<ShowRow> {};

TEST_P(GameSceneUiNoAdsShowTest, TheButtonSlidesInOnlyWhereItMayOffer) {
    if (GetParam().China) UseChinaBuild();
    if (GetParam().NoAdsBought) PrefsHelper::Save(PrefsType::NoAds, true);
    GameSceneUiNoAds& button = Started(GetParam().Type);
    RunFor(1.2);
    EXPECT_EQ(OnScreen(button), GetParam().Shown);
    if (GetParam().Shown) {
        EXPECT_NEAR(Root(button).AnchoredPosition().x, Root(button).Size().x, 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, GameSceneUiNoAdsShowTest,
                         ::testing::Values(ShowRow{{"Usual"}, LevelType::Usual, false, false, true},
                                           ShowRow{{"Bonus"}, LevelType::Bonus, false, false, true},
                                           ShowRow{{"Daily"}, LevelType::Daily, false, false, false},
                                           ShowRow{{"China"}, LevelType::Usual, true, false, false},
                                           ShowRow{{"AdsRemoved"}, LevelType::Usual, false, true, false}),
                         engine::CaseName());

struct HoldRow : engine::NamedCase {
    // Seconds after the level's start.
    float TouchAt;  // < 0: never
    float ReleasedAt;
};

class GameSceneUiNoAdsHoldTest : public GameSceneUiNoAdsTest, public ::testing::WithParamInterface<HoldRow> {};

TEST_P(GameSceneUiNoAdsHoldTest, TheButtonStaysAtLeastItsShowTimeAndUntilATouch) {
    GameSceneUiNoAds& button = Started();
    if (GetParam().TouchAt >= 0) {
        RunFor(GetParam().TouchAt);
        Touch();
    }
    // The polling starts after the touch, but the time is measured from the level's start. For
    // TouchLater the touch comes at 9 s and the release is expected at 10 s.
    EXPECT_NEAR(ReleasedAfter(button, 20), GetParam().ReleasedAt, 0.05f);
    if (GetParam().ReleasedAt > 0) {
        // The button slides out before it is switched off, so the check waits for the slide to
        // end.
        RunFor(1.1);
        EXPECT_FALSE(Root(button).GetGameObject().ActiveSelf());
    }
}

// A touch at 0.3 s does not shorten the hold, which lasts to 8.5 s. One at 9 s, past that minimum,
// releases the button about a second later, and without a touch it is still held at 20 s.
INSTANTIATE_TEST_SUITE_P(Rows, GameSceneUiNoAdsHoldTest,
                         ::testing::Values(HoldRow{{"TouchInTheFirstSecond"}, 0.3f, 8.5f},
                                           HoldRow{{"TouchLater"}, 9.0f, 10.0f}, HoldRow{{"NeverTouched"}, -1, -1}),
                         engine::CaseName());

TEST_F(GameSceneUiNoAdsTest, TheFirstHourOfThePeriodShowsTheCountdownFaceThatOpensTheSpecialOffer) {
    GameSceneUiNoAds& button = Started();
    // The period began 3100 s ago, which leaves 500 s of its first 3600 s, shown as 00:08:20.
    OfferStartedAgo(345600 - 342500);
    button.OnTick();
    EXPECT_TRUE(Extended(button));
    EXPECT_EQ(Countdown(button), "00:08:20");
    button.OnClickNoAds();
    EXPECT_TRUE(Windows().IsOpen<WindowNoAdsSpecialOffer>());
    // One second past the first hour, the countdown face has to give way to the usual one.
    OfferStartedAgo(3601);
    button.OnTick();
    EXPECT_FALSE(Extended(button));
}

TEST_F(GameSceneUiNoAdsTest, AnEndedPeriodStartsAgainWithItsCountdown) {
    GameSceneUiNoAds& button = Started();
    // 345600 s is four days, the whole period. The first tick finds it over and still shows the
    // usual face; the second shows the new period with its full hour.
    OfferStartedAgo(345600);
    button.OnTick();
    EXPECT_FALSE(Extended(button));
    button.OnTick();
    EXPECT_TRUE(Extended(button));
    EXPECT_EQ(Countdown(button), "01:00:00");
}

TEST_F(GameSceneUiNoAdsTest, BuyingTheNoAdsPackFromTheUsualFaceHidesTheButtonForGood) {
    UseStore();
    GameSceneUiNoAds& button = Started();
    // Two hours in, the countdown face is gone, so the click buys the pack directly instead of
    // opening the special offer window.
    OfferStartedAgo(7200);
    button.OnTick();
    ASSERT_FALSE(Extended(button));
    button.OnClickNoAds();  // real money: the store answers a frame later
    RunFor(1.2);
    EXPECT_TRUE(button.Has());
    EXPECT_TRUE(PrefsHelper::LoadDefault(PrefsType::NoAds, false));
    EXPECT_FALSE(Root(button).GetGameObject().ActiveSelf());
    // Even an explicit Show must not bring the button back once the pack is owned.
    button.Show();
    EXPECT_FALSE(OnScreen(button));
}

}  // namespace
