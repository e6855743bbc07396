/*
 * Builds a label as before text, localised key and after text, upper-cases the whole when asked,
 * and writes it to the Text component. SetText and SetUpper change the stored inputs and then call
 * Refresh, which does the work. Awake finds the component and calls Refresh once if none has
 * succeeded yet.
 */
#include "game/core/localization/TextUiLocalizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextCase.h"

void TextUiLocalizer::Awake() {
    if (!_text.Get()) _text = GetGameObject().GetComponent<engine::Text>();
    if (!_initialized) Refresh();
}

void TextUiLocalizer::Refresh() {
    if (engine::World::Current().IsQuitting()) return;
    engine::Text* text = _text.Get();
    LocalizationManager* localization = Manager<LocalizationManager>::Instance();
    // Leaving early keeps _initialized false, so a Refresh that ran too soon to find the component
    // is made good by Awake.
    if (!text || !localization) return;
    std::string value = _beforeText + localization->GetLocale(*text, _key, _outlined) + _afterText;
    if (_upper) value = TextCase::Upper(value);
    text->SetText(std::move(value));
    _initialized = true;
}

void TextUiLocalizer::SetText(std::string key, std::string before, std::string after) {
    _key = std::move(key);
    _beforeText = _upper ? TextCase::Upper(before) : std::move(before);
    _afterText = _upper ? TextCase::Upper(after) : std::move(after);
    Refresh();
}

void TextUiLocalizer::SetUpper(bool upper) {
    _upper = upper;
    Refresh();
}
