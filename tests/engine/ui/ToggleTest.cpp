/*
 * Checks when a toggle changes state and whom it tells. MakeToggle attaches a listener that adds
 * the toggle's name and a plus or minus to a shared log, so a test can compare the order of
 * notifications across toggles as well as their number.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class ToggleTest : public testing::UiFixture {
protected:
    Toggle& MakeToggle(const std::string& name, bool on) {
        auto* toggle = GameObject::Create(name)->AddComponent<Toggle>();
        // Set silently and before the listener is added, so the starting state leaves nothing in
        // the log.
        toggle->SetIsOnWithoutNotify(on);
        toggle->onValueChanged.AddListener([this, name](bool value) { log.push_back(name + (value ? "+" : "-")); });
        return *toggle;
    }
    std::vector<std::string> log;
};

TEST_F(ToggleTest, ValueChangedFiresOnlyWhenTheStateChanges) {
    Toggle& toggle = MakeToggle("t", false);
    toggle.SetIsOn(false);
    toggle.SetIsOn(true);
    toggle.SetIsOn(true);
    toggle.SetIsOnWithoutNotify(false);
    PointerEventData click;
    toggle.OnPointerClick(click);
    toggle.SetInteractable(false);
    toggle.OnPointerClick(click);
    // The first entry is the change to on, the second the click after the silent switch off.
    // Setting the same value again and clicking while not interactable add nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"t+", "t+"}));
    EXPECT_TRUE(toggle.IsOn());
}

TEST_F(ToggleTest, GroupKeepsOneOnAndTellsTheOthers) {
    auto* group = GameObject::Create("group")->AddComponent<ToggleGroup>();
    Toggle& a = MakeToggle("a", true);
    Toggle& b = MakeToggle("b", false);
    // One on and one off already satisfies the group, so joining it logs nothing.
    a.SetGroup(group);
    b.SetGroup(group);

    b.SetIsOn(true);
    // The toggle that gives way reports before the one that takes over.
    EXPECT_EQ(log, (std::vector<std::string>{"a-", "b+"}));
    EXPECT_EQ(group->ActiveToggle(), &b);

    b.SetIsOn(false);  // the only one on stays on
    EXPECT_TRUE(b.IsOn());
    group->SetAllowSwitchOff(true);
    b.SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, CheckGraphicFollowsTheState) {
    Toggle& toggle = MakeToggle("t", true);
    auto* check = GameObject::Create("check")->AddComponent<Image>();
    toggle.SetCheckGraphic(check);
    EXPECT_TRUE(check->Enabled());
    toggle.SetIsOn(false);
    // The state shows in the graphic component's enabled flag.
    EXPECT_FALSE(check->Enabled());
}

}  // namespace
}  // namespace engine
