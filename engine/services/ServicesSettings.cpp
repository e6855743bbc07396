/*
 * Reads a JSON settings file at first use, keeps the parsed object, and serves its per-service
 * sections with typed lookups. Section triggers the read; Number, Flag and Text then work on the
 * section passed to them. A failed read is kept as an empty object, so the file is not tried again
 * until Reload.
 */
#include "engine/services/ServicesSettings.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"

namespace engine {
namespace {

std::optional<Json>& Cached() {
    static std::optional<Json> settings;
    return settings;
}

Json ReadSettings() {
    const auto file = DataFolder::FileFor(ServicesSettings::FileName);
    std::error_code error;
    // The error-code overload reports a failed check as false instead of throwing.
    if (!file || !std::filesystem::exists(*file, error)) return Json::object();
    const auto text = ReadFile(*file);
    Json settings;
    if (!text || !ParseJson(*text, file->string(), settings)) return Json::object();
    if (!settings.is_object()) {
        Log::Error(file->string() + ": expects an object of services; every service keeps its defaults");
        return Json::object();
    }
    return settings;
}

}  // namespace

// The reference points into the cached settings or at the shared empty object. Take it anew after
// Reload, which destroys the cached one.
const Json& ServicesSettings::Section(std::string_view service) {
    static const Json empty = Json::object();
    auto& cached = Cached();
    if (!cached) cached = ReadSettings();
    const auto found = cached->find(service);
    return found != cached->end() && found->is_object() ? *found : empty;
}

void ServicesSettings::Reload() { Cached().reset(); }

double ServicesSettings::Number(const Json& section, std::string_view key, double fallback) {
    const auto found = section.find(key);
    return found != section.end() && found->is_number() ? found->get<double>() : fallback;
}

bool ServicesSettings::Flag(const Json& section, std::string_view key, bool fallback) {
    const auto found = section.find(key);
    return found != section.end() && found->is_boolean() ? found->get<bool>() : fallback;
}

std::string ServicesSettings::Text(const Json& section, std::string_view key, std::string fallback) {
    const auto found = section.find(key);
    return found != section.end() && found->is_string() ? found->get<std::string>() : std::move(fallback);
}

}  // namespace engine
