/*
 * Exercises the components that write translated strings into the Text on their own object, one
 * from a single key with fixed text around it, the other from a row of joined pieces. The fixture
 * picks English and starts the translation table; cases then change the language through the
 * shared LocalizationManager and read the Text back. Further cases cover objects built from JSON
 * before the event bus exists, calls made during application quit, and a localizer that throws.
 */
#include "game/core/localization/TextUiLocalizer.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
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
// The comma expression runs the registration during static initialisation and yields true; the
// constant exists only to trigger it.
const bool registered = (engine::ComponentTypes::Register<FailingLocalizer>("FailingLocalizer"), true);

class TextUiLocalizerTest : public ::testing::Test {
protected:
    // The bus is left to whatever first needs it: texts that wake before it exists must show.
    TextUiLocalizerTest() {
        // The language is set before the table starts, so that English is already in place for
        // anything that reads it on start-up.
        engine::DeviceFacts::SetLanguage("English");
        table.Start();
    }
    engine::Text& NewText(const char* name) { return *engine::GameObject::Create(name)->AddComponent<engine::Text>(); }

    LocalizationTest::Table table;
};

TEST_F(TextUiLocalizerTest, FollowsTheLanguageWithItsFixedTextsAndUpperCase) {
    engine::Text& text = NewText("Title");
    auto* localizer = text.GetGameObject().AddComponent<TextUiLocalizer>();
    localizer->SetText("greeting", "<", ">");
    EXPECT_EQ(text.GetText(), "<Hello>");

    localizer->SetUpper(true);
    // Upper case covers the fixed texts as well as the translation: "a " + "Hello" + " b" becomes
    // "A HELLO B".
    localizer->SetText("greeting", "a ", " b");
    EXPECT_EQ(text.GetText(), "A HELLO B");

    text.GetGameObject().SetActive(false);  // inactive localisers follow too
    Manager<LocalizationManager>::Instance()->ChangeLanguage(SystemLanguage::Russian, false);
    EXPECT_EQ(text.GetText(), "A ПРИВЕТ B");
}

TEST_F(TextUiLocalizerTest, TextsWakingBeforeTheBusExistsAreFilled) {
    // Guards the premise of the case: if the fixture had already made the bus, the texts below
    // would wake under ordinary conditions and prove nothing.
    ASSERT_FALSE(Manager<EventManager>::IsExist());
    engine::Assets::Mount("Test/Loc/Labels", R"({"objects": [
        {"id": 1, "name": "Title", "components": [{"type": "Text", "id": 2, "fields": {}},
            {"type": "TextUiLocalizer", "id": 3, "fields": {"_key": "greeting", "_afterText": "!"}}]},
        {"id": 4, "name": "Row", "components": [{"type": "Text", "id": 5, "fields": {}},
            {"type": "TextUiLocalizerRow", "id": 6, "fields": {"_keys": [{"Key": "greeting"}]}}]}]})");
    const engine::BuiltObjects built =
        engine::BuildObjects(*engine::Assets::LoadJson("Test/Loc/Labels"), "Test/Loc/Labels");
    ASSERT_EQ(built.Roots.size(), 2u);
    EXPECT_EQ(built.Roots[0]->GetComponent<engine::Text>()->GetText(), "Hello!");
    EXPECT_EQ(built.Roots[1]->GetComponent<engine::Text>()->GetText(), " Hello");
}

TEST_F(TextUiLocalizerTest, WhileTheGameQuitsTextsKeepWhatTheyShow) {
    engine::Text& text = NewText("Title");
    auto* localizer = text.GetGameObject().AddComponent<TextUiLocalizer>();
    localizer->SetText("greeting", "", "");
    auto* row = text.GetGameObject().AddComponent<TextUiLocalizerRow>();
    // The calls are made from inside the quit callback because updates attempted while the quit is
    // under way are what matters here. Localizer and row share one Text, so a write by either
    // would show in it.
    struct Quitter : engine::Behaviour {
        TextUiLocalizer* Localizer = nullptr;
        TextUiLocalizerRow* Row = nullptr;
        std::string* Seen = nullptr;
        void OnApplicationQuit() override {
            Localizer->SetText("Title", "<", ">");
            Row->SetKeys({{"a", "", "", true}});
            Row->Refresh();
            *Seen = Localizer->GetGameObject().GetComponent<engine::Text>()->GetText();
        }
    };
    // Kept outside the component, so the result can be read after Quit without touching the
    // component again.
    std::string seen;
    auto* quitter = engine::GameObject::Create("Quitter")->AddComponent<Quitter>();
    quitter->Localizer = localizer;
    quitter->Row = row;
    quitter->Seen = &seen;
    table.world->Quit();
    EXPECT_EQ(seen, "Hello");
}

TEST_F(TextUiLocalizerTest, RowJoinsItsPiecesEachAfterASpace) {
    engine::Text& text = NewText("Row");
    auto* row = text.GetGameObject().AddComponent<TextUiLocalizerRow>();
    row->SetKeys({{"a", "", "", true}, {"b", "", "", true}});
    row->Refresh();
    EXPECT_EQ(text.GetText(), " a b");

    // A piece holds its key, the text after it, the text before it, and a flag that takes the key
    // literally. So the first gives "(" + "Привет" + "!" and the second "x" + ")", each led by a
    // space. The language change redraws the row without a call to Refresh.
    row->SetKeys({{"greeting", "!", "(", false}, {"x", ")", "", true}});
    Manager<LocalizationManager>::Instance()->ChangeLanguage(SystemLanguage::Russian, false);
    EXPECT_EQ(text.GetText(), " (Привет! x)");
}

TEST_F(TextUiLocalizerTest, AFailingLocalizerIsLoggedAndTheOthersStillRefresh) {
    engine::GameObject::Create("Broken")->AddComponent<FailingLocalizer>();
    engine::Text& text = NewText("Title");
    text.GetGameObject().AddComponent<TextUiLocalizer>()->SetText("greeting", "", "");
    // Capturing starts just before the language change, so the count covers that one refresh
    // round.
    engine::LogCapture log;
    Manager<LocalizationManager>::Instance()->ChangeLanguage(SystemLanguage::Russian, false);
    EXPECT_EQ(log.Count("Exception in localizer: broken label"), 1);
    EXPECT_EQ(text.GetText(), "Привет");
}

}  // namespace
