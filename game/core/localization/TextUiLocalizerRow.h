#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/localization/ITextLocalizer.h"

/// Localises its object's text from several keys joined in one line, each piece after a space.
class TextUiLocalizerRow : public engine::Behaviour, public ITextLocalizer {
public:
    struct Loc {
        std::string Key;
        std::string After;
        std::string Before;
        /// The key itself is the text.
        bool NoLocalizate = false;

        template <class V>
        void Fields(V& v) {
            v("Key", Key);
            v("After", After);
            v("Before", Before);
            v("NoLocalizate", NoLocalizate);
        }
    };

    void Refresh() override;
    void SetKeys(std::vector<Loc> keys) { _keys = std::move(keys); }

    void Awake() override;
    void OnEnable() override { Refresh(); }

    template <class V>
    void Fields(V& v) {
        v("_keys", _keys);
        v("_text", _text);
        v("_outlined", _outlined);
    }

private:
    std::vector<Loc> _keys;
    engine::Ref<engine::Text> _text;
    bool _outlined = true;
};
