#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The command line of `pelgrin`.
struct AppOptions {
    bool Help = false;
    bool Version = false;
    bool Headless = false;
    bool Debug = false;
    std::optional<long long> Frames;
    std::optional<double> Seconds;
    std::string Scene;
    std::string DataDir;
    std::string Screenshot;
    std::string Input;
    /// The window's logical size in pixels (portrait).
    int Width = 540;
    int Height = 960;

    /// Parses `args` (without the program name); on a bad argument returns nullopt and sets `error`.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string& error);
    /// Whether what the options name can be used, before anything starts: the data folder is a
    /// folder (made when missing) that can be written, the scene is in the scene list, the
    /// input script is a readable file, the screenshot's folder exists and can be written.
    /// False with `error` saying what is wrong otherwise.
    bool Check(std::string& error) const;
    static const char* Usage();
};

}  // namespace engine
