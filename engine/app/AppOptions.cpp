/*
 * Turns command-line words into an AppOptions value, then tests whether the files, folders and
 * scene it names can be used. Parse works on text alone; Check looks at the disk and the scene
 * list and may create the data folder, so it runs on what Parse returned. Both stop at the first
 * problem and report it through an error string. The helpers behind Check return an empty string
 * for success and a full message for failure, which lets Check chain them by testing whether the
 * message is still empty.
 */
#include "engine/app/AppOptions.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "engine/assets/Scenes.h"
#include "engine/input/InputScript.h"

namespace engine {
namespace {

// Plain decimal only: no hexadecimal, no "inf" or "nan", nothing negative.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    // from_chars needs no terminating zero and ignores the locale, so the decimal separator is a
    // point whatever the user's language settings.
    const char* end = text.data() + text.size();
    std::from_chars_result read{};
    if constexpr (std::is_floating_point_v<T>)
        read = std::from_chars(text.data(), end, out, std::chars_format::general);
    else read = std::from_chars(text.data(), end, out);
    // Stopping early counts as failure: "12a" reads as 12 with ptr resting on the a, so it is
    // refused. A value too large for T sets ec and is refused too. After a false result, out may
    // already have been written.
    if (read.ec != std::errc() || read.ptr != end || out < 0) return false;
    // from_chars itself accepts "inf" and "nan", and a NaN passes the test for less than zero, so
    // both are caught here.
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
    return true;
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// Empty when the folder can be written in, else why not.
std::string WhyNotWritable(const std::filesystem::path& folder) {
    // Adding a file to a folder takes search permission as well as write permission, hence both
    // bits.
    return ::access(folder.c_str(), W_OK | X_OK) == 0 ? std::string() : std::strerror(errno);
}

std::string CheckDataDir(const std::string& dir) {
    std::error_code error;
    const auto status = std::filesystem::status(dir, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
        return "--data-dir " + Quoted(dir) + " is not a folder";
    // Makes missing parents as well. create_directories also returns false when it found nothing
    // left to make, so false counts as a failure only with error set.
    if (!std::filesystem::exists(status) && !std::filesystem::create_directories(dir, error) && error)
        return "--data-dir " + Quoted(dir) + " cannot be made: " + error.message();
    if (const std::string why = WhyNotWritable(dir); !why.empty())
        return "--data-dir " + Quoted(dir) + " cannot be written: " + why;
    return {};
}

std::string CheckScene(const std::string& scene) {
    if (Scenes::IndexOf(scene) >= 0) return {};
    std::string names;
    for (const Scenes::Entry& entry : Scenes::List()) names += (names.empty() ? "" : ", ") + entry.Name;
    return "--scene " + Quoted(scene) + " is not in the scene list (" + names + ")";
}

std::string CheckInput(const std::string& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status)) return "--input " + Quoted(file) + " does not exist";
    if (std::filesystem::is_directory(status)) return "--input " + Quoted(file) + " is a folder, not a script";
    // A pipe would hang before the first frame and a device never ends.
    if (!std::filesystem::is_regular_file(status)) return "--input " + Quoted(file) + " is not a regular file";
    if (::access(file.c_str(), R_OK) != 0)
        return "--input " + Quoted(file) + " cannot be read: " + std::strerror(errno);
    // The limit is skipped when the size cannot be read. A file of exactly MaxFileBytes passes.
    // Shifting right by 20 turns bytes into MiB for the message, so 16777216 would show as 16.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size > InputScript::MaxFileBytes)
        return "--input " + Quoted(file) + " is larger than " + std::to_string(InputScript::MaxFileBytes >> 20) +
               " MiB";
    return {};
}

std::string CheckScreenshot(const std::string& file) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) return "--screenshot " + Quoted(file) + " is a folder";
    // A bare name such as "shot.png" has an empty parent path; making it absolute first yields the
    // current folder, which can be tested. Unlike the data folder, a missing one is not created.
    std::filesystem::path folder = std::filesystem::absolute(file, error).parent_path();
    if (!std::filesystem::is_directory(folder, error))
        return "--screenshot " + Quoted(file) + ": the folder " + Quoted(folder.string()) + " does not exist";
    if (const std::string why = WhyNotWritable(folder); !why.empty())
        return "--screenshot " + Quoted(file) + ": the folder " + Quoted(folder.string()) +
               " cannot be written: " + why;
    return {};
}

}  // namespace

// The data folder comes first and may be created here, so a screenshot path directly inside a new
// data folder passes the later test. Options left empty are not checked.
bool AppOptions::Check(std::string& error) const {
    error.clear();
    if (!DataDir.empty()) error = CheckDataDir(DataDir);
    if (error.empty() && !Scene.empty()) error = CheckScene(Scene);
    if (error.empty() && !Input.empty()) error = CheckInput(Input);
    if (error.empty() && !Screenshot.empty()) error = CheckScreenshot(Screenshot);
    return error.empty();
}

// A repeated option overwrites the earlier one, and --help does not end the reading, so a bad word
// after it still fails. On success error is left as it was; the returned optional tells the
// outcome.
std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    AppOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        // "--flag=value" is the same as "--flag value".
        std::string arg = args[i];
        std::optional<std::string> joined;
        if (const size_t equals = arg.find('='); arg.starts_with("--") && equals != std::string::npos) {
            // The split is at the first equals sign, so "--data-dir=a=b" gives the value "a=b".
            // The value is copied out before arg is cut.
            joined = arg.substr(equals + 1);
            arg.resize(equals);
        }
        // Taking the next word advances i, which keeps the loop from reading that value as an
        // option; a branch therefore calls this once. The pointer leads into joined or args, and
        // joined lasts for this pass only.
        auto value = [&]() -> const std::string* {
            if (!joined && i + 1 >= args.size()) {
                error = arg + " needs a value";
                return nullptr;
            }
            const std::string* text = joined ? &*joined : &args[++i];
            if (text->empty()) {
                error = arg + " needs a value, not an empty one";
                return nullptr;
            }
            return text;
        };
        // A new option without a value belongs in this list as well as in the chain below, or
        // "--flag=value" would be accepted and its value dropped.
        const bool isFlag =
            arg == "--help" || arg == "-h" || arg == "--version" || arg == "--headless" || arg == "--debug";
        if (isFlag && joined) {
            error = arg + " takes no value";
            return std::nullopt;
        }
        if (arg == "--help" || arg == "-h") {
            options.Help = true;
        } else if (arg == "--version") {
            options.Version = true;
        } else if (arg == "--headless") {
            options.Headless = true;
        } else if (arg == "--debug") {
            options.Debug = true;
        } else if (arg == "--frames") {
            const std::string* text = value();
            long long frames = 0;
            if (!text) return std::nullopt;
            if (!ParseNumber(*text, frames)) {
                error = "--frames expects a whole number, not '" + *text + "'";
                return std::nullopt;
            }
            options.Frames = frames;
        } else if (arg == "--seconds") {
            const std::string* text = value();
            double seconds = 0;
            if (!text) return std::nullopt;
            if (!ParseNumber(*text, seconds)) {
                error = "--seconds expects a decimal number of seconds, not '" + *text + "'";
                return std::nullopt;
            }
            options.Seconds = seconds;
        } else if (arg == "--size") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            // "540x960" splits at index 3 into "540" and "960". In "540x960x2" the second part is
            // "960x2", which ParseNumber refuses.
            const size_t x = text->find('x');
            int width = 0, height = 0;
            if (x == std::string::npos || !ParseNumber(text->substr(0, x), width) ||
                !ParseNumber(text->substr(x + 1), height) || width < 16 || height < 16 || width > 8192 ||
                height > 8192) {
                error = "--size expects WIDTHxHEIGHT between 16 and 8192, not '" + *text + "'";
                return std::nullopt;
            }
            options.Width = width;
            options.Height = height;
        } else if (arg == "--scene" || arg == "--data-dir" || arg == "--screenshot" || arg == "--input") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            // Screenshot is the last arm, so an option added to the condition above without its
            // own arm here would be stored there.
            std::string& target = arg == "--scene"      ? options.Scene
                                  : arg == "--data-dir" ? options.DataDir
                                  : arg == "--input"    ? options.Input
                                                        : options.Screenshot;
            target = *text;
        } else {
            // Quotes args[i] because arg has lost its value by now: "--foo=3" is reported whole.
            error = "unknown argument '" + args[i] + "' (see --help)";
            return std::nullopt;
        }
    }
    return options;
}

const char* AppOptions::Usage() {
    // The default size and the script limit are written out as text here, so they must be changed
    // by hand along with Width, Height and InputScript::MaxFileBytes.
    return "Usage: pelgrin [options]\n"
           "  --help             show this help\n"
           "  --version          print the version\n"
           "  --headless         run without a window or sound\n"
           "  --frames N         end the run after N frames\n"
           "  --seconds S        end the run after S seconds of running time (paused or not)\n"
           "  --scene NAME       start from the scene NAME\n"
           "  --data-dir DIR     keep profile, preferences and logs in DIR\n"
           "  --debug            set the debug flag\n"
           "  --size WxH         the window's logical size (default 540x960)\n"
           "  --screenshot FILE  save the last frame as a PNG image\n"
           "  --input FILE       play scripted input (JSON lines, a regular file of at most 16 MiB)\n"
           "Values may also be given as --flag=value; empty values are refused.\n"
           "Exits with 2 when the command line cannot be used, with 1 when the screenshot cannot be saved.\n";
}

}  // namespace engine
