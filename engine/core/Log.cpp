#include "engine/core/Log.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex Mutex;
    LogLevel Minimum = LogLevel::Info;
    bool Console = true;
    std::ofstream File;
    int NextToken = 1;
    std::vector<std::pair<int, Log::Listener>> Listeners;
};

LogState& State() {
    static LogState state;
    return state;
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
            state.File.flush();
        }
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
    std::lock_guard lock(State().Mutex);
    State().File.close();
    if (!path.empty()) State().File.open(path, std::ios::app);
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
    std::erase_if(State().Listeners, [token](auto& entry) { return entry.first == token; });
}

struct LogCapture::State {
    std::mutex Mutex;
    std::vector<Line> Lines;
};

LogCapture::LogCapture() : _state(std::make_shared<State>()) {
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
    for (auto& line : _state->Lines) count += line.Text.find(part) != std::string::npos;
    return count;
}

int LogCapture::Count(LogLevel level, std::string_view part) const {
    std::lock_guard lock(_state->Mutex);
    int count = 0;
    for (auto& line : _state->Lines)
        count += line.Level == level && line.Text.find(part) != std::string::npos;
    return count;
}

}  // namespace engine
