#include "engine/platform/DataFolder.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct DataFolderState {
    std::mutex Mutex;
    std::filesystem::path Chosen;
    std::filesystem::path Created;  // the folder last made sure of, so each is created once
    std::atomic<unsigned> Generation{0};
};

DataFolderState& State() {
    static DataFolderState state;
    return state;
}

std::filesystem::path DefaultFolder() {
    // Relative XDG paths are invalid and must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "pelgrin";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "pelgrin";
    Log::Warning("DataFolder: neither XDG_DATA_HOME nor HOME is set; using ./pelgrin-data");
    return std::filesystem::current_path() / "pelgrin-data";
}

// Names come from outside; keep control bytes out of the log.
std::string Printable(std::string_view name) {
    std::string text;
    for (char c : name) text += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    return text;
}

bool IsPlainName(std::string_view name) {
    constexpr std::string_view separatorsAndNul("/\\\0", 3);
    return !name.empty() && name != "." && name.find_first_of(separatorsAndNul) == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

}  // namespace

void DataFolder::Set(std::filesystem::path folder) {
    // Made absolute now, so a later change of the working folder does not move the data.
    if (!folder.empty()) folder = std::filesystem::absolute(folder);
    std::lock_guard lock(State().Mutex);
    State().Chosen = std::move(folder);
    ++State().Generation;
}

unsigned DataFolder::Generation() { return State().Generation.load(); }

std::filesystem::path DataFolder::Path() {
    DataFolderState& state = State();
    std::lock_guard lock(state.Mutex);
    std::filesystem::path folder = state.Chosen.empty() ? DefaultFolder() : state.Chosen;
    if (folder != state.Created) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) Log::Error("DataFolder: cannot create " + folder.string() + ": " + error.message());
        else state.Created = folder;
    }
    return folder;
}

std::optional<std::filesystem::path> DataFolder::FileFor(std::string_view name) {
    if (!IsPlainName(name)) {
        Log::Error("DataFolder: refused file name \"" + Printable(name) + "\"");
        return std::nullopt;
    }
    return Path() / std::filesystem::path(name);
}

}  // namespace engine
