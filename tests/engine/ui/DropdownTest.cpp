#include "engine/ui/Dropdown.h"

#include <gtest/gtest.h>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using DropdownTest = testing::UiFixture;

TEST_F(DropdownTest, ChoosingAnOptionShowsItAndTellsTheListeners) {
    auto* dropdown = GameObject::Create("dropdown")->AddComponent<Dropdown>();
    auto* caption = GameObject::Create("caption")->AddComponent<Text>();
    dropdown->SetCaptionText(caption);
    std::vector<int> chosen;
    dropdown->onValueChanged.AddListener([&](int value) { chosen.push_back(value); });

    dropdown->AddOptions({"Easy", "Hard", "Insane"});
    EXPECT_EQ(caption->GetText(), "Easy");
    dropdown->SetValue(0);  // unchanged: silent
    dropdown->SetValue(7);  // clamped to the last option
    EXPECT_EQ(caption->GetText(), "Insane");

    PointerEventData click;
    dropdown->OnPointerClick(click);
    EXPECT_TRUE(dropdown->IsExpanded());
    dropdown->Choose(1);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(caption->GetText(), "Hard");
    EXPECT_EQ(chosen, (std::vector<int>{2, 1}));
}

}  // namespace
}  // namespace engine
