#pragma once

#include <string_view>
#include <vector>

#include "engine/serial/Json.h"

namespace engine {

/// What the outside-service stand-ins were asked and did, one JSON object per line in the data
/// folder's "services-journal.jsonl", or in memory for tests. The file is rotated at
/// RotationLimit, the previous one kept as "services-journal.jsonl.1". Safe to call from any
/// thread.
class ServicesJournal {
public:
    static constexpr std::string_view FileName = "services-journal.jsonl";

    /// Appends {"time", "service", "event", ...details}; time is the run's real seconds.
    /// Once warm, a record allocates nothing beyond what its caller built.
    static void Record(std::string_view service, std::string_view event);
    static void Record(std::string_view service, std::string_view event, const Json& details);

    /// Keeps entries in memory instead of the file (tests), until switched back.
    static void UseMemory(bool memory);
    /// The entries kept in memory.
    static std::vector<Json> Entries();
    static void ClearMemory();
};

}  // namespace engine
