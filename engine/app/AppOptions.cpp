#include "engine/app/AppOptions.h"

#include <charconv>

namespace engine {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        try {
            size_t used = 0;
            out = static_cast<T>(std::stod(text, &used));
            return used == text.size() && out >= 0;
        } catch (...) {
            return false;
        }
    } else {
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && end == text.data() + text.size() && out >= 0;
    }
}

}  // namespace

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    AppOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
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
                error = "--seconds expects a number of seconds, not '" + *text + "'";
                return std::nullopt;
            }
            options.Seconds = seconds;
        } else if (arg == "--size") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            const size_t x = text->find('x');
            int width = 0, height = 0;
            if (x == std::string::npos || !ParseNumber(text->substr(0, x), width) ||
                !ParseNumber(text->substr(x + 1), height) || width < 16 || height < 16 || width > 8192 || height > 8192) {
                error = "--size expects WIDTHxHEIGHT between 16 and 8192, not '" + *text + "'";
                return std::nullopt;
            }
            options.Width = width;
            options.Height = height;
        } else if (arg == "--scene" || arg == "--data-dir" || arg == "--screenshot" || arg == "--input") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            std::string& target = arg == "--scene"      ? options.Scene
                                  : arg == "--data-dir" ? options.DataDir
                                  : arg == "--input"    ? options.Input
                                                        : options.Screenshot;
            target = *text;
        } else {
            error = "unknown argument '" + arg + "' (see --help)";
            return std::nullopt;
        }
    }
    return options;
}

const char* AppOptions::Usage() {
    return "Usage: pelgrin [options]\n"
           "  --help             show this help\n"
           "  --version          print the version\n"
           "  --headless         run without a window or sound\n"
           "  --frames N         end the run after N frames\n"
           "  --seconds S        end the run after S seconds of game time\n"
           "  --scene NAME       start from the scene NAME\n"
           "  --data-dir DIR     keep profile, preferences and logs in DIR\n"
           "  --debug            set the debug flag\n"
           "  --size WxH         the window's logical size (default 540x960)\n"
           "  --screenshot FILE  save the last frame as a PNG image\n"
           "  --input FILE       play scripted input (JSON lines)\n";
}

}  // namespace engine
