#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Small settings that survive a restart: text values by key, kept as one JSON object in the
/// data folder's "prefs.json". Ints and floats are stored as their decimal text. The file is
/// read on first use (or by Load); changes stay in memory until Save. Main thread only.
class PreferenceStore {
public:
    static constexpr std::string_view FileName = "prefs.json";

    /// The stored text, or `defaultValue` when the key is missing.
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    /// The stored value, or `defaultValue` when the key is missing or its text is not an int.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    /// The stored value, or `defaultValue` when the key is missing or its text is not a number.
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the store atomically when it changed since the last Load or Save.
    /// False (and logged) when the write failed; the changes stay pending.
    static bool Save();
    /// Reads the file, dropping unsaved changes. A missing file gives an empty store; one that
    /// is corrupt or that the guarded JSON reader refuses (nested too deep) is logged, kept
    /// aside as "prefs.json.bad-<unix seconds>", and the store starts empty.
    static void Load();
    /// Forgets everything in memory without touching the file; the next use reads it again.
    static void Reset();
};

}  // namespace engine
