/*
 * Stores each document as one file: PathFor turns the key into a path, TextOf the value into text,
 * and WriteDocument puts it on disk. SaveJson does all this on the caller's thread and throws on
 * failure, while SaveJsonAsync leaves only the write to a worker. Workers form a chain, each
 * joining the one before it, and the destructor joins the last. LoadText tries the configured
 * encoding first and then the other, so documents stay readable after the setting changes.
 */
#include "game/core/storage/JsonDiskStorageService.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/ThreadPriority.h"

// The key is resolved on its own even when a sub-folder is set, so a key that DataFolder refuses
// gives nothing in both cases. Only the file name then moves: key "a" with sub-folder "s" ends as
// s/a.wc.
std::optional<std::filesystem::path> JsonDiskStorageService::PathFor(const std::string& key) const {
    const auto file = engine::DataFolder::FileFor(key + std::string(EncodeFilePrefix));
    if (!file || _subFolder.empty()) return file;
    const auto folder = engine::DataFolder::FileFor(_subFolder);
    if (!folder) return std::nullopt;
    return *folder / file->filename();
}

bool JsonDiskStorageService::IsDataExists(const std::string& key) const {
    const auto path = PathFor(key);
    // With an error code, a failed file system query counts as a missing document instead of
    // throwing.
    std::error_code error;
    return path && std::filesystem::exists(*path, error);
}

void JsonDiskStorageService::Remove(const std::string& key) {
    if (const auto path = PathFor(key)) {
        // The error is dropped, so removing a document that does not exist changes nothing and
        // does not throw.
        std::error_code error;
        std::filesystem::remove(*path, error);
    }
}

void JsonDiskStorageService::RequireLoadDefault() const { throw std::logic_error("not implemented"); }

namespace {

// Turns a refused key into an exception on the calling thread, for both kinds of save, before
// anything is written.
std::filesystem::path SavePath(const std::optional<std::filesystem::path>& path, const std::string& key) {
    if (!path) throw std::runtime_error("Cannot save document '" + key + "': not a plain name");
    return *path;
}

bool WriteDocument(const std::filesystem::path& path, const std::string& text, bool keepBackup) {
    std::error_code error;
    // The error is not checked here: without the folder the write below fails, and its result
    // tells the caller.
    std::filesystem::create_directories(path.parent_path(), error);
    return engine::WriteFileAtomically(path, text, keepBackup);
}

}  // namespace

JsonDiskStorageService::~JsonDiskStorageService() {
    // Destroying a joinable std::thread would end the program. The pending save is not cancelled,
    // so it is still written, after at most its delay and the saves before it.
    if (_saveThread && _saveThread->Thread.joinable()) _saveThread->Thread.join();
}

std::string JsonDiskStorageService::TextOf(const engine::Json& data) const {
    // The replace handler puts the replacement character in place of invalid UTF-8, where the
    // default handler would throw and lose the save.
    const std::string text = _formatting == Utils::Formatting::Indented
                                 ? data.dump(2, ' ', false, engine::Json::error_handler_t::replace)
                                 : engine::DumpCompact(data);
    return _useEncode ? Utils::Base64Encode(text) : text;
}

void JsonDiskStorageService::SaveJson(const std::string& key, const engine::Json& data) {
    const std::filesystem::path path = SavePath(PathFor(key), key);
    if (!WriteDocument(path, TextOf(data), _keepBackup))
        throw std::runtime_error("Cannot save document " + path.string());
}

void JsonDiskStorageService::SaveJsonAsync(const std::string& key, const engine::Json& data) {
    // The path and the text are taken here; the worker touches nothing of the game.
    const std::filesystem::path path = SavePath(PathFor(key), key);
    std::string text = TextOf(data);
    std::thread earlier;
    if (_saveThread) {
        _saveThread->Cancelled->store(true);
        // Moving the thread out also leaves _saveThread without a joinable one. Assigning the new
        // save over a joinable thread would end the program.
        earlier = std::move(_saveThread->Thread);
    }
    BackgroundSave save;
    // Everything is captured by value, and the flag is shared, so the worker does not depend on
    // _saveThread, which a later save replaces.
    save.Thread = std::thread([path, text = std::move(text), keepBackup = _keepBackup, cancelled = save.Cancelled,
                               earlier = std::move(earlier)]() mutable {
        engine::LowerCurrentThreadPriority();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // An earlier write that had begun ends before this one, so it never lands last.
        if (earlier.joinable()) earlier.join();
        // The flag is read once, just before writing. With saves at 0 and 50 ms, the first wakes
        // at 100 ms, finds itself cancelled and writes nothing; the second writes at about 150 ms.
        if (!cancelled->load()) WriteDocument(path, text, keepBackup);
    });
    _saveThread = std::move(save);
}

void JsonDiskStorageService::LoadText(const std::string& key, const std::function<void(std::string_view)>& read) {
    const auto path = PathFor(key);
    if (!path) return;
    std::error_code missing;
    if (!std::filesystem::exists(*path, missing)) return;
    const std::optional<std::string> text = engine::ReadFile(*path);
    // Returning without calling read makes Load give nothing. A file that cannot be opened is left
    // in its place, not set aside.
    if (!text) return;
    const std::string name = path->string();
    const auto plain = [&] { read(*text); };
    const auto decoded = [&] { read(Utils::Base64Decode(*text)); };
    // A wrong encoding shows itself as an exception from the decoding or from read, so read must
    // cope with being called a second time.
    try {
        _useEncode ? decoded() : plain();
        return;
    } catch (const std::exception& error) {
        if (_useEncode) engine::Log::Error("Cant read file " + name + " try disable decode ." + error.what());
        else engine::Log::Info("Cant read file " + name + " try enable decode ." + error.what());
    }
    try {
        _useEncode ? plain() : decoded();
        return;
    } catch (const std::exception& error) {
        engine::Log::Error("Cant read file " + name + error.what());
    }
    // Kept aside so that the next save does not bury what might still be recovered by hand.
    if (auto aside = engine::KeepFileAside(*path))
        engine::Log::Warning("Kept the unreadable " + name + " as " + aside->string());
}
