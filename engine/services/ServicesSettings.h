#pragma once

#include <string>
#include <string_view>

#include "engine/serial/Json.h"

namespace engine {

/// How the outside-service stand-ins behave, from "services.json" in the data folder: one
/// object per service, e.g. {"remoteConfig": {"mode": "delivered", "delay": 0.5, "values": {...}}}.
/// A missing or unreadable file leaves every service at its defaults. Main thread only.
class ServicesSettings {
public:
    static constexpr std::string_view FileName = "services.json";

    /// The service's object; empty when the file does not configure it.
    static const Json& Section(std::string_view service);
    /// Reads the file again at the next use (tests, a new data folder).
    static void Reload();

    /// A section's number, flag or text under `key`; `fallback` when missing or of another kind.
    static double Number(const Json& section, std::string_view key, double fallback);
    static bool Flag(const Json& section, std::string_view key, bool fallback);
    static std::string Text(const Json& section, std::string_view key, std::string fallback);
};

}  // namespace engine
