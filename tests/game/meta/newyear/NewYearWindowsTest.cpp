/*
 * Opens the New Year event's windows through the window manager and checks what a player would see
 * in them. The event is first brought to a state with WinPrize, SetLevel or Advance; a window is
 * then shown and read back through its children's active flags, texts and alphas. Advance moves
 * the clock that the prize timer is measured against, while RunFor lets animations play, so the
 * two are not interchangeable. Level and scene changes end up as strings in the shared navigator.
 * The home button test loads a scene, and the title test needs no game at all.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/meta/newyear/HomeNewYearEvent.h"
#include "game/meta/newyear/NewYearWindowLook.h"
#include "game/meta/newyear/WindowNewYearEvent.h"
#include "game/meta/newyear/WindowNewYearEventPreview.h"
#include "game/meta/newyear/WindowNewYearEventReward.h"
#include "game/ui/windows/WindowReward.h"
#include "tests/game/meta/newyear/NewYearTestSupport.h"
#include "tests/support/FindChild.h"

namespace {

using NewYearTest::Fixture;
using Seam = Core::Profile::NewYearEventTestSeam;

/// What a prize slot shows, by look.
std::string LooksOf(engine::GameObject& slot) {
    // Names are joined in the order of this list, so a taken slot with its check mark reads
    // "Toked+TokedCheck" however its children are ordered. A slot with none of the five active
    // gives an empty string.
    std::string shown;
    for (const char* look : {"Take", "Time", "Closed", "Toked", "TokedCheck"})
        if (engine::FindChild(slot, look).ActiveSelf()) shown += shown.empty() ? look : std::string("+") + look;
    return shown;
}

class NewYearWindowsTest : public Fixture {
protected:
    // Installed before any test body runs, so a level load is written to navigator.Calls and can
    // be compared there.
    NewYearWindowsTest() { Core::Profile::Progress::SetNavigator(&navigator); }

    WindowNewYearEvent& OpenCalendar() {
        WindowNewYearEvent* calendar = Windows().TryShow<WindowNewYearEvent>();
        EXPECT_NE(calendar, nullptr);
        return *calendar;
    }
    // The calendar must be open, as the window is looked up on every call. Slots are named from
    // Prize1 but the result counts from 0, so Slots()[2] is Prize3.
    std::vector<std::string> Slots() {
        std::vector<std::string> looks;
        engine::GameObject& window = Windows().Get<WindowNewYearEvent>()->GetGameObject();
        for (int i = 1; i <= 5; ++i) looks.push_back(LooksOf(engine::FindChild(window, "Prize" + std::to_string(i))));
        return looks;
    }
};

TEST_F(NewYearWindowsTest, TheCalendarShowsThePrizeLadderWithItsTwelveHourWait) {
    using Looks = std::vector<std::string>;
    OpenCalendar();
    EXPECT_EQ(Slots(), (Looks{"Take", "Closed", "Closed", "Closed", "Closed"}));
    // Opening the calendar sets this flag and a new prize clears it again, which goes with the
    // taking animation playing on the first opening after a win and not on the next one.
    EXPECT_TRUE(Event().ShowedLastPrize);
    Windows().Get<WindowNewYearEvent>()->OnClickClose();

    // Right after the second prize: slot 1 plays its taking, slot 2 its locking.
    WinPrize();
    WinPrize();
    // PrizeGot is the zero-based index of the last prize won, so two wins leave 1. The wait of
    // 43200 seconds is 12 * 3600 and starts from the win, not from the opening of the calendar.
    ASSERT_EQ(Event().PrizeGot, 1);
    EXPECT_EQ(Event().TimerNextPrize, Now() + 43200);
    EXPECT_FALSE(Event().ShowedLastPrize);
    OpenCalendar();
    EXPECT_EQ(Slots(), (Looks{"Toked+TokedCheck", "Take", "Closed", "Closed", "Closed"}));
    // Caught halfway: slot 2 has no check mark yet, and slot 3 shows its timer while still looking
    // closed. Another second later both have reached their resting look.
    RunFor(0.6);
    EXPECT_EQ(Slots(), (Looks{"Toked+TokedCheck", "Toked", "Time+Closed", "Closed", "Closed"}));
    RunFor(1.0);
    EXPECT_EQ(Slots(), (Looks{"Toked+TokedCheck", "Toked+TokedCheck", "Time", "Closed", "Closed"}));
    Windows().Get<WindowNewYearEvent>()->OnClickClose();

    // Opened again, at rest; twelve hours later the next prize can be won.
    OpenCalendar();
    EXPECT_EQ(Slots(), (Looks{"Toked+TokedCheck", "Toked+TokedCheck", "Time", "Closed", "Closed"}));
    Windows().Get<WindowNewYearEvent>()->OnClickClose();
    // One second short of the 43200, so the two openings stand on either side of the limit: still
    // waiting at 43199, ready at exactly 43200.
    Advance(43199);
    OpenCalendar();
    EXPECT_EQ(Slots()[2], "Time");
    Windows().Get<WindowNewYearEvent>()->OnClickClose();
    Advance(1);
    OpenCalendar();
    EXPECT_EQ(Slots()[2], "Take");
}

TEST_F(NewYearWindowsTest, TheCalendarTakesAReadyPrizeWithItsPopUpShowingItsNumber) {
    // Level index 0 makes the first prize ready without taking it. By the time Init returns it has
    // been taken, and the pop-up stands over the calendar.
    Event().SetLevel(0, true);
    WindowNewYearEvent& calendar = OpenCalendar();
    int closed = 0;
    calendar.Init([&] { ++closed; });
    EXPECT_EQ(Event().PrizeGot, 0);
    ASSERT_TRUE(WindowShown<WindowNewYearEventReward>());
    const std::string number = engine::FindChild(Windows().Get<WindowNewYearEventReward>()->GetGameObject(), "Prize")
                                   .GetComponent<engine::Text>()
                                   ->GetText();
    // The pop-up counts from 1, so PrizeGot 0 is shown as 1. Searching for the whole colour tag
    // keeps a digit elsewhere in the text from passing.
    EXPECT_NE(number.find("<color=#FFFF00>1</color>"), std::string::npos) << number;
    const long long gold = Player().Wallet.Get(WalletCurrencyType::Gold);
    Windows().Get<WindowNewYearEventReward>()->OnClick();
    EXPECT_FALSE(WindowShown<WindowNewYearEventReward>());
    EXPECT_TRUE(WindowShown<WindowReward>());
    // Fails only if gold drops, so a prize that pays no gold passes as well.
    EXPECT_GE(Player().Wallet.Get(WalletCurrencyType::Gold), gold);
    Windows().Get<WindowNewYearEvent>()->OnClickClose();
    // The callback given to Init runs once, when the calendar itself closes; closing the reward
    // pop-up has not triggered it.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Event().IsUnlocked);
}

TEST_F(NewYearWindowsTest, AfterTheFifthPrizeTheCalendarClosesAndTheButtonEnds) {
    for (int i = 0; i < 4; ++i) WinPrize();
    // Four wins cover indices 0 to 3 and index 4 is the fifth prize. Init takes it and the
    // calendar is gone without a click on close; a null callback is accepted on that path.
    Event().SetLevel(4, true);
    OpenCalendar().Init(nullptr);
    EXPECT_TRUE(Event().AllPrizeReceived());
    EXPECT_FALSE(WindowShown<WindowNewYearEvent>());
}

TEST_F(NewYearWindowsTest, PlayLoadsTheNextNewYearStageUntilTheLastOne) {
    OpenCalendar();
    engine::GameObject& window = Windows().Get<WindowNewYearEvent>()->GetGameObject();
    engine::FindChild(window, "Prize1").GetComponent<WindowNewYearEventItem>()->OnClickPlay();
    EXPECT_EQ(navigator.Calls, (std::vector<std::string>{"level NewYear_1/Level_NewYear_1"}));
    Event().LastStage = 4;
    engine::FindChild(window, "Prize1").GetComponent<WindowNewYearEventItem>()->OnClickPlay();
    // Calls is not cleared in between, so a size still at 1 means that the click with LastStage at
    // 4 loaded nothing.
    EXPECT_EQ(navigator.Calls.size(), 1u);
}

TEST_F(NewYearWindowsTest, TheIntroductionTurnsItsPagesAndLeadsToTheCalendar) {
    WindowNewYearEventPreview* preview = Windows().TryShow<WindowNewYearEventPreview>();
    ASSERT_NE(preview, nullptr);
    engine::GameObject& window = preview->GetGameObject();
    auto dot = [&](int i) {
        return engine::FindChild(window, "Dot" + std::to_string(i)).GetComponent<engine::CanvasGroup>()->Alpha();
    };
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(preview->Page(), page);
        EXPECT_EQ(engine::FindChild(window, "Next").ActiveSelf(), page < 2);
        EXPECT_EQ(engine::FindChild(window, "Finish").ActiveSelf(), page == 2);
        // Pages count from 0 and dots from 1: on page 1, Dot2 is at full alpha while Dot1 and Dot3
        // stay at half.
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(dot(i + 1), i == page ? 1.0f : 0.5f);
        if (page < 2) preview->OnClickNext();
    }
    preview->OnClickFinish();
    EXPECT_TRUE(Event().IsFistShowed);
    EXPECT_FALSE(WindowShown<WindowNewYearEventPreview>());
    EXPECT_TRUE(WindowShown<WindowNewYearEvent>());
}

TEST(NewYearWindowLookTest, TitlesTakeTheColoursInTurnCharacterByCharacter) {
    const std::vector<engine::Color> colours{engine::Color(1, 0, 0, 1), engine::Color(0, 1, 0, 1)};
    // With two colours the third character starts the cycle again, so c is red like a.
    EXPECT_EQ(NewYearColoredTitle("abc", colours),
              "<color=#FF0000FF>a</color><color=#00FF00FF>b</color><color=#FF0000FF>c</color>");
    // Each of these letters takes two bytes in UTF-8. Cutting by bytes would give four tags around
    // broken halves instead of two around whole letters.
    EXPECT_EQ(NewYearColoredTitle("ёж", colours), "<color=#FF0000FF>ё</color><color=#00FF00FF>ж</color>");
    EXPECT_EQ(NewYearColoredTitle("abc", {}), "abc");
}

/// The home button on the hooks' test scene, the event open.
class HomeNewYearEventTest : public Fixture {
protected:
    // As a member it is made after the base fixture and lives until the test is over, so it covers
    // every load a test makes.
    Seam open;
};

TEST_F(HomeNewYearEventTest, TheFirstVisitUnlocksTheButtonWithTheIntroduction) {
    Load("TestNewYear", 2);
    HomeNewYearEvent* button = Find<HomeNewYearEvent>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->Unlocked());
    EXPECT_FALSE(Shown(&engine::FindChild(button->GetGameObject(), "Open")));
    RunFor(1.1);
    EXPECT_TRUE(button->Unlocked());
    EXPECT_TRUE(PrefsHelper::LoadDefault(PrefsType::NewYearUnlocked, false));
    EXPECT_TRUE(Event().IsFistShowed);
    EXPECT_TRUE(WindowShown<WindowNewYearEventPreview>());
    EXPECT_TRUE(Shown(&engine::FindChild(button->GetGameObject(), "Open")));

    // Later visits show it open at once; after a prize change the calendar opens by itself.
    WinPrize();
    // Loading builds the scene anew, so the button has to be looked up again; the earlier pointer
    // belongs to the scene that was replaced.
    Load("TestNewYear", 2);
    button = Find<HomeNewYearEvent>();
    EXPECT_TRUE(Shown(&engine::FindChild(button->GetGameObject(), "Open")));
    EXPECT_TRUE(WindowShown<WindowNewYearEvent>());
    EXPECT_FALSE(WindowShown<WindowNewYearEventPreview>());
    button->OnClick();
    EXPECT_TRUE(WindowShown<WindowNewYearEvent>());
}

}  // namespace
