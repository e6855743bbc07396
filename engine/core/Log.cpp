/*
 * Sends each line that passes the minimum level to standard error, to an optional file and to the
 * listeners. One mutex guards the shared state: Write does its output under it, copies the
 * listeners and calls them after unlocking. The file is rotated by a running byte count, checked
 * when it is opened and after each line. LogCapture is itself a listener that stores lines in a
 * state of its own.
 */
#include "engine/core/Log.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>

#include "engine/core/FileRotation.h"

namespace engine {
namespace {

struct LogState {
    std::mutex Mutex;
    LogLevel Minimum = LogLevel::Info;
    bool Console = true;
    std::ofstream File;
    std::filesystem::path FilePath;
    std::uintmax_t FileBytes = 0;  // what the file held when opened plus what was written since
    int NextToken = 1;
    std::vector<std::pair<int, Log::Listener>> Listeners;
};

// Never destroyed: a worker thread may still log while the process runs its exit handlers.
LogState& State() {
    static LogState* state = new LogState;
    return *state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

// Call with the mutex held. The size is read after opening, which creates a missing file; if it
// can't be read, counting starts at 0.
void OpenLogFile(LogState& state) {
    state.File.open(state.FilePath, std::ios::app);
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(state.FilePath, missing);
    state.FileBytes = missing ? 0 : size;
}

// The file has only been appended to, so the count of bytes written tells when it is full
// without asking the file system on every line.
void RotateLogWhenFull(LogState& state) {
    if (state.FileBytes < RotationLimit) return;
    // Closed before the rotation and reopened after it, as an open stream would stay tied to the
    // old file.
    state.File.close();
    std::error_code error;
    const bool rotated = RotateWhenFull(state.FilePath, error);
    OpenLogFile(state);
    if (!rotated) {
        // Written straight to the file: Log::Write would lock the mutex the caller already holds.
        state.File << LevelName(LogLevel::Warning) << ": cannot rotate " << state.FilePath.string() << ": "
                   << error.message() << '\n';
        state.FileBytes = 0;  // try again once as much more was written
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(state.Mutex);
        if (level < state.Minimum) return;
        if (state.Console) std::cerr << "[" << LevelName(level) << "] " << text << '\n';
        if (state.File.is_open()) {
            state.File << LevelName(level) << ": " << text << '\n';
            // Flushed per line, so the last lines survive if the process dies.
            state.File.flush();
            // Counts the level name, ": ", the text and the newline: "warning: disk low" is 7 + 2
            // + 8 + 1 = 18 bytes.
            state.FileBytes += std::char_traits<char>::length(LevelName(level)) + 2 + text.size() + 1;
            RotateLogWhenFull(state);
        }
        // Because these are copies, a listener removed in the meantime may still receive this
        // line.
        for (auto& [token, listener] : state.Listeners) listeners.push_back(listener);
    }
    // Outside the lock, so a listener may log in turn.
    for (auto& listener : listeners) listener(level, text);
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(State().Mutex);
    State().Minimum = level;
}

void Log::OpenFile(const std::filesystem::path& path) {
    LogState& state = State();
    std::lock_guard lock(state.Mutex);
    state.File.close();
    state.FilePath = path;
    if (path.empty()) return;
    OpenLogFile(state);
    // A file left by an earlier run may already be full, so it is checked before the first line.
    RotateLogWhenFull(state);
}

void Log::SetConsole(bool enabled) {
    std::lock_guard lock(State().Mutex);
    State().Console = enabled;
}

int Log::AddListener(Listener listener) {
    std::lock_guard lock(State().Mutex);
    int token = State().NextToken++;
    State().Listeners.emplace_back(token, std::move(listener));
    return token;
}

void Log::RemoveListener(int token) {
    std::lock_guard lock(State().Mutex);
    // Tokens only count up, so an old token can't remove a newer listener, and an unknown one
    // removes nothing.
    std::erase_if(State().Listeners, [token](auto& entry) { return entry.first == token; });
}

struct LogCapture::State {
    std::mutex Mutex;
    std::vector<Line> Lines;
};

LogCapture::LogCapture() : _state(std::make_shared<State>()) {
    // Captures the shared state, not `this`: a copy of the listener held by Write may still run
    // after the capture is destroyed.
    _token = Log::AddListener([state = _state](LogLevel level, std::string_view text) {
        std::lock_guard lock(state->Mutex);
        state->Lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Log::RemoveListener(_token); }

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(_state->Mutex);
    return _state->Lines;
}

int LogCapture::Count(std::string_view part) const {
    std::lock_guard lock(_state->Mutex);
    int count = 0;
    // Adds 1 per matching line however often `part` occurs in it; an empty `part` matches every
    // line.
    for (auto& line : _state->Lines) count += line.Text.find(part) != std::string::npos;
    return count;
}

int LogCapture::Count(LogLevel level, std::string_view part) const {
    std::lock_guard lock(_state->Mutex);
    int count = 0;
    for (auto& line : _state->Lines) count += line.Level == level && line.Text.find(part) != std::string::npos;
    return count;
}

}  // namespace engine
