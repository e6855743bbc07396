#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/DataAsset.h"
#include "game/core/localization/FontPreset.h"
#include "game/core/localization/LocalizationString.h"
#include "game/core/localization/SystemLanguage.h"

/// One language's texts with the font and the two font materials its script needs.
class LocalizationLanguage : public DataAsset {
public:
    using DataAsset::DataAsset;

    /// The font's asset path ("" is the default font).
    const std::string& Font() const { return _font; }
    const FontPreset* PresetNormal() const { return _presetNormal.get(); }
    const FontPreset* PresetOutline() const { return _presetOutline.get(); }
    SystemLanguage Language() const { return _language; }
    const std::vector<LocalizationString>& Value() const { return _values; }

    /// The first text whose key equals `lowerKey` (already lower-cased); null when none.
    const LocalizationString* Find(std::string_view lowerKey) const;
    /// Appends a text under the lower-cased key; an empty key or text is refused with an error.
    void SetValue(std::string_view key, std::string_view text);
    void Clear() { _values.clear(); }
    void SetLanguage(SystemLanguage language) { _language = language; }
    void SetFont(std::string font) { _font = std::move(font); }

    /// Lower-cases the keys of a loaded asset.
    void OnLoaded();

    template <class V>
    void Fields(V& v) {
        v("_font", _font);
        v("_presetNormal", _presetNormal);
        v("_presetOutline", _presetOutline);
        v("_language", _language);
        v("_values", _values);
    }

private:
    std::string _font;
    std::shared_ptr<FontPreset> _presetNormal;
    std::shared_ptr<FontPreset> _presetOutline;
    SystemLanguage _language = SystemLanguage::English;
    std::vector<LocalizationString> _values;
};
