#pragma once

// The clock's ticks and the settings' changes.

#include "game/core/localization/SystemLanguage.h"

/// Once per second of game time.
struct SecondsTickEvent {};

/// Once per real second.
struct UnscaledSecondsTickEvent {};

/// A music, sound, vibration or language switch saved its preference.
struct SettingsAudioChangeEvent {};

struct SettingsLanguageChangeEvent {
    SystemLanguage Language = SystemLanguage::English;
};
