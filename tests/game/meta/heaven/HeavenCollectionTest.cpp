/*
 * Covers the windows that show the player's butterflies: the presentation of unseen ones and the
 * collection list with its cards. The fixture enters heaven with a prepared profile, the tests
 * call the click handlers, and the results are read from both the windows and the profile's Seen
 * and LevelUpNotSeen flags. A window or card can be busy with an animation, during which clicks on
 * the presentation are ignored, so time has to run between two clicks that should both count.
 */
#include <gtest/gtest.h>

#include "engine/platform/DeviceFacts.h"
#include "engine/ui/ScrollRect.h"
#include "game/meta/heaven/HeavenButterflySpriteImage.h"
#include "game/meta/heaven/WindowHeavenCollection.h"
#include "game/meta/heaven/WindowHeavenCollectionNew.h"
#include "game/meta/heaven/WindowHeavenCollectionShow.h"
#include "tests/game/meta/heaven/HeavenTestSupport.h"
#include "tests/support/CaseName.h"
#include "tests/support/ScreenRect.h"

namespace {

using HeavenCollectionTest = HeavenTest::Fixture;

// Reads the part's own switch and not that of its parents. The path must exist in the card.
bool Shown(const WindowHeavenCollectionItem& card, const char* part) {
    return card.GetTransform().Find(part)->GetGameObject().ActiveSelf();
}

TEST_F(HeavenCollectionTest, UnseenButterfliesArePresentedInOrderAndSavedAsSeen) {
    Enter({3, true, false});
    auto* presentation = Windows().Get<WindowHeavenCollectionNew>();
    ASSERT_NE(presentation, nullptr);
    const auto owned = Player().Heaven.Butterfly;
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(presentation->Current(), owned[static_cast<size_t>(i)]) << i;
        // If the second click counted as well, the next round would find owned[2] where it expects
        // owned[1]. The wait of 1.05 s outlasts the busy time.
        presentation->OnClickNext();
        presentation->OnClickNext();  // busy: ignored
        EXPECT_TRUE(presentation->IsBusy());
        RunFor(1.05);
    }
    // The third click had no further butterfly to show, so the presentation closed by itself and
    // the build button came back.
    EXPECT_EQ(Windows().Get<WindowHeavenCollectionNew>(), nullptr);
    EXPECT_TRUE(Active(Window().GetTransform().Find("Frame/BuildStart")));
    for (const auto& b : owned) EXPECT_TRUE(b->Seen);
}

TEST_F(HeavenCollectionTest, SkipMarksTheRestSeenOnceNotBusy) {
    Enter({3, true, false});
    auto* presentation = Windows().Get<WindowHeavenCollectionNew>();
    // This click starts the busy time that the first skip runs into.
    presentation->OnClickNext();
    presentation->OnClickSkip();
    EXPECT_NE(Windows().Get<WindowHeavenCollectionNew>(), nullptr) << "busy: ignored";
    RunFor(1.05);
    presentation->OnClickSkip();
    EXPECT_EQ(Windows().Get<WindowHeavenCollectionNew>(), nullptr);
    for (const auto& b : Player().Heaven.Butterfly) EXPECT_TRUE(b->Seen);
    EXPECT_TRUE(Active(Window().GetTransform().Find("Frame/BuildStart")));
}

TEST_F(HeavenCollectionTest, CardsOfOwnedAndUnknownButterflies) {
    Enter({});
    const auto owned = Own(0);
    owned->Level = 3;  // the last level
    owned->Count = 0;
    Window().OnClickCollection();
    auto& collection = *Windows().Get<WindowHeavenCollection>();
    ASSERT_EQ(collection.Items().size(), 8u);
    const WindowHeavenCollectionItem& mine = *collection.Items()[0];
    EXPECT_EQ(mine.Owned(), owned);
    EXPECT_TRUE(Shown(mine, "Root/Level"));
    EXPECT_FALSE(Shown(mine, "Root/Unknown"));
    ASSERT_NE(mine.Butterfly3D(), nullptr);
    EXPECT_EQ(mine.Butterfly3D()->GetGameObject().Layer(), 5);
    EXPECT_FLOAT_EQ(mine.Butterfly3D()->GetTransform().LocalScale().x, 50);
    // Count is 0, yet at the last level the card shows a full label such as 20/20 instead of 0/20.
    const int next = owned->GetNextLevelExp();
    EXPECT_EQ(mine.GetTransform().Find("Root/Level/Title")->GetGameObject().GetComponent<engine::Text>()->GetText(),
              std::to_string(next) + "/" + std::to_string(next));

    // Only the first butterfly was given to the player, so the second card has no owner.
    WindowHeavenCollectionItem& stranger = *collection.Items()[1];
    EXPECT_EQ(stranger.Owned(), nullptr);
    EXPECT_TRUE(Shown(stranger, "Root/Unknown"));
    EXPECT_FALSE(Shown(stranger, "Root/Level"));
    EXPECT_FALSE(Shown(stranger, "Root/Funny"));
    EXPECT_FALSE(Shown(stranger, "Root/Source"));
    EXPECT_EQ(stranger.Butterfly3D(), nullptr);
    stranger.OnClick();
    EXPECT_EQ(Windows().Get<WindowHeavenCollectionShow>(), nullptr) << "opened and closed at once";
}

// The card of the fourth butterfly: the first of the second row, at the side of the view.
struct RevealRow : engine::NamedCase {
    engine::ScreenSize Screen;
    float Scroll;  // the list's vertical position: 1 its top, 0 its bottom
    bool Revealed;
};

class HeavenCollectionRevealTest : public HeavenCollectionTest, public ::testing::WithParamInterface<RevealRow> {
protected:
    // The screen size is static and outlives the test, so it is put back here, where it happens
    // even if an assertion ends the test early.
    ~HeavenCollectionRevealTest() override { engine::DeviceFacts::SetScreenSize(540, 960); }
};

TEST_P(HeavenCollectionRevealTest, APendingLevelUpIsRevealedOnceItsCardIsScrolledOntoTheMiddle) {
    // Set before entering, so that the windows are laid out for this size from the start.
    engine::DeviceFacts::SetScreenSize(GetParam().Screen.Width, GetParam().Screen.Height);
    Enter({});
    const auto owned = Own(3);
    owned->Level = 1;
    owned->LevelUpNotSeen = true;
    Window().OnClickCollection();
    auto& collection = *Windows().Get<WindowHeavenCollection>();
    WindowHeavenCollectionItem& card = *collection.Items()[3];
    RunFrames(2);
    EXPECT_TRUE(owned->LevelUpNotSeen) << "the list opens at its first row";

    auto* scroll = collection.Content()->Parent()->GetGameObject().GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // With three cards to a row the eight cards fill three rows, so 0.5 brings the second row,
    // where this card is, to the middle.
    scroll->SetVerticalNormalizedPosition(GetParam().Scroll);
    RunFrames(2);
    EXPECT_EQ(!owned->LevelUpNotSeen, GetParam().Revealed);
    EXPECT_EQ(card.IsBusy(), GetParam().Revealed);
    // An unrevealed card has nothing further to compare.
    if (!GetParam().Revealed) return;
    EXPECT_EQ(card.Butterfly3D(), nullptr);
    EXPECT_NE(card.ButterflyContainer()->GetGameObject().GetComponentInChildren<HeavenButterflySpriteImage>(), nullptr)
        << "the flat picture";
    // Once: scrolled away and back, the card stays as it is.
    scroll->SetVerticalNormalizedPosition(1);
    RunFrames(2);
    scroll->SetVerticalNormalizedPosition(GetParam().Scroll);
    RunFrames(2);
    // Revealing it a second time would leave a second picture in the container.
    EXPECT_EQ(card.ButterflyContainer()->GetTransform().ChildCount(), 1);
}

// At 0.2 the list is already near its bottom, which lifts the second row above the middle; at 0
// the third row is there. In both the level-up has to stay pending.
INSTANTIATE_TEST_SUITE_P(Rows, HeavenCollectionRevealTest,
                         ::testing::Values(RevealRow{{"ItsRowOnTheMiddle"}, {540, 960}, 0.5f, true},
                                           RevealRow{{"ItsRowOnTheMiddleOfANarrowScreen"}, {360, 640}, 0.5f, true},
                                           RevealRow{{"ItsRowOnTheMiddleOfAWideScreen"}, {1280, 720}, 0.5f, true},
                                           RevealRow{{"ItsRowJustAboveTheMiddle"}, {540, 960}, 0.2f, false},
                                           RevealRow{{"TheLastRowOnTheMiddle"}, {540, 960}, 0.0f, false}),
                         engine::CaseName());

}  // namespace
