#include "game/ui/windows/LocalizedText.h"

#include "engine/ui/Text.h"
#include "game/core/localization/LocalizationManager.h"

void SetLocalizedText(engine::Text* text, std::string_view key) {
    if (!text) return;
    if (LocalizationManager* localization = Manager<LocalizationManager>::Instance())
        text->SetText(localization->GetLocale(*text, key, true));
}
