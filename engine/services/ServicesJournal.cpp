#include "engine/services/ServicesJournal.h"

#include <fstream>
#include <mutex>
#include <utility>

#include "engine/core/FileRotation.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"

namespace engine {
namespace {

struct JournalState {
    std::mutex Lock;
    bool Memory = false;
    bool RotationFailed = false;  // reported once
    std::vector<Json> Entries;
};

JournalState& State() {
    static JournalState state;
    return state;
}

}  // namespace

void ServicesJournal::Record(std::string_view service, std::string_view event, const Json& details) {
    Json entry = Json::object();
    entry["time"] = World::Exists() ? World::Current().Time().RealtimeSinceStartup : 0.0;
    entry["service"] = service;
    entry["event"] = event;
    if (details.is_object())
        for (auto it = details.begin(); it != details.end(); ++it) entry[it.key()] = it.value();
    JournalState& state = State();
    std::lock_guard lock(state.Lock);
    if (state.Memory) {
        state.Entries.push_back(std::move(entry));
        return;
    }
    const auto file = DataFolder::FileFor(FileName);
    if (!file) return;
    std::error_code error;
    if (!RotateWhenFull(*file, error) && error && !std::exchange(state.RotationFailed, true))
        Log::Warning("ServicesJournal: cannot rotate " + file->string() + ": " + error.message());
    std::ofstream out(*file, std::ios::app);
    out << DumpCompact(entry) << '\n';
    if (!out) Log::Error("ServicesJournal: cannot append to " + file->string());
}

void ServicesJournal::UseMemory(bool memory) {
    std::lock_guard lock(State().Lock);
    State().Memory = memory;
}

std::vector<Json> ServicesJournal::Entries() {
    std::lock_guard lock(State().Lock);
    return State().Entries;
}

void ServicesJournal::ClearMemory() {
    std::lock_guard lock(State().Lock);
    State().Entries.clear();
}

}  // namespace engine
