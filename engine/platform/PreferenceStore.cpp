/*
 * Holds the preferences as one JSON object in memory and moves it to and from a file in the data
 * folder. Getters and setters go through LoadedState, which reads the file the first time. Numbers
 * pass through Parse and Store as text, so SetString is the one place that writes a value. Changes
 * only raise a flag, and Save writes the file when that flag is up.
 */
#include "engine/platform/PreferenceStore.h"

#include <charconv>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/serial/Json.h"

namespace engine {
namespace {

struct PreferenceState {
    Json Values = Json::object();
    bool Loaded = false;
    bool Changed = false;
};

PreferenceState& State() {
    static PreferenceState state;
    return state;
}

PreferenceState& LoadedState() {
    if (!State().Loaded) PreferenceStore::Load();
    return State();
}

// The pointer leads into the store itself, so it is good only until that key is changed or erased
// or the store is reloaded.
const std::string* Find(std::string_view key) {
    const Json& values = LoadedState().Values;
    auto found = values.find(key);
    return found == values.end() ? nullptr : found->get_ptr<const std::string*>();
}

template <typename Number>
Number Parse(std::string_view key, Number defaultValue) {
    const std::string* text = Find(key);
    if (!text) return defaultValue;
    Number value{};
    const char* end = text->data() + text->size();
    auto [stop, error] = std::from_chars(text->data(), end, value);
    // The whole text must be used up: "12" is 12, but "12abc", " 12" and "3.5" read as an int give
    // the default, as does a number out of range.
    return error == std::errc() && stop == end ? value : defaultValue;
}

// to_chars ignores the locale and writes a float as the shortest text that reads back to the same
// value, which fits well within 32 characters.
template <typename Number>
void Store(std::string_view key, Number value) {
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    PreferenceStore::SetString(key, std::string_view(text, static_cast<size_t>(end - text)));
}

}  // namespace

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* text = Find(key);
    return text ? *text : std::string(defaultValue);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    PreferenceState& state = LoadedState();
    const std::string* old = Find(key);
    // Setting an equal value does not raise the flag, so it causes no write later.
    if (old && *old == value) return;
    state.Values[key] = value;
    state.Changed = true;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) { return Parse(key, defaultValue); }

void PreferenceStore::SetInt(std::string_view key, int value) { Store(key, value); }

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) { return Parse(key, defaultValue); }

void PreferenceStore::SetFloat(std::string_view key, float value) { Store(key, value); }

bool PreferenceStore::HasKey(std::string_view key) { return Find(key) != nullptr; }

void PreferenceStore::DeleteKey(std::string_view key) {
    PreferenceState& state = LoadedState();
    if (state.Values.erase(key) > 0) state.Changed = true;
}

void PreferenceStore::DeleteAll() {
    PreferenceState& state = LoadedState();
    if (state.Values.empty()) return;
    state.Values = Json::object();
    state.Changed = true;
}

bool PreferenceStore::Save() {
    PreferenceState& state = State();
    // Also covers a store that was never loaded, so saving then cannot replace the file with an
    // empty one.
    if (!state.Changed) return true;
    auto file = DataFolder::FileFor(FileName);
    // Bytes that are not valid UTF-8 are replaced in the output; the default handling would throw.
    const std::string text = state.Values.dump(2, ' ', false, Json::error_handler_t::replace);
    if (!file || !WriteFileAtomically(*file, text + '\n')) return false;
    state.Changed = false;
    return true;
}

void PreferenceStore::Load() {
    PreferenceState& state = State();
    state = PreferenceState();
    // Set before the file is read, so a missing or corrupt file counts as loaded and is not tried
    // again at each access.
    state.Loaded = true;
    auto file = DataFolder::FileFor(FileName);
    if (!file) return;
    std::optional<std::string> text = ReadFile(*file);
    if (!text) return;
    Json document;
    std::string error;
    if (!ParseJson(*text, FileName, document, error) || !document.is_object()) {
        if (error.empty()) error = "not a JSON object";
        // Moved aside so that the next save does not bury what might still be recovered by hand.
        if (auto aside = KeepFileAside(*file))
            Log::Error("PreferenceStore: " + file->string() + " is corrupt; kept as " + aside->string() +
                       " and starting empty (" + error + ")");
        return;
    }
    // Every value is text; anything else written by hand is kept as its JSON text.
    for (auto& [key, value] : document.items()) state.Values[key] = value.is_string() ? value : Json(value.dump());
}

// Clears the loaded flag too, which is what makes the next access read the file.
void PreferenceStore::Reset() { State() = PreferenceState(); }

}  // namespace engine
