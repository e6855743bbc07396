/*
 * Puts three localised texts, each looked up by its key, into a message's title, description and
 * button.
 */
#include "game/ui/windows/WindowInform.h"

#include "game/ui/windows/LocalizedText.h"

void WindowInform::Init(std::string_view titleKey, std::string_view descriptionKey, std::string_view buttonKey) {
    SetLocalizedText(_title.Get(), titleKey);
    SetLocalizedText(_titleD.Get(), descriptionKey);
    SetLocalizedText(_but.Get(), buttonKey);
}
