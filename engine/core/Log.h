#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// The platform log: standard error plus an optional file. Safe to call from any thread.
class Log {
public:
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    /// Lines below this level are dropped everywhere (default Info).
    static void SetMinimumLevel(LogLevel level);
    /// Appends every line to this file from now on; an empty path closes it. Once the file
    /// reaches RotationLimit it is rotated: the previous one is kept as "<file>.1".
    static void OpenFile(const std::filesystem::path& path);
    /// Silences standard error (headless tests keep their output readable).
    static void SetConsole(bool enabled);

    using Listener = std::function<void(LogLevel, std::string_view)>;
    /// Returns a token for RemoveListener. Listeners see every line at or above the minimum level.
    static int AddListener(Listener listener);
    static void RemoveListener(int token);
};

/// Records the log lines written during its lifetime (tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel Level;
        std::string Text;
    };
    std::vector<Line> Lines() const;
    /// Number of lines at `level` (or any level) whose text contains `part`.
    int Count(std::string_view part) const;
    int Count(LogLevel level, std::string_view part = {}) const;
    bool Contains(std::string_view part) const { return Count(part) > 0; }

private:
    struct State;
    std::shared_ptr<State> _state;
    int _token;
};

}  // namespace engine
