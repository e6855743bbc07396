/*
 * Stores one language's texts as a plain list searched from the front. Find compares keys exactly,
 * so SetValue and OnLoaded both lower-case them on the way in.
 */
#include "game/core/localization/LocalizationLanguage.h"

#include "engine/core/Log.h"
#include "game/core/localization/TextCase.h"

const LocalizationString* LocalizationLanguage::Find(std::string_view lowerKey) const {
    // The first match wins, so a duplicate key appended later is never returned. The pointer leads
    // into _values and is invalid once SetValue grows the list or Clear empties it.
    for (const LocalizationString& entry : _values)
        if (entry.Key == lowerKey) return &entry;
    return nullptr;
}

void LocalizationLanguage::SetValue(std::string_view key, std::string_view text) {
    if (key.empty()) {
        engine::Log::Error("Key is empty, val " + std::string(text));
        return;
    }
    if (text.empty()) {
        engine::Log::Error("Val is empty, key " + std::string(key));
        return;
    }
    _values.push_back({TextCase::Lower(key), std::string(text)});
}

void LocalizationLanguage::OnLoaded() {
    for (LocalizationString& entry : _values) entry.Key = TextCase::Lower(entry.Key);
}
