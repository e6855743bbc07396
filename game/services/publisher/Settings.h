#pragma once

#include <string_view>

namespace Ruskel {

/// The publisher SDK's own switches, kept as plain preference entries.
class Settings {
public:
    static constexpr std::string_view VibroKey = "vibro";
    static constexpr std::string_view SoundKey = "sound";
    static constexpr std::string_view StartGameStampKey = "start_game_stamp";

    inline static bool VibrationIsActive = false;
    inline static bool SoundIsActive = false;
    inline static bool IsFirstRun = false;
    inline static bool isLoad = false;

    /// Reads both switches, or on a first run turns both on and stamps today's date.
    static void Load();
    /// The setters change the fields only.
    static void SetVibrationIsActive(bool active) { VibrationIsActive = active; }
    static void SetSoundIsActive(bool active) { SoundIsActive = active; }
};

}  // namespace Ruskel
