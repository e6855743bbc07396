/*
 * Puts a title into the text component that the _title field refers to; without that component,
 * Initialize does nothing.
 */
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"

/// A window with one line of text.
class WindowAlert : public WindowBase {
public:
    void Initialize(const std::string& title) {
        if (engine::Text* text = _title.Get()) text->SetText(title);
    }

    template <class V>
    void Fields(V& v) {
        v("_title", _title);
    }

private:
    engine::Ref<engine::Text> _title;
};
