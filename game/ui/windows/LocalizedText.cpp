/*
 * Fetches the text of a key from the localization manager and writes it to a label; the label
 * itself goes into the lookup. Without a manager the label keeps its old text.
 */
#include "game/ui/windows/LocalizedText.h"

#include "engine/ui/Text.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextFormat.h"

void SetLocalizedText(engine::Text* text, std::string_view key, bool outline) {
    if (!text) return;
    if (LocalizationManager* localization = Manager<LocalizationManager>::Instance())
        text->SetText(localization->GetLocale(*text, key, outline));
}

// A text of "Get {0}" with the value "5" is shown as "Get 5".
void SetLocalizedFormat(engine::Text* text, std::string_view key, std::string_view value, bool outline) {
    if (!text) return;
    if (LocalizationManager* localization = Manager<LocalizationManager>::Instance())
        text->SetText(FormatText(localization->GetLocale(*text, key, outline), {value}));
}
