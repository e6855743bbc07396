/*
 * Builds one JSON line per record in a reused text buffer, then either appends it to a file or
 * parses it back into an in-memory list. Both Record overloads end in Append, which holds the
 * state's lock from building the line to flushing it, so lines from several threads cannot mix. In
 * file mode the handle is checked against the data folder first, a full file is rotated next, and
 * the write comes last.
 */
#include "engine/services/ServicesJournal.h"

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <utility>

#include "engine/core/FileRotation.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/serial/JsonTextWriter.h"

namespace engine {
namespace {

// One instance serves the whole process. Its fields are read and changed under Lock, the shared
// line buffer included.
struct JournalState {
    std::mutex Lock;
    bool Memory = false;
    bool RotationFailed = false;  // reported once
    std::vector<Json> Entries;
    // The file stays open and the line's text keeps its room, so a record allocates nothing.
    JsonTextWriter Line;
    std::FILE* File = nullptr;
    std::filesystem::path FilePath;
    // The data folder's generation when File was opened; a different one now means the handle
    // belongs to the former folder.
    unsigned FileGeneration = 0;

    ~JournalState() { Close(); }

    void Close() {
        if (File) std::fclose(File);
        File = nullptr;
    }
};

JournalState& State() {
    static JournalState state;
    return state;
}

// A detail named like a leading member takes that member's place, as it always has.
const Json* Detail(const Json* details, std::string_view name) {
    if (!details) return nullptr;
    const auto found = details->find(name);
    return found == details->end() ? nullptr : &*found;
}

bool IsLeading(std::string_view name) { return name == "time" || name == "service" || name == "event"; }

void WriteLine(JsonTextWriter& line, std::string_view service, std::string_view event, const Json* details) {
    // Details that are not an object have no keys to merge, so they are dropped and the line keeps
    // its three leading members.
    if (details && !details->is_object()) details = nullptr;
    line.Clear();
    line.Raw("{\"time\":");
    // Without a world there is no run time to read, and the time is written as 0.
    if (const Json* time = Detail(details, "time")) line.Value(*time);
    else line.Value(World::Exists() ? World::Current().Time().RealtimeSinceStartup : 0.0);
    line.Raw(",\"service\":");
    if (const Json* named = Detail(details, "service")) line.Value(*named);
    else line.String(service);
    line.Raw(",\"event\":");
    if (const Json* named = Detail(details, "event")) line.Value(*named);
    else line.String(event);
    if (details)
        for (auto it = details->begin(); it != details->end(); ++it) {
            // These names were looked up and written above; writing them again would put the same
            // key twice in one object.
            if (IsLeading(it.key())) continue;
            line.Raw(",");
            line.String(it.key());
            line.Raw(":");
            line.Value(it.value());
        }
    line.Raw("}\n");
}

// The journal of the data folder in use, opened again once the folder changed.
std::FILE* OpenFile(JournalState& state) {
    const unsigned generation = DataFolder::Generation();
    if (state.File && state.FileGeneration == generation) return state.File;
    state.Close();
    const auto file = DataFolder::FileFor(ServicesJournal::FileName);
    // Without a file path the record is dropped silently; a failed open is logged, and the next
    // record tries again.
    if (!file) return nullptr;
    state.FilePath = *file;
    state.FileGeneration = generation;
    state.File = std::fopen(file->c_str(), "ae");
    if (!state.File) Log::Error("ServicesJournal: cannot append to " + file->string());
    return state.File;
}

void Append(std::string_view service, std::string_view event, const Json* details) {
    JournalState& state = State();
    std::lock_guard lock(state.Lock);
    WriteLine(state.Line, service, event, details);
    const std::string& text = state.Line.Text();
    if (state.Memory) {
        Json entry;
        // The substring leaves out the newline that ends the line.
        ParseJson(std::string_view(text).substr(0, text.size() - 1), "services journal", entry);
        state.Entries.push_back(std::move(entry));
        return;
    }
    std::FILE* file = OpenFile(state);
    if (!file) return;
    std::error_code error;
    if (RotateWhenFull(state.FilePath, error)) {
        // The open handle still belongs to the file that was rotated away, so the path must be
        // opened anew before this line is written.
        state.Close();
        if (!(file = OpenFile(state))) return;
    } else if (error && !std::exchange(state.RotationFailed, true)) {
        // A failed rotation does not stop the record: the line still goes to the file already
        // open.
        Log::Warning("ServicesJournal: cannot rotate " + state.FilePath.string() + ": " + error.message());
    }
    // One write per line, flushed at once: a crash loses no line that was recorded.
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fflush(file) != 0) {
        Log::Error("ServicesJournal: cannot append to " + state.FilePath.string());
        std::clearerr(file);
    }
}

}  // namespace

void ServicesJournal::Record(std::string_view service, std::string_view event) { Append(service, event, nullptr); }

void ServicesJournal::Record(std::string_view service, std::string_view event, const Json& details) {
    Append(service, event, &details);
}

void ServicesJournal::UseMemory(bool memory) {
    // Switching modes neither clears the entries nor closes the file.
    std::lock_guard lock(State().Lock);
    State().Memory = memory;
}

std::vector<Json> ServicesJournal::Entries() {
    std::lock_guard lock(State().Lock);
    // The copy is made while the lock is held, so the caller can walk it while other threads
    // record.
    return State().Entries;
}

void ServicesJournal::ClearMemory() {
    std::lock_guard lock(State().Lock);
    State().Entries.clear();
}

}  // namespace engine
