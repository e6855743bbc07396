/*
 * Joins the pieces of _keys into one line for the Text component, taking each key literally or
 * through the localisation manager. SetKeys only stores the list, so a Refresh, or enabling the
 * component again, must follow to show it.
 */
#include "game/core/localization/TextUiLocalizerRow.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/localization/LocalizationManager.h"

void TextUiLocalizerRow::Awake() {
    if (!_text.Get()) _text = GetGameObject().GetComponent<engine::Text>();
}

void TextUiLocalizerRow::Refresh() {
    // An empty list leaves the text already shown as it is.
    if (engine::World::Current().IsQuitting() || _keys.empty()) return;
    engine::Text* text = _text.Get();
    LocalizationManager* localization = Manager<LocalizationManager>::Instance();
    if (!text || !localization) return;
    std::string value;
    // The first piece gets its leading space too: bare pieces A and B give " A B".
    for (const Loc& piece : _keys)
        value += " " + piece.Before +
                 (piece.NoLocalizate ? piece.Key : localization->GetLocale(*text, piece.Key, _outlined)) + piece.After;
    text->SetText(std::move(value));
}
