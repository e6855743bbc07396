#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

/// The folder that holds every document, preference and log the game keeps between runs.
/// Safe to call from any thread.
class DataFolder {
public:
    /// Uses `folder` from now on (the app's --data-dir); an empty path returns to the default.
    static void Set(std::filesystem::path folder);
    /// The folder, created on first use: the one set, else $XDG_DATA_HOME/pelgrin,
    /// else $HOME/.local/share/pelgrin.
    static std::filesystem::path Path();
    /// The path of the file `name` directly inside the folder. A name that could point anywhere
    /// else (empty, ".", containing '/', '\\', "..", or NUL) is refused: an error is logged and
    /// the result is empty, so outside input never escapes the folder.
    static std::optional<std::filesystem::path> FileFor(std::string_view name);
    /// Grows with every Set, so whoever keeps a file of the folder open knows to reopen it.
    static unsigned Generation();
};

}  // namespace engine
