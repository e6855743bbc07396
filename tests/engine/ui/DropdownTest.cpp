/*
 * Plays a drop-down with direct calls and with scripted clicks at screen positions, then looks at
 * the result from several sides: its value, the caption, the listeners, the raycast hits and the
 * recorded draws. The fixture class builds the scene, and its helpers return object names so that
 * rows and stacking order can be compared as plain strings. Coordinates are in pixels with y going
 * up; the control is centred at (540, 960), so its lower edge is at 930.
 */
#include "engine/ui/Dropdown.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using Strings = std::vector<std::string>;

/// A canvas with a button over its lower half and a 300 x 60 drop-down of three options in
/// the middle of the screen, played with a scripted pointer.
class DropdownTest : public testing::PointerUiFixture {
protected:
    DropdownTest() {
        Canvas& canvas = MakeCanvas("Canvas");
        // Covers y from 0 to 960, the area that the list opens over. A click that leaked through
        // the open list would raise behindClicks.
        RectTransform& behind = MakeRect("Behind", &canvas.GetTransform(), {1080, 960});
        behind.SetAnchoredPosition({0, -480});
        behind.GetGameObject().AddComponent<Image>();
        behind.GetGameObject().AddComponent<Button>()->onClick.AddListener([this] { ++behindClicks; });

        RectTransform& control = MakeRect("Dropdown", &canvas.GetTransform(), {300, 60});
        control.GetGameObject().AddComponent<Image>();
        dropdown = control.GetGameObject().AddComponent<Dropdown>();
        caption = MakeRect("Label", &control, {280, 60}).GetGameObject().AddComponent<Text>();
        caption->SetFontSize(24);
        dropdown->SetCaptionText(caption);
        dropdown->AddOptions({"Easy", "Hard", "Insane"});
        // Listening begins after the options are added, so the list holds only changes made later.
        dropdown->onValueChanged.AddListener([this](int value) { chosen.push_back(value); });
    }

    std::string TopName(Vector2 at) {
        std::vector<RaycastResult> hits;
        // Hits come topmost first, so the front one is what a click at this point would meet.
        EventSystem::Current().RaycastAll(at, hits);
        return hits.empty() ? std::string() : hits.front().Object->Name();
    }
    /// The open list's rows, top first: its toggles (from a template) or its buttons.
    Strings RowNames() {
        Strings names;
        // A closed drop-down has no list, which gives an empty result.
        GameObject* list = dropdown->List();
        if (!list) return names;
        std::vector<Toggle*> toggles;
        list->GetComponentsInChildren(toggles);
        for (Toggle* toggle : toggles) names.push_back(toggle->GetGameObject().Name());
        std::vector<Button*> buttons;
        list->GetComponentsInChildren(buttons);
        for (Button* button : buttons) names.push_back(button->GetGameObject().Name());
        return names;
    }
    /// The overlay's draws, bottom first.
    Strings Drawn() {
        const DrawFrame& frame = render.Frame();
        Strings names;
        if (frame.ViewCount == 0) return names;
        // The last view holds the overlay, and its transparent entries are indices into the
        // frame's items in drawing order.
        for (auto& entry : frame.Views[frame.ViewCount - 1].Transparent)
            names.push_back(frame.Items[entry.Item].Owner->GetGameObject().Name());
        return names;
    }

    // Can be bound here because the world belongs to a base class, which is built before these
    // members.
    RenderSystem& render = world.System<RenderSystem>();
    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    std::vector<int> chosen;
    int behindClicks = 0;
};

TEST_F(DropdownTest, ChoosingAnOptionShowsItAndTellsTheListeners) {
    EXPECT_EQ(caption->GetText(), "Easy");
    dropdown->SetValue(0);  // unchanged: silent
    dropdown->SetValue(7);  // clamped to the last option
    EXPECT_EQ(caption->GetText(), "Insane");

    PointerEventData click;
    // Calls the handler directly, so this test depends on neither raycasts nor the pointer.
    dropdown->OnPointerClick(click);
    EXPECT_TRUE(dropdown->IsExpanded());
    dropdown->Choose(1);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(caption->GetText(), "Hard");
    // SetValue(0) left no entry, SetValue(7) was reported as the clamped 2, and choosing a row
    // added 1.
    EXPECT_EQ(chosen, (std::vector<int>{2, 1}));
}

TEST_F(DropdownTest, AClickOpensRowsOfTheOptionsOverEverythingAndARowChoosesIt) {
    Click({540, 960});
    ASSERT_TRUE(dropdown->IsExpanded());
    ASSERT_NE(dropdown->List(), nullptr);
    EXPECT_EQ(dropdown->List()->Name(), "Dropdown List");
    EXPECT_EQ(RowNames(), (Strings{"Item 0: Easy", "Item 1: Hard", "Item 2: Insane"}));
    // Rows as tall as the control, from its lower edge down, each showing its option.
    EXPECT_EQ(TopName({540, 900}), "Item 0: Easy");
    EXPECT_EQ(TopName({540, 840}), "Item 1: Hard");
    EXPECT_EQ(TopName({540, 780}), "Item 2: Insane");
    EXPECT_EQ(dropdown->List()->GetTransform().Children()[1]->GetGameObject().GetComponentInChildren<Text>()->GetText(),
              "Hard");
    const Strings drawn = Drawn();
    ASSERT_GE(drawn.size(), 4u);
    // The last row and then its label are the final draws, so the list lies above the rest of the
    // canvas.
    EXPECT_EQ(drawn[drawn.size() - 2], "Item 2: Insane");
    EXPECT_EQ(drawn.back(), "Item Label");

    Click({540, 840});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(caption->GetText(), "Hard");
    EXPECT_EQ(chosen, std::vector<int>{1});
    EXPECT_EQ(dropdown->List(), nullptr);
    EXPECT_EQ(GameObject::Find("Dropdown List"), nullptr);
    EXPECT_EQ(GameObject::Find("Blocker"), nullptr);
    // With the list and its blocker gone, the same point reaches the button underneath again.
    EXPECT_EQ(TopName({540, 840}), "Behind");
}

TEST_F(DropdownTest, AClickOutsideTheOpenListClosesItAndGoesNoFurther) {
    Click({540, 960});
    ASSERT_TRUE(dropdown->IsExpanded());
    // Below the list, which ends at 930 - 180 = 750, but over the button. The first click only
    // closes the list; the second one, with nothing open, reaches the button.
    Click({540, 200});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(behindClicks, 0);
    EXPECT_TRUE(chosen.empty());
    Click({540, 200});
    EXPECT_EQ(behindClicks, 1);

    // A click on the control while it is open closes it too.
    Click({540, 960});
    Click({540, 960});
    EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(DropdownTest, ATemplateIsCopiedWithARowPerOptionMadeFromItsItem) {
    // Template (below the control, one item tall plus 4 of padding) > Item (toggle) > label.
    RectTransform& list = MakeRect("Template", &dropdown->GetTransform(), {0, 44});
    // Anchored along the control's lower edge with its pivot at the top, the template takes the
    // control's width and hangs down from 930.
    list.SetAnchors({0, 0}, {1, 0});
    list.SetPivot({0.5f, 1});
    list.SetAnchoredPosition({0, 0});
    list.GetGameObject().AddComponent<Image>();
    RectTransform& item = MakeRect("Item", &list, {0, 40});
    item.SetAnchors({0, 1}, {1, 1});
    item.SetPivot({0.5f, 1});
    // The item starts 2 below the template's top, which is half of the padding of 4.
    item.SetAnchoredPosition({0, -2});
    item.GetGameObject().AddComponent<Image>();
    item.GetGameObject().AddComponent<Toggle>();
    RectTransform& labelRect = MakeRect("Item Label", &item, {200, 40});
    labelRect.SetAnchoredPosition({0, 0});
    Text* label = labelRect.GetGameObject().AddComponent<Text>();
    dropdown->SetItemText(label);
    // The template itself stays inactive; what opens is an active copy of it.
    list.GetGameObject().SetActive(false);
    dropdown->SetValue(2);
    // Setting the value has just notified the listener, so that entry is dropped before the click.
    chosen.clear();

    Click({540, 960});
    GameObject* shown = dropdown->List();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->ActiveInHierarchy());
    EXPECT_FALSE(list.GetGameObject().ActiveSelf());
    EXPECT_EQ(RowNames(), (Strings{"Item 0: Easy", "Item 1: Hard", "Item 2: Insane"}));
    std::vector<Toggle*> rows;
    shown->GetComponentsInChildren(rows);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[0]->IsOn());
    EXPECT_TRUE(rows[2]->IsOn());  // the chosen option
    EXPECT_EQ(rows[1]->GetGameObject().GetComponentInChildren<Text>()->GetText(), "Hard");
    // The list grew to hold the rows: 930 is the control's lower edge.
    EXPECT_EQ(static_cast<RectTransform&>(shown->GetTransform()).Size().y, 3 * 40 + 4);
    // The centre of the second row is at 930 - 2 - 40 - 20 = 868. The label spans x from 440 to
    // 640 and the row from 390 to 690, so 420 hits the row but not its label.
    EXPECT_EQ(TopName({420, 930 - 2 - 40 - 20}), "Item 1: Hard");  // beside its label

    Click({540, 930 - 2 - 40 - 20});  // on the label: the row hears it
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(chosen, std::vector<int>{1});
    EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(DropdownTest, AListThatWouldLeaveTheScreenOpensTheOtherWay) {
    // The control now spans y from 0 to 60. Three rows need 180, which does not fit below it, so
    // the list takes 60 to 240 with row centres at 90, 150 and 210.
    static_cast<RectTransform&>(dropdown->GetTransform()).SetAnchoredPosition({0, -930});  // at the bottom edge
    Click({540, 30});
    ASSERT_NE(dropdown->List(), nullptr);
    // Above the control, the rows in the same order.
    EXPECT_EQ(TopName({540, 90}), "Item 2: Insane");
    EXPECT_EQ(TopName({540, 210}), "Item 0: Easy");
}

}  // namespace
}  // namespace engine
