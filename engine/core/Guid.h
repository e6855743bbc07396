#pragma once

#include <string>

namespace engine {

class Guid {
public:
    /// A random version-4 GUID in lower-case 8-4-4-4-12 hex, from the system's entropy (never
    /// from the seeded game generator, so ids stay unique across replays). Any thread.
    static std::string NewGuid();
};

}  // namespace engine
