/*
 * Takes the rating window from star choice through the rate button to the thank-you page and its
 * close action. Open shows the window and collects its five stars into a shared list, which the
 * tests then click by index, so it has to run before any star is used. The parameterized suites
 * check from which star on the store is asked for a review and which sound a star plays. Effects
 * outside the window are read from the captured log and from the audio manager's sound source.
 */
#include "game/ui/windows/WindowRateUs.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/UrlHelper.h"
#include "game/core/audio/AudioManager.h"
#include "game/services/publisher/StoreReviewManager.h"
#include "tests/game/ui/windows/WindowTestSupport.h"
#include "tests/support/CaseName.h"

namespace {

class RateUsFixture : public WindowTest::WindowFixture {
protected:
    WindowRateUs& Open() {
        WindowRateUs& window = Show<WindowRateUs>();
        // Emptied on each call, so a test that opens the window twice doesn't keep pointers to the
        // stars of the first one.
        stars.clear();
        window.GetGameObject().GetComponentsInChildren(stars, true);
        // The tests index up to stars[4], so a template with fewer stars would make those accesses
        // invalid.
        EXPECT_EQ(stars.size(), 5u);
        return window;
    }
    // Follows the order of the star list: the star for rating n is at index n - 1.
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (const WindowRateUsStart* star : stars) lit.push_back(star->IsOn());
        return lit;
    }
    static float RateAlpha(const WindowRateUs& window) {
        return Part(window, "Panel/RatePage/RateButton").GetComponent<engine::CanvasGroup>()->Alpha();
    }
    static bool RateTakesTaps(const WindowRateUs& window) {
        return Part(window, "Panel/RatePage/RateButton").GetComponent<engine::Button>()->Enabled();
    }
    // Asks for both conditions, so a window that shows the two pages together, or neither, does
    // not count as switched.
    static bool OnThanksPage(const WindowRateUs& window) {
        return Part(window, "Panel/OkPage").ActiveSelf() && !Part(window, "Panel/RatePage").ActiveSelf();
    }
    /// A store-review prompt in the scene, as the publisher's scene data places it.
    void PlaceStoreReview() { engine::GameObject::Create("StoreReview")->AddComponent<StoreReviewManager>(); }

    // Pointers into the window's own objects, not owned here. They are good only while the window
    // that Open last returned exists.
    std::vector<WindowRateUsStart*> stars;
};

using WindowRateUsTest = RateUsFixture;

TEST_F(WindowRateUsTest, ItOpensOnTheRatingPageWithNoStarAndTheRateButtonOff) {
    WindowRateUs& window = Open();
    EXPECT_EQ(Lit(), std::vector<bool>(5, false));
    EXPECT_EQ(window.StarsCount(), 0);
    // The dimmed look and the enabled flag are separate components, so each is checked: a
    // half-transparent button could still take taps.
    EXPECT_FLOAT_EQ(RateAlpha(window), 0.5f);
    EXPECT_FALSE(RateTakesTaps(window));
    EXPECT_FALSE(OnThanksPage(window));
    Press(window, "Panel/RatePage/RateButton");
    EXPECT_FALSE(OnThanksPage(window)) << "a disabled rate button takes no tap";
}

// Stars is the rating from 1 to 5, and Review tells whether pressing rate must log a request to
// the store.
struct Rating : engine::NamedCase {
    int Stars;
    bool Review;
};

class WindowRateUsStarsTest : public RateUsFixture, public ::testing::WithParamInterface<Rating> {};

// Each star lights itself and those before it; rate then thanks, and asks the store for a
// review from four stars on.
TEST_P(WindowRateUsStarsTest, TheChosenStarsDecideTheReview) {
    // Needs to be in the scene before rate is pressed, because without this component no request
    // is logged even for five stars.
    PlaceStoreReview();
    WindowRateUs& window = Open();
    stars[4]->Click();  // a first choice, changed below
    // After all five were lit, a lower choice has to switch stars off again. With Stars at 2 the
    // row goes from five lit to the first two only.
    stars[static_cast<size_t>(GetParam().Stars - 1)]->Click();
    std::vector<bool> expected(5, false);
    for (int i = 0; i < GetParam().Stars; ++i) expected[static_cast<size_t>(i)] = true;
    EXPECT_EQ(Lit(), expected);
    EXPECT_EQ(window.StarsCount(), GetParam().Stars);
    EXPECT_FLOAT_EQ(RateAlpha(window), 1.0f);
    EXPECT_TRUE(RateTakesTaps(window));

    // Starts after the star clicks, so the count covers the press on rate alone.
    engine::LogCapture log;
    Press(window, "Panel/RatePage/RateButton");
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "AskReview requested"), GetParam().Review ? 1 : 0);
    EXPECT_TRUE(OnThanksPage(window));
    EXPECT_TRUE(IsOpen<WindowRateUs>()) << "the thank-you page stays until closed";
}

INSTANTIATE_TEST_SUITE_P(Stars, WindowRateUsStarsTest,
                         ::testing::Values(Rating{{"OneStar"}, 1, false}, Rating{{"TwoStars"}, 2, false},
                                           Rating{{"ThreeStars"}, 3, false}, Rating{{"FourStars"}, 4, true},
                                           Rating{{"FiveStars"}, 5, true}),
                         engine::CaseName());

TEST_F(WindowRateUsTest, WithoutTheStoreReviewInTheSceneFiveStarsStillThank) {
    WindowRateUs& window = Open();
    stars[4]->Click();
    engine::LogCapture log;
    // Calls the button's handler directly. Five stars would ask for a review, but with no review
    // component in the scene the step is skipped and the page still changes.
    window.OnClickRateUs();
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "AskReview requested"), 0);
    EXPECT_TRUE(OnThanksPage(window));
}

// Less is the single clip put in the low list, or an empty string for an empty list. More is the
// high clip, and "missing" is used as a clip name that plays nothing.
struct Sound : engine::NamedCase {
    int Star;
    const char* Less;
    const char* More;
    bool Heard;
};

class WindowRateUsSoundTest : public RateUsFixture, public ::testing::WithParamInterface<Sound> {};

// Only one of the two sound lists has a clip, so what sounds tells which list the star drew from.
TEST_P(WindowRateUsSoundTest, ThreeStarsDrawFromTheLowSoundsAndFourPlayTheHighOne) {
    const Sound& sound = GetParam();
    // Builds a JSON array for the template: star_low1 becomes ["star_low1"], and an empty string
    // becomes [].
    const std::string less = sound.Less[0] ? std::string(R"([")") + sound.Less + R"("])" : "[]";
    // The changed template must be mounted before Open, which builds the window from it.
    engine::Assets::Mount("Worm/Prefabs/Windows/WindowRateUsPrefab", [&] {
        std::string shipped = engine::Assets::ReadText("Worm/Prefabs/Windows/WindowRateUsPrefab").value();
        auto replace = [&](const std::string& from, const std::string& to) {
            // If the shipped text no longer holds the searched field, find returns npos and
            // replace throws, so the test can't go on quietly with an unchanged template.
            shipped.replace(shipped.find(from), from.size(), to);
        };
        replace(R"("_lessFourStartAudio": ["star_low1", "star_low2"])", R"("_lessFourStartAudio": )" + less);
        replace(R"("_moreFourAudio": "star_high")", std::string(R"("_moreFourAudio": ")") + sound.More + "\"");
        return shipped;
    }());
    Open();
    AudioManager& audio = *Manager<AudioManager>::Instance();
    // Silence before the click means that a sound heard afterwards comes from the star.
    EXPECT_FALSE(audio.SoundSource().IsPlaying());
    stars[static_cast<size_t>(sound.Star - 1)]->Click();
    EXPECT_EQ(audio.SoundSource().IsPlaying(), sound.Heard);
    // Removes the changed template so that later tests open the shipped one.
    engine::Assets::ClearMounts();
}

INSTANTIATE_TEST_SUITE_P(Stars, WindowRateUsSoundTest,
                         ::testing::Values(Sound{{"ThreeStarsPlayALowSound"}, 3, "star_low1", "missing", true},
                                           Sound{{"ThreeStarsPlayNoHighSound"}, 3, "missing", "star_high", false},
                                           Sound{{"ThreeStarsWithoutLowSoundsAreSilent"}, 3, "", "star_high", false},
                                           Sound{{"FourStarsPlayNoLowSound"}, 4, "star_low1", "missing", false},
                                           Sound{{"FourStarsPlayTheHighSound"}, 4, "missing", "star_high", true}),
                         engine::CaseName());

TEST_F(WindowRateUsTest, ItsCloseRunsTheActionOnceAndDestroysTheWindow) {
    int closed = 0;
    WindowRateUs& window = Open();
    window.Initialize([&] { ++closed; });
    Press(window, "Panel/CloseButton");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(IsOpen<WindowRateUs>());
    // The window stops counting as open at once, but it leaves the manager's list only after a
    // frame has run.
    RunFor(Frame);
    EXPECT_TRUE(Windows().Windows().empty());

    // The second way out, through rate and the thank-you page's button, must run the action too,
    // which takes the shared count from 1 to 2.
    WindowRateUs& again = Open();
    again.Initialize([&] { ++closed; });
    stars[2]->Click();
    Press(again, "Panel/RatePage/RateButton");
    Press(again, "Panel/OkPage/OkButton");
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(IsOpen<WindowRateUs>());
}

TEST_F(WindowRateUsTest, AClosePastItsOwnLeavesWithoutTheAction) {
    int closed = 0;
    WindowRateUs& window = Open();
    window.Initialize([&] { ++closed; });
    Windows().Close<WindowRateUs>(false, true);
    EXPECT_FALSE(IsOpen<WindowRateUs>());
    // A window shown afresh without Initialize has no action, so the one given to the earlier
    // window must not carry over to it.
    Show<WindowRateUs>().Close();
    EXPECT_EQ(closed, 0);
}

TEST_F(WindowRateUsTest, ContactUsOpensAMailToTheSupportAddress) {
    EXPECT_EQ(WindowRateUs::ContactUsLink(), "mailto:support@pelgrin.example?subject=&body=");
    // The space takes the given replacement, while plus and slash are percent-encoded. The
    // accented letter is two bytes in UTF-8 and so becomes two escapes, %C3%A9.
    EXPECT_EQ(UrlHelper::Escape("a b+c/é", "%20"), "a%20b%2Bc%2F%C3%A9");
    WindowRateUs& window = Open();
    engine::LogCapture log;
    Press(window, "Panel/RatePage/ContactUs");
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "open url mailto:support@pelgrin.example?subject=&body="), 1);
}

}  // namespace
