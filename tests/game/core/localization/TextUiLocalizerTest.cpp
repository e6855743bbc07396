#include "game/core/localization/TextUiLocalizer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/serial/ComponentTypes.h"
#include "game/core/events/EventManager.h"
#include "game/core/localization/TextUiLocalizerRow.h"
#include "tests/game/core/localization/LocalizationTestSupport.h"

namespace {

class FailingLocalizer : public engine::Behaviour, public ITextLocalizer {
public:
    void Refresh() override { throw std::runtime_error("broken label"); }
};
const bool registered = (engine::ComponentTypes::Register<FailingLocalizer>("FailingLocalizer"), true);

class TextUiLocalizerTest : public ::testing::Test {
protected:
    TextUiLocalizerTest() {
        engine::DeviceFacts::SetLanguage("English");
        table.Start();
        Manager<EventManager>::Instance();
    }
    engine::Text& NewText(const char* name) {
        return *engine::GameObject::Create(name)->AddComponent<engine::Text>();
    }

    LocalizationTest::Table table;
};

TEST_F(TextUiLocalizerTest, FollowsTheLanguageWithItsFixedTextsAndUpperCase) {
    engine::Text& text = NewText("Title");
    auto* localizer = text.GetGameObject().AddComponent<TextUiLocalizer>();
    localizer->SetText("greeting", "<", ">");
    EXPECT_EQ(text.GetText(), "<Hello>");

    localizer->SetUpper(true);
    localizer->SetText("greeting", "a ", " b");
    EXPECT_EQ(text.GetText(), "A HELLO B");

    text.GetGameObject().SetActive(false);  // inactive localisers follow too
    Manager<LocalizationManager>::Instance()->ChangeLanguage(SystemLanguage::Russian, false);
    EXPECT_EQ(text.GetText(), "A ПРИВЕТ B");
}

TEST_F(TextUiLocalizerTest, RowJoinsItsPiecesEachAfterASpace) {
    engine::Text& text = NewText("Row");
    auto* row = text.GetGameObject().AddComponent<TextUiLocalizerRow>();
    row->SetKeys({{"a", "", "", true}, {"b", "", "", true}});
    row->Refresh();
    EXPECT_EQ(text.GetText(), " a b");

    row->SetKeys({{"greeting", "!", "(", false}, {"x", ")", "", true}});
    Manager<LocalizationManager>::Instance()->ChangeLanguage(SystemLanguage::Russian, false);
    EXPECT_EQ(text.GetText(), " (Привет! x)");
}

TEST_F(TextUiLocalizerTest, AFailingLocalizerIsLoggedAndTheOthersStillRefresh) {
    engine::GameObject::Create("Broken")->AddComponent<FailingLocalizer>();
    engine::Text& text = NewText("Title");
    text.GetGameObject().AddComponent<TextUiLocalizer>()->SetText("greeting", "", "");
    engine::LogCapture log;
    Manager<LocalizationManager>::Instance()->ChangeLanguage(SystemLanguage::Russian, false);
    EXPECT_EQ(log.Count("Exception in localizer: broken label"), 1);
    EXPECT_EQ(text.GetText(), "Привет");
}

}  // namespace
