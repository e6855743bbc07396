#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"

/// A message with a title, a description and one button that closes it.
class WindowInform : public WindowBase {
public:
    /// Each text the template has shows its key's localised text; absent ones are skipped.
    void Init(std::string_view titleKey, std::string_view descriptionKey, std::string_view buttonKey);

    template <class V>
    void Fields(V& v) {
        v("_title", _title);
        v("_titleD", _titleD);
        v("_but", _but);
    }

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _titleD;
    engine::Ref<engine::Text> _but;
};
