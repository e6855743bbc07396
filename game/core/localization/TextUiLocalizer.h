#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/localization/ITextLocalizer.h"

/// Localises its object's text from one key, between a fixed text before and after.
class TextUiLocalizer : public engine::Behaviour, public ITextLocalizer {
public:
    void Refresh() override;
    /// Replaces the key and the surrounding texts (upper-cased first when upper-casing is on).
    void SetText(std::string key, std::string before, std::string after);
    void SetUpper(bool upper);
    bool IsInitialized() const { return _initialized; }

    void Awake() override;

    template <class V>
    void Fields(V& v) {
        v("_upper", _upper);
        v("_key", _key);
        v("_beforeText", _beforeText);
        v("_afterText", _afterText);
        v("_text", _text);
        v("_outlined", _outlined);
    }

private:
    bool _upper = false;
    std::string _key;
    std::string _beforeText;
    std::string _afterText;
    engine::Ref<engine::Text> _text;
    bool _outlined = true;
    bool _initialized = false;
};
