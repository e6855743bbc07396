#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

/// Input recorded as JSON lines ("--input FILE"), one event a line, fed at its frame:
///     {"frame": 12, "type": "down", "x": 270, "y": 480}
///     {"frame": 20, "type": "key_down", "key": "Space"}
///     {"frame": 30, "type": "pause", "paused": true}
/// Types: down, up, move (x, y, optional "button"), key_down, key_up (key), text ("text"), and
/// the application's pause ("paused") and focus ("focused"), as a phone's app switch sends them.
/// Frames count from 1, the first frame of the run. Malformed lines are reported with their
/// line number and skipped.
class InputScript {
public:
    struct Entry {
        long long frame = 0;
        InputEvent event;
    };

    /// The largest script file read; the command line refuses larger ones.
    static constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{16} << 20;

    /// Nothing (and an error) when the file cannot be read or is larger than MaxFileBytes.
    static std::optional<InputScript> Load(const std::filesystem::path& file);
    /// `source` names the text in messages.
    static InputScript Parse(std::string_view text, std::string_view source = "input script");

    /// In order of frame; lines of one frame keep their order.
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};

}  // namespace engine
