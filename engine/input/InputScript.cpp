/*
 * Turns text with one JSON object per line into input events ordered by frame. Load reads a file
 * within a size limit and hands its text to Parse, which gives each line to ParseJson and then to
 * ParseLine. A line that fails is reported and left out while the others go on. An empty or wholly
 * invalid text therefore still yields a script, one with no entries; Load returns nothing only
 * when the file cannot be opened or is too large.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/serial/Json.h"

namespace engine {

namespace {

/// The event a line describes, or an explanation of what is wrong with it.
std::optional<InputScript::Entry> ParseLine(const Json& line, std::string& problem) {
    if (!line.is_object()) {
        // Each problem text is the middle of a sentence: Parse puts the source and line number
        // before it and "; skipped" after it.
        problem = "expects a JSON object";
        return std::nullopt;
    }
    auto frame = line.find("frame");
    // Presence and type are tested before the value is read. 2.0 is stored as floating point, so
    // it is refused just like 0 or "2".
    if (frame == line.end() || !frame->is_number_integer() || frame->get<long long>() < 1) {
        problem = "expects \"frame\" to be a whole number from 1";
        return std::nullopt;
    }
    auto type = line.find("type");
    if (type == line.end() || !type->is_string()) {
        problem = "expects \"type\" to be a string";
        return std::nullopt;
    }
    InputScript::Entry entry;
    entry.frame = frame->get<long long>();
    const std::string kind = type->get<std::string>();
    // This helper and `key` fill in `problem` and return false on failure, so the caller only has
    // to return nothing.
    auto position = [&](Vector2& out) {
        auto x = line.find("x"), y = line.find("y");
        if (x == line.end() || y == line.end() || !x->is_number() || !y->is_number()) {
            problem = "expects numbers \"x\" and \"y\"";
            return false;
        }
        out = {x->get<float>(), y->get<float>()};
        return true;
    };
    auto key = [&](KeyCode& out) {
        auto name = line.find("key");
        if (name == line.end() || !name->is_string()) {
            problem = "expects \"key\" to be a key name";
            return false;
        }
        std::optional<KeyCode> code = KeyCodeFromName(name->get<std::string>());
        // None is refused even if a name maps to it, so a parsed key event carries a real key.
        if (!code || *code == KeyCode::None) {
            problem = "names an unknown key '" + name->get<std::string>() + "'";
            return false;
        }
        out = *code;
        return true;
    };
    InputEvent& event = entry.event;
    if (kind == "down" || kind == "up" || kind == "move") {
        event.type = kind == "down" ? InputEvent::Type::PointerDown
                                    : (kind == "up" ? InputEvent::Type::PointerUp : InputEvent::Type::PointerMove);
        if (!position(event.position)) return std::nullopt;
        // Optional: without it the event keeps button 0. It is checked for "move" as well.
        if (auto button = line.find("button"); button != line.end()) {
            // Compared whole: a large number must not wrap round to a button.
            const bool known = button->is_number_unsigned()
                                   ? button->get<std::uint64_t>() <= 2
                                   : button->is_number_integer() && button->get<std::int64_t>() >= 0 &&
                                         button->get<std::int64_t>() <= 2;
            if (!known) {
                problem = "expects \"button\" to be 0, 1 or 2";
                return std::nullopt;
            }
            // The value is 0 to 2 here, so the narrowing loses nothing.
            event.button = static_cast<int>(button->get<std::int64_t>());
        }
    } else if (kind == "key_down" || kind == "key_up") {
        event.type = kind == "key_down" ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
        if (!key(event.key)) return std::nullopt;
    } else if (kind == "pause" || kind == "focus") {
        // The flag's name depends on the kind: {"frame": 5, "type": "pause", "paused": true} sets
        // `on` to true.
        const char* flag = kind == "pause" ? "paused" : "focused";
        auto value = line.find(flag);
        if (value == line.end() || !value->is_boolean()) {
            problem = std::string("expects \"") + flag + "\" to be true or false";
            return std::nullopt;
        }
        event.type = kind == "pause" ? InputEvent::Type::Pause : InputEvent::Type::Focus;
        event.on = value->get<bool>();
    } else if (kind == "text") {
        auto text = line.find("text");
        if (text == line.end() || !text->is_string()) {
            problem = "expects \"text\" to be a string";
            return std::nullopt;
        }
        event.type = InputEvent::Type::Text;
        event.text = text->get<std::string>();
    } else {
        problem = "has an unknown type '" + kind + "'";
        return std::nullopt;
    }
    return entry;
}

}  // namespace

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file) {
    // Binary mode avoids newline translation, so the size check counts the file's real bytes.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Cannot read the input script " + file.string());
        return std::nullopt;
    }
    // Read to one byte past the limit, so that a file that grew since it was checked ends here.
    std::string text(static_cast<size_t>(MaxFileBytes) + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer ends the read early, and gcount tells how many bytes are
    // real.
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > MaxFileBytes) {
        Log::Error("The input script " + file.string() + " is larger than " + std::to_string(MaxFileBytes >> 20) +
                   " MiB");
        return std::nullopt;
    }
    return Parse(text, file.string());
}

InputScript InputScript::Parse(std::string_view text, std::string_view source) {
    InputScript script;
    size_t start = 0;
    int lineNumber = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        // The last line needs no newline: end becomes the text's size, which also stops the loop
        // below.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        ++lineNumber;
        start = end + 1;
        // Blank lines are counted before being passed over, so reported numbers match the file.
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) {
            if (end == text.size()) break;
            continue;
        }
        const std::string where = std::string(source) + " line " + std::to_string(lineNumber);
        Json json;
        std::string problem;
        if (!ParseJson(line, where, json)) {
            // ParseJson has reported it.
        } else if (std::optional<Entry> entry = ParseLine(json, problem)) {
            script._entries.push_back(std::move(*entry));
        } else {
            Log::Error(where + " " + problem + "; skipped");
        }
        if (end == text.size()) break;
    }
    // The sort must be stable: events of one frame keep their order in the file, so a "down"
    // followed by an "up", both on frame 5, stay in that order.
    std::stable_sort(script._entries.begin(), script._entries.end(),
                     [](const Entry& a, const Entry& b) { return a.frame < b.frame; });
    return script;
}

}  // namespace engine
