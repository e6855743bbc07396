/*
 * Resolves asset paths to text, parsed JSON and typed records, looking at in-memory mounts before
 * files under the root. Calls that read or mount an asset check its path and extension first, and
 * only then touch the single Store, whose mutex guards the root, the mounts and both caches.
 * Records are built from cached documents, and documents from checked text, so a mount and a file
 * reach a record by the same steps. The mutex is not recursive: a helper that locks it must be
 * called while it is free. Dropping a cache entry leaves pointers already handed out alive.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Store {
    std::mutex Mutex;
    // Empty until Root() or SetRoot() first runs, so the default is never looked up when a root is
    // set beforehand.
    std::optional<fs::path> Root;
    // Keyed by path plus extension.
    std::map<std::string, std::string, std::less<>> Mounts;
    // Keyed by the bare path, without ".json", unlike Mounts; LoadJson and Mount both depend on
    // this.
    std::unordered_map<std::string, std::shared_ptr<const Json>> Documents;
    // The type is part of the key because Load casts the void pointer back to T. One path loaded
    // as two types therefore gives two separate records.
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> Records;
};

Store& TheStore() {
    static Store store;
    return store;
}

// An executable at /opt/game/bin/app gives /opt/game/assets, the folder beside its own folder. If
// the link cannot be read or that folder does not exist, the path fixed at build time is used.
fs::path DefaultRoot() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        fs::path beside = executable.parent_path().parent_path() / "assets";
        if (fs::is_directory(beside, error)) return beside;
    }
    return fs::path(PELGRIN_SOURCE_ASSETS);
}

// The extension is appended to a checked path with no separator between them, so it must not bring
// in a new segment: ".tar.gz" passes, while "json" and "./x" do not.
bool IsValidExtension(std::string_view extension) {
    return extension.empty() ||
           (extension.front() == '.' && extension.find_first_of("/\\", 0) == std::string_view::npos &&
            extension.find('\0') == std::string_view::npos);
}

// NUL and other control characters are shown escaped, so the message stays one readable line.
std::string Printable(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would count as control
        // characters; the cast lets UTF-8 text through unchanged.
        if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char hex[] = "0123456789abcdef";
            shown += "\\x";
            shown += hex[(c >> 4) & 0xf];
            shown += hex[c & 0xf];
        } else {
            shown += c;
        }
    }
    return shown;
}

bool CheckPath(std::string_view path, std::string_view extension) {
    if (!Assets::IsValidPath(path)) {
        Log::Error("Assets: refused the path '" + Printable(path) + "'");
        return false;
    }
    if (!IsValidExtension(extension)) {
        Log::Error("Assets: refused the extension '" + Printable(extension) + "' of '" + std::string(path) + "'");
        return false;
    }
    return true;
}

std::string Key(std::string_view path, std::string_view extension) {
    std::string key(path);
    key += extension;
    return key;
}

// Takes the store's mutex through Root(), so the caller must not hold it.
fs::path FileOf(std::string_view path, std::string_view extension) {
    return Assets::Root() / fs::path(Key(path, extension));
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    // Missing files and directories both stop here, and the error_code overload keeps a failing
    // file system from throwing.
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream text;
    // For an empty file this sets the fail bit on text, not on stream, so the result is an empty
    // string rather than nothing.
    text << stream.rdbuf();
    if (stream.bad()) return std::nullopt;
    return std::move(text).str();
}

// The asset's text without checking the path again.
std::optional<std::string> ReadChecked(std::string_view path, std::string_view extension) {
    {
        // The lock ends with this block: FileOf locks again through Root(), and the file is then
        // read without holding up other threads.
        Store& store = TheStore();
        std::lock_guard lock(store.Mutex);
        if (const auto mount = store.Mounts.find(Key(path, extension)); mount != store.Mounts.end())
            return mount->second;
    }
    return ReadFile(FileOf(path, extension));
}

}  // namespace

fs::path Assets::Root() {
    Store& store = TheStore();
    std::lock_guard lock(store.Mutex);
    if (!store.Root) store.Root = DefaultRoot();
    return *store.Root;
}

void Assets::SetRoot(fs::path root) {
    Store& store = TheStore();
    std::lock_guard lock(store.Mutex);
    store.Root = std::move(root);
    // Mounts stay, since their keys do not depend on the root.
    store.Documents.clear();
    store.Records.clear();
}

bool Assets::IsValidPath(std::string_view path) {
    // The length 2 is needed: as a plain C string the set would end at its NUL, and only the
    // backslash would be looked for.
    if (path.empty() || path.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) return false;
    std::size_t start = 0;
    while (true) {
        // The last segment has no "/" after it, so npos is cut down to the size. For "a/", the
        // second segment starts at 2, is empty, and the path is refused.
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        // An empty first segment is an absolute path.
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (end == path.size()) return true;
        start = end + 1;
    }
}

bool Assets::Exists(std::string_view path, std::string_view extension) {
    if (!CheckPath(path, extension)) return false;
    {
        Store& store = TheStore();
        std::lock_guard lock(store.Mutex);
        if (store.Mounts.contains(Key(path, extension))) return true;
    }
    std::error_code error;
    return fs::is_regular_file(FileOf(path, extension), error);
}

std::optional<std::string> Assets::ReadText(std::string_view path, std::string_view extension) {
    if (!CheckPath(path, extension)) return std::nullopt;
    return ReadChecked(path, extension);
}

std::shared_ptr<const Json> Assets::LoadJson(std::string_view path) {
    if (!CheckPath(path, ".json")) return nullptr;
    // Reading and parsing run unlocked between the two lookups. Failures are not cached, so a
    // missing asset is looked for again at the next call.
    Store& store = TheStore();
    const std::string key(path);
    {
        std::lock_guard lock(store.Mutex);
        if (const auto cached = store.Documents.find(key); cached != store.Documents.end()) return cached->second;
    }
    const std::optional<std::string> text = ReadChecked(path, ".json");
    if (!text) return nullptr;
    auto document = std::make_shared<Json>();
    if (!ParseJson(*text, Key(path, ".json"), *document)) return nullptr;
    std::lock_guard lock(store.Mutex);
    // Another thread may have parsed it meanwhile; everyone shares the first.
    return store.Documents.emplace(key, std::move(document)).first->second;
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    // The empty folder stands for the root but is not a valid path, so only the extension is
    // checked.
    if (folder.empty() ? !IsValidExtension(extension) : !CheckPath(folder, extension)) return {};
    const std::string prefix = folder.empty() ? std::string() : std::string(folder) + "/";
    std::vector<std::string> paths;
    {
        Store& store = TheStore();
        std::lock_guard lock(store.Mutex);
        for (const auto& [key, text] : store.Mounts) {
            // With folder "Scenes" the prefix is 7 characters: "Scenes/Main.json" gives
            // "Scenes/Main", while "Scenes/Sub/A.json" has another slash after the prefix and is
            // left out.
            if (!key.starts_with(prefix) || !key.ends_with(extension)) continue;
            std::string path = key.substr(0, key.size() - extension.size());
            if (path.find('/', prefix.size()) == std::string::npos) paths.push_back(std::move(path));
        }
    }
    std::error_code error;
    // A folder that cannot be opened sets error and skips the loop, which leaves just the mounts.
    for (fs::directory_iterator it(Root() / fs::path(std::string(folder)), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= extension.size() || !name.ends_with(extension)) continue;
        std::error_code fileError;
        if (!it->is_regular_file(fileError)) continue;
        std::string path = prefix + name.substr(0, name.size() - extension.size());
        if (IsValidPath(path)) paths.push_back(std::move(path));
    }
    std::ranges::sort(paths);
    // An asset both mounted and on disk was added twice; unique removes only neighbours, so it
    // needs the sort.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

// Mounts are not consulted, as they have no file: an asset that is only mounted gives nothing here
// although Exists is true.
std::optional<fs::path> Assets::FilePath(std::string_view path, std::string_view extension) {
    if (!CheckPath(path, extension)) return std::nullopt;
    fs::path file = FileOf(path, extension);
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    return file;
}

void Assets::Mount(std::string_view path, std::string text, std::string_view extension) {
    if (!CheckPath(path, extension)) return;
    Store& store = TheStore();
    std::lock_guard lock(store.Mutex);
    store.Mounts.insert_or_assign(Key(path, extension), std::move(text));
    // Only ".json" text feeds the caches. Records of the path go for every type they were read as.
    if (extension == ".json") {
        store.Documents.erase(std::string(path));
        std::erase_if(store.Records, [&](const auto& entry) { return entry.first.first == path; });
    }
}

void Assets::ClearMounts() {
    Store& store = TheStore();
    std::lock_guard lock(store.Mutex);
    store.Mounts.clear();
    store.Documents.clear();
    store.Records.clear();
}

void Assets::ClearCache() {
    Store& store = TheStore();
    std::lock_guard lock(store.Mutex);
    store.Documents.clear();
    store.Records.clear();
}

std::shared_ptr<void> Assets::LoadRecord(std::string_view path, std::type_index type, RecordFactory make) {
    if (!CheckPath(path, ".json")) return nullptr;
    Store& store = TheStore();
    std::pair<std::string, std::type_index> key{std::string(path), type};
    {
        std::lock_guard lock(store.Mutex);
        if (const auto cached = store.Records.find(key); cached != store.Records.end()) return cached->second;
    }
    const std::shared_ptr<const Json> document = LoadJson(path);
    if (!document) {
        // A null document means missing or unparsable; Exists tells them apart, so only a missing
        // asset gets this message.
        if (!Exists(path)) Log::Error("Assets: no data asset '" + std::string(path) + "'");
        return nullptr;
    }
    ReadContext ctx;
    ctx.Source = Key(path, ".json");
    // Runs without the lock, so the factory may load further assets itself.
    std::shared_ptr<void> record = make(*document, ctx);
    if (!record) return nullptr;
    std::lock_guard lock(store.Mutex);
    // If another thread stored the record first, emplace keeps that one and this one is dropped.
    return store.Records.emplace(std::move(key), std::move(record)).first->second;
}

}  // namespace engine
