/*
 * Follows one input field from ignored typing through filtering, deletion and loss of focus,
 * collecting its change and end events along the way.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using InputFieldTest = testing::UiFixture;

TEST_F(InputFieldTest, TypingFollowsContentTypeAndLimitAndEndsOnDeselect) {
    auto* field = GameObject::Create("field")->AddComponent<InputField>();
    auto* shown = GameObject::Create("shown")->AddComponent<Text>();
    field->SetTextComponent(shown);
    field->SetContentType(InputField::ContentType::IntegerNumber);
    field->SetCharacterLimit(4);
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](std::string text) { changes.push_back(text); });
    field->onEndEdit.AddListener([&](std::string text) { ends.push_back(text); });

    field->ProcessText("12");  // not focused: ignored
    EXPECT_EQ(field->GetText(), "");
    field->ActivateInputField();
    // Keeps the minus, 5, 0 and 1: the letter and the two-byte character are dropped, and the
    // limit of 4 cuts off the rest. The literal is split because the hex escape would otherwise
    // swallow the digits after it.
    field->ProcessText(
        "-5a0\xC3\xA9"
        "123");
    EXPECT_EQ(field->GetText(), "-501");
    field->Backspace();
    EXPECT_EQ(shown->GetText(), "-50");

    EventSystem::Current().SetSelectedGameObject(nullptr);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"-50"}));
    // One change per call that edits the text, not one per character.
    EXPECT_EQ(changes, (std::vector<std::string>{"-501", "-50"}));

    field->SetTextWithoutNotify("500");
    EXPECT_EQ(shown->GetText(), "500");
    EXPECT_EQ(changes.size(), 2u);
}

}  // namespace
}  // namespace engine
