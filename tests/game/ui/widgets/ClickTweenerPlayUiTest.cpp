/*
 * Clicks a tweened button and counts how often its action fires. The button is instantiated from a
 * template that binds the click event to a counter component, so the test also passes through
 * component registration and event binding. The fixture plays the tween forward in time, which
 * lets the tests look at the count at the click, halfway through the press animation and after it.
 * One flag in the template decides whether the action fires at the click or once the animation is
 * over.
 */
#include "game/ui/widgets/ClickTweenerPlayUi.h"

#include <gtest/gtest.h>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentTypes.h"
#include "tests/engine/tween/TweenFixture.h"
#include "tests/support/CaseName.h"

namespace {

/// Counts the calls of the action a click fires.
class ClickCounter : public engine::Behaviour {
public:
    void Hit() { ++Hits; }
    int Hits = 0;
};

// The comma expression registers the counter during static initialization and yields true, so the
// template can name its type and the binding can find "Hit" before any test runs.
const bool registered =
    (engine::ComponentTypes::Register<ClickCounter>("ClickTweenerTest.Counter").Op("Hit", &ClickCounter::Hit), true);

class ClickTweenerPlayUiTest : public engine::testing::TweenFixture {
protected:
    ~ClickTweenerPlayUiTest() override { engine::Assets::ClearMounts(); }

    /// A button with the press preset (or none) whose action counts.
    ClickTweenerPlayUi& Button(const std::string& data, bool onClickEvent) {
        // The preset names only its type, so the animation uses that type's default values. The
        // data argument below is pasted in as raw JSON, so callers pass a path with its quotes, or
        // null.
        engine::Assets::Mount("Test/Tweeners/Press", R"({"$type": "TweenerDataScaleChange"})");
        engine::Assets::Mount("Test/ClickTweener", R"({"objects": [
            {"id": 1, "name": "Button", "components": [
              {"type": "ClickTweenerTest.Counter", "id": 2},
              {"type": "ClickTweenerPlayUi", "id": 3, "fields": {"_data": )" +
                                                       data + R"(, "_playSound": false,
                "_onClickEvent": )" + (onClickEvent ? "true" : "false") +
                                                       R"(,
                "_event": {"bindings": [{"target": {"$ref": 2}, "operation": "Hit", "argument": null}]}}}]}]})");
        // A copy of the template, which is why the object is called "Button(Clone)" in the log
        // message checked below.
        engine::GameObject* button = engine::Instantiate("Test/ClickTweener");
        counter = button->GetComponent<ClickCounter>();
        return *button->GetComponent<ClickTweenerPlayUi>();
    }

    ClickCounter* counter = nullptr;
};

struct OrderRow : engine::NamedCase {
    bool OnClickEvent;
    /// Calls of the action right after the click, during the preset and after it.
    int AtClick;
    int During;
    int After;
};

class ClickTweenerPlayUiOrderTest : public ClickTweenerPlayUiTest, public ::testing::WithParamInterface<OrderRow> {};

TEST_P(ClickTweenerPlayUiOrderTest, FiresItsActionOnceAndTakesNoClickWhilePlaying) {
    // Ties the tests to the registration; without it the template could not create its counter.
    ASSERT_TRUE(registered);
    ClickTweenerPlayUi& button = Button(R"("Test/Tweeners/Press")", GetParam().OnClickEvent);
    button.Click();
    EXPECT_EQ(counter->Hits, GetParam().AtClick);
    Play(0.2f);
    // Shows that the press animation is really under way, so the next click does meet a busy
    // button.
    EXPECT_LT(button.GetTransform().LocalScale().x, 0.9f);
    button.Click();  // busy: nothing
    EXPECT_EQ(counter->Hits, GetParam().During);
    // Half a second in all: the animation has ended and the scale is back at 1.
    Play(0.3f);
    EXPECT_EQ(counter->Hits, GetParam().After);
    EXPECT_NEAR(button.GetTransform().LocalScale().x, 1.0f, 1e-4f);

    button.ForceClick();  // idle again
    Play(0.5f);
    // The ignored click is not made up for later: two accepted clicks give exactly twice the count
    // of one.
    EXPECT_EQ(counter->Hits, 2 * GetParam().After);
}

// With the flag off the count goes 0, 0, 1, so the action waits for the end. With it on it goes 1,
// 1, 1: it fires at once, and neither the busy click nor the end adds another.
INSTANTIATE_TEST_SUITE_P(Order, ClickTweenerPlayUiOrderTest,
                         ::testing::Values(OrderRow{{"AfterThePreset"}, false, 0, 0, 1},
                                           OrderRow{{"AtTheClick"}, true, 1, 1, 1}),
                         engine::CaseName());

TEST_F(ClickTweenerPlayUiTest, WithoutAPresetItLogsAndFiresAtOnce) {
    ClickTweenerPlayUi& button = Button("null", false);
    // Captured after the button is built, so only what the click logs is counted.
    engine::LogCapture log;
    button.Click();
    EXPECT_EQ(counter->Hits, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Button(Clone)Has no tween data on it!"), 1);
    button.Click();  // never busy
    EXPECT_EQ(counter->Hits, 2);
}

TEST_F(ClickTweenerPlayUiTest, ADisabledButtonTakesNoClick) {
    ClickTweenerPlayUi& button = Button(R"("Test/Tweeners/Press")", true);
    button.SetDisable(true);
    button.Click();
    // Gives a delayed action time to show up, so the zero covers the end of an animation as well
    // as the moment of the click.
    Play(0.5f);
    EXPECT_EQ(counter->Hits, 0);
    button.SetDisable(false);
    button.Click();
    // No time has to pass here, because this button fires its action at the click.
    EXPECT_EQ(counter->Hits, 1);
}

}  // namespace
