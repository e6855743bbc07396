/*
 * Tests small UI widgets on objects built from JSON text. Node() and Template() write the text,
 * and Make() mounts it and instantiates it under a canvas. The tests then call the widget directly
 * or run frames, and read the result from the neighbouring components, such as a rectangle's size,
 * a text's visible characters or the renderer's draw list. References inside a template are plain
 * ids, so the numbering used by Node() matters to every test that links objects.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventData.h"
#include "game/ui/widgets/AnimationText.h"
#include "game/ui/widgets/ClickHandlerUi.h"
#include "game/ui/widgets/CustomInvertMaskUi.h"
#include "game/ui/widgets/CustomToggleUi.h"
#include "game/ui/widgets/CustomVerticalLayoutGroupReverseUi.h"
#include "game/ui/widgets/FillBarSections.h"
#include "game/ui/widgets/FillRectTransformUi.h"
#include "game/ui/widgets/SetTargetRectSizeUi.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/FindChild.h"

namespace {

using engine::GameObject;

// One object of a mounted template: a rectangle of `size` under `parent` (0: the root) with
// further components, each written as its JSON.
std::string Node(int id, const std::string& name, int parent, std::vector<std::string> components,
                 const std::string& size = "[100, 100]", bool active = true) {
    // The rectangle takes the object's id plus one, so ids are spaced by ten and a field that
    // needs the rectangle of node 10 refers to 11. Both anchors sit at the parent's centre, which
    // makes the size delta the actual size whatever the parent measures.
    std::string out = R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "parent": )" +
                      std::to_string(parent) + R"(, "active": )" + (active ? "true" : "false") +
                      R"(, "layer": 5, "components": [{"type": "RectTransform", "id": )" + std::to_string(id + 1) +
                      R"(, "fields": {"_anchorMin": [0.5, 0.5], "_anchorMax": [0.5, 0.5], "_sizeDelta": )" + size +
                      "}}";
    for (const std::string& component : components) out += ", " + component;
    return out + "]}";
}

std::string Template(const std::vector<std::string>& nodes) {
    std::string out = R"({"objects": [)";
    // The comma goes before each node except the first, as JSON allows none after the last.
    for (size_t i = 0; i < nodes.size(); ++i) out += (i ? ", " : "") + nodes[i];
    return out + "]}";
}

class WidgetsTest : public engine::testing::UiFixture {
protected:
    ~WidgetsTest() override { engine::Assets::ClearMounts(); }

    /// Mounts the template and makes it under a fresh canvas.
    GameObject& Make(const std::string& json) {
        engine::Assets::Mount("Test/Widget", json);
        // The canvas is made on the first call and kept, so a second template in the same test
        // would share it.
        if (!_canvas) _canvas = &MakeCanvas("Canvas");
        return *engine::Instantiate("Test/Widget", &_canvas->GetTransform());
    }
    static GameObject& Child(GameObject& root, const std::string& name) { return engine::FindChild(root, name); }
    void Frame(float delta = 0.1f) { world.RunFrame(delta); }

    engine::Canvas* _canvas = nullptr;
};

class FillBarSectionsTest : public WidgetsTest {
protected:
    // Members are initialised in the order they are declared, so root must stay first: bar and
    // container are both looked up in it. The references mix kinds: 12 and 32 are components, 21
    // is the container's rectangle and 40 is the separator object itself. That separator is
    // inactive and hangs under the bar, not the container, so the container's children are the
    // separators the bar has made and nothing else.
    FillBarSectionsTest()
        : root(Make(Template({
              Node(
                  1, "Bar", 0,
                  {R"({"type": "FillBarSections", "id": 3, "fields": {"_title": {"$ref": 12}, "_container": {"$ref": 21}, "_fill": {"$ref": 32}, "_sectionSepPrefab": {"$ref": 40}}})"}),
              Node(10, "Title", 1, {R"({"type": "Text", "id": 12})"}),
              Node(20, "Container", 1, {R"({"type": "HorizontalLayoutGroup", "id": 23})"}, "[300, 20]"),
              Node(30, "Fill", 1, {R"({"type": "Image", "id": 32, "fields": {"_type": 3}})"}),
              Node(40, "Separator", 1, {}, "[4, 20]", false),
          }))),
          bar(*root.GetComponent<FillBarSections>()), container(Child(root, "Container").GetTransform()) {}

    std::vector<engine::Transform*> Separators() const { return container.Children(); }

    GameObject& root;
    FillBarSections& bar;
    engine::Transform& container;
};

TEST_F(FillBarSectionsTest, SeparatorsAreRebuiltOnlyWhenTheirCountChanges) {
    bar.Init(3, 0.5f, "Attempts");
    const auto first = Separators();
    // Three sections meet at two boundaries, so n sections need n - 1 separators.
    ASSERT_EQ(first.size(), 2u);
    // The copies must be switched on, since the object they are made from is inactive.
    for (engine::Transform* separator : first) EXPECT_TRUE(separator->GetGameObject().ActiveSelf());
    // The container is 300 wide, so each of three sections is 100, and the expected spacing is
    // that width negated.
    EXPECT_FLOAT_EQ(container.GetGameObject().GetComponent<engine::HorizontalLayoutGroup>()->Spacing(), -100.0f);
    EXPECT_EQ(Child(root, "Title").GetComponent<engine::Text>()->GetText(), "Attempts");
    EXPECT_FLOAT_EQ(Child(root, "Fill").GetComponent<engine::Image>()->FillAmount(), 0.5f);

    bar.Init(3, 0.25f, "Again");
    // The lists hold pointers, so equality means the very same objects, not merely as many of
    // them.
    EXPECT_EQ(Separators(), first) << "the same separators are kept";
    bar.Init(4, 1, "Four");
    EXPECT_EQ(Separators().size(), 3u);
    bar.Init(1, 1, "One");
    // No frame has run since Init, so the old separators must leave the container during the call
    // itself. A removal that waited for the end of the frame would still be counted here.
    EXPECT_TRUE(Separators().empty());
}

TEST_F(FillBarSectionsTest, NoSectionsSkipsOnlyTheSeparators) {
    bar.Init(3, 0.5f, "Attempts");
    // A count of zero leaves the two separators of the previous call in place, while the title and
    // the fill take their new values.
    bar.Init(0, 0.75f, "None");
    EXPECT_EQ(Separators().size(), 2u);
    EXPECT_EQ(Child(root, "Title").GetComponent<engine::Text>()->GetText(), "None");
    EXPECT_FLOAT_EQ(Child(root, "Fill").GetComponent<engine::Image>()->FillAmount(), 0.75f);
}

TEST_F(WidgetsTest, ABarWithoutATitleSkipsTheTitleAndFillsAllTheSame) {
    // Added from code instead of a template, the bar has none of its references set: no title,
    // container, fill or separator.
    auto* bar = GameObject::Create("Bar")->AddComponent<FillBarSections>();
    bar->SetTitle("Attempts");
    bar->Init(3, 0.5f, "Attempts");
    bar->Show(1);
    // Nothing to write the title into; the rest of the bar still went on.
    const auto* group = bar->GetGameObject().GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

TEST_F(FillBarSectionsTest, ShowAddsAnOpacityGroupOnce) {
    EXPECT_EQ(root.GetComponent<engine::CanvasGroup>(), nullptr);
    bar.Show(0.5f);
    bar.Show(0.25f);
    std::vector<engine::CanvasGroup*> groups;
    // Collecting all the groups, not just the first, is what would reveal a second one added by
    // the second Show.
    root.GetComponents(groups);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_FLOAT_EQ(groups[0]->Alpha(), 0.25f);
}

// A value given to the bar and the width expected for it when the maximum is 200.
struct WidthCase : engine::NamedCase {
    float value;
    float width;
};

class FillRectTransformUiTest : public WidgetsTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(FillRectTransformUiTest, WidthIsTheMaximumTimesTheValue) {
    GameObject& root = Make(Template({
        Node(1, "Bar", 0,
             {R"({"type": "FillRectTransformUi", "id": 3, "fields": {"_rect": {"$ref": 11}, "_fillMax": 200}})"}),
        Node(10, "Fill", 1, {}, "[50, 30]"),
    }));
    root.GetComponent<FillRectTransformUi>()->SetValue(GetParam().value);
    // The fill starts at 50 by 30. Its height of 30 has to survive, as only the width follows the
    // value.
    const engine::Vector2 size = static_cast<engine::RectTransform&>(Child(root, "Fill").GetTransform()).Size();
    EXPECT_FLOAT_EQ(size.x, GetParam().width);
    EXPECT_FLOAT_EQ(size.y, 30) << "height unchanged";
}

// Half of 200 is 100, and 1.5 gives 300: a value above one is not clamped and widens the fill past
// its maximum.
INSTANTIATE_TEST_SUITE_P(Values, FillRectTransformUiTest,
                         ::testing::Values(WidthCase{{"Zero"}, 0, 0}, WidthCase{{"Half"}, 0.5f, 100},
                                           WidthCase{{"Full"}, 1, 200}, WidthCase{{"AboveOne"}, 1.5f, 300}),
                         engine::CaseName{});

TEST_F(WidgetsTest, ToggleShowsOneObjectPerStateWhileEnabled) {
    // Enable and Disable refer to whole objects, 10 and 20. Both start active in the template, so
    // the first checks can pass only if the toggle applied its state without any call from the
    // test.
    GameObject& root = Make(Template({
        Node(
            1, "Toggle", 0,
            {R"({"type": "CustomToggleUi", "id": 3, "fields": {"_isOn": false, "Enable": {"$ref": 10}, "Disable": {"$ref": 20}}})"}),
        Node(10, "On", 1, {}),
        Node(20, "Off", 1, {}),
    }));
    auto& toggle = *root.GetComponent<CustomToggleUi>();
    GameObject& on = Child(root, "On");
    GameObject& off = Child(root, "Off");
    EXPECT_FALSE(on.ActiveSelf()) << "set from the state when enabled";
    EXPECT_TRUE(off.ActiveSelf());
    toggle.SetIsOn(true);
    EXPECT_TRUE(on.ActiveSelf());
    EXPECT_FALSE(off.ActiveSelf());
    toggle.SetEnabled(false);
    // The state does change to off here, but the objects keep showing on. Enabling the toggle
    // again must therefore read the current state, not wait for the next change.
    toggle.SetIsOn(false);
    EXPECT_TRUE(on.ActiveSelf()) << "a disabled toggle no longer listens";
    toggle.SetEnabled(true);
    EXPECT_FALSE(on.ActiveSelf());
    EXPECT_TRUE(off.ActiveSelf());
}

// The meaning of speed depends on the type: seconds for each character, or seconds for the whole
// text. The last field is the total expected, so 40 characters at 0.05 come to 2 seconds, while a
// duration of 1 stays 1 whatever the length.
struct RevealCase : engine::NamedCase {
    AnimationText::AnimateSpeedType type;
    float speed;
    int length;
    float seconds;
};

class AnimationTextTest : public WidgetsTest, public ::testing::WithParamInterface<RevealCase> {};

TEST_P(AnimationTextTest, RevealsEveryCharacterOverItsDuration) {
    const RevealCase& c = GetParam();
    GameObject& root =
        Make(Template({Node(1, "Text", 0,
                            {R"({"type": "Text", "id": 3, "fields": {"_text": ")" +
                                 std::string(static_cast<size_t>(c.length), 'a') + R"("}})",
                             R"({"type": "AnimationText", "id": 4, "fields": {"textComponent": {"$ref": 3}}})"})}));
    auto& animation = *root.GetComponent<AnimationText>();
    auto& text = *root.GetComponent<engine::Text>();
    animation.AnimateText(c.type, c.speed);
    EXPECT_EQ(text.VisibleCharacterCount(), 0);
    // Adding a half rounds to the nearest whole, because 0.1 has no exact binary form and plain
    // truncation could lose a frame. Two seconds give 20 frames: 10 to the middle, 9 more, then
    // the last one.
    const int frames = static_cast<int>(c.seconds / 0.1f + 0.5f);
    for (int i = 0; i < frames / 2; ++i) Frame();
    EXPECT_NEAR(text.VisibleCharacterCount(), c.length / 2, 1) << "linear: half way at half time";
    // Stops one frame short of the end, so the check after it catches a reveal that finishes
    // early.
    for (int i = frames / 2; i < frames - 1; ++i) Frame();
    EXPECT_LT(text.VisibleCharacterCount(), c.length);
    Frame();
    EXPECT_EQ(text.VisibleCharacterCount(), c.length);
    EXPECT_FALSE(animation.IsAnimating());
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, AnimationTextTest,
    ::testing::Values(
        RevealCase{{"DelayByCharacter"}, AnimationText::AnimateSpeedType::DelayByCharacter, 0.05f, 40, 2.0f},
        RevealCase{{"Duration"}, AnimationText::AnimateSpeedType::Duration, 1.0f, 40, 1.0f}),
    engine::CaseName{});

TEST_F(WidgetsTest, AnUnknownSpeedTypeDoesNotStartTheReveal) {
    GameObject& root =
        Make(Template({Node(1, "Text", 0,
                            {R"({"type": "Text", "id": 3, "fields": {"_text": "abc"}})",
                             R"({"type": "AnimationText", "id": 4, "fields": {"textComponent": {"$ref": 3}}})"})}));
    auto& animation = *root.GetComponent<AnimationText>();
    // The value 7 is none of the types tested above. The text must keep its three characters
    // visible, so the call may not hide them before it has settled on a known type.
    animation.AnimateText(static_cast<AnimationText::AnimateSpeedType>(7), 1);
    EXPECT_FALSE(animation.IsAnimating());
    EXPECT_EQ(root.GetComponent<engine::Text>()->VisibleCharacterCount(), 3);
}

TEST_F(WidgetsTest, ClickHandlerSendsDownHeldAndOneUpWhenThePointerLeaves) {
    GameObject& root = Make(Template({Node(1, "Button", 0, {R"({"type": "ClickHandlerUi", "id": 3})"})}));
    auto& handler = *root.GetComponent<ClickHandlerUi>();
    std::vector<std::string> log;
    handler.OnPointDownEvent.AddListener(
        [&log](engine::KeyCode key) { log.push_back("down " + std::string(engine::KeyCodeName(key))); });
    handler.OnPointUpEvent.AddListener(
        [&log](engine::KeyCode key) { log.push_back("up " + std::string(engine::KeyCodeName(key))); });
    handler.OnPointClickEvent.AddListener(
        [&log](engine::KeyCode key) { log.push_back("held " + std::string(engine::KeyCodeName(key))); });
    // The handler is called directly, without a pointer system. Each of the two frames after the
    // press reports the button as held. Leaving ends the press and sends the up event, so the next
    // frame reports nothing and the later release adds no second up.
    engine::PointerEventData press;
    press.Button = engine::PointerButton::Right;
    handler.OnPointerDown(press);
    Frame();
    Frame();
    handler.OnPointerExit(press);
    Frame();
    handler.OnPointerUp(press);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"down Mouse1", "held Mouse1", "held Mouse1", "up Mouse1"}));
}

TEST_F(WidgetsTest, ReverseVerticalLayoutPlacesTheLastChildAtTheTop) {
    GameObject& root = Make(Template({
        Node(1, "List", 0, {R"({"type": "CustomVerticalLayoutGroupReverseUi", "id": 3})"}, "[100, 300]"),
        Node(10, "First", 1, {}),
        Node(20, "Second", 1, {}),
        Node(30, "Third", 1, {}),
    }));
    // Lays the children out at once, so their positions can be read without running a frame. Y
    // grows upwards, so the greatest y is the top of the list.
    root.GetComponent<CustomVerticalLayoutGroupReverseUi>()->ForceSetLayout();
    auto y = [&](const char* name) { return Child(root, name).GetTransform().Position().y; };
    EXPECT_GT(y("Third"), y("Second"));
    EXPECT_GT(y("Second"), y("First"));
}

TEST_F(WidgetsTest, SizeFollowerCopiesTheTargetEachFrame) {
    // References 2 and 11 are the rectangles of the follower and the target, each its node's id
    // plus one.
    GameObject& root = Make(Template({
        Node(
            1, "Follower", 0,
            {R"({"type": "SetTargetRectSizeUi", "id": 3, "fields": {"_rect": {"$ref": 2}, "_rectTarget": {"$ref": 11}}})"}),
        Node(10, "Target", 1, {}, "[70, 40]"),
    }));
    Frame();
    auto& rect = static_cast<engine::RectTransform&>(root.GetTransform());
    EXPECT_EQ(rect.Size(), engine::Vector2(70, 40));
    // Changing the target after the first copy shows that the size is followed, not taken once at
    // the start.
    static_cast<engine::RectTransform&>(Child(root, "Target").GetTransform()).SetSizeDelta({10, 20});
    Frame();
    EXPECT_EQ(rect.Size(), engine::Vector2(10, 20));
}

TEST_F(WidgetsTest, InvertMaskDrawsWhereTheMaskIsNot) {
    auto& render = world.System<engine::RenderSystem>();
    // The cover and the image are both children of the mask. The cover is 1000 wide inside a mask
    // of 100, so it could not show around the hole if it were clipped to the mask's rectangle.
    Make(Template({
        Node(1, "Hole", 0,
             {R"({"type": "Image", "id": 3})", R"({"type": "Mask", "id": 4, "fields": {"_showMaskGraphic": false}})"}),
        Node(10, "Cover", 1, {R"({"type": "CustomInvertMaskUi", "id": 12})"}, "[1000, 1000]"),
        Node(20, "Inside", 1, {R"({"type": "Image", "id": 22})"}),
    }));
    Frame();
    const engine::DrawFrame& frame = render.Frame();
    // The last view in the frame is the one read as the overlay. Its entries hold indices into the
    // frame's items, in drawing order.
    const engine::ViewDrawList& overlay = frame.Views[frame.ViewCount - 1];
    std::vector<std::string> names;
    for (const auto& entry : overlay.Transparent) {
        const engine::DrawItem& item = frame.Items[entry.Item];
        std::string name = item.Owner->GetGameObject().Name();
        // Instantiating adds "(Clone)" to the root's name only; the children keep theirs.
        if (name == "Hole(Clone)") name = "Hole";
        names.push_back(name);
        if (name == "Hole") {
            EXPECT_TRUE(item.WritesStencil);
            EXPECT_FALSE(item.WritesColor) << "a hidden mask only marks its shape";
        } else if (name == "Cover") {
            EXPECT_EQ(item.StencilComp, engine::CompareFunction::NotEqual);
            EXPECT_FALSE(item.Clipped) << "the cover spreads beyond the mask's rectangle";
        } else {
            // An ordinary child is held to the mask by clipping, so its stencil comparison can let
            // everything pass.
            EXPECT_EQ(item.StencilComp, engine::CompareFunction::Always);
            EXPECT_TRUE(item.Clipped);
        }
    }
    // The order matters as much as the set: the hole must write the stencil before the cover
    // compares against it.
    EXPECT_EQ(names, (std::vector<std::string>{"Hole", "Cover", "Inside"}));
}

}  // namespace
