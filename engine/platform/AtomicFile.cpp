#include "engine/platform/AtomicFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::atomic<AtomicWriteStep> failingStep{AtomicWriteStep::None};
std::atomic<void (*)(AtomicWriteStep)> stepProbe{nullptr};
std::atomic<unsigned> temporaryCounter{0};

// A step's outcome: empty when it worked, else what failed and why.
using Failure = std::string;

Failure Because(const std::string& what, int error = errno) {
    return what + ": " + std::error_code(error, std::generic_category()).message();
}

bool Injected(AtomicWriteStep step) { return failingStep.load(std::memory_order_relaxed) == step; }

void Reached(AtomicWriteStep step) {
    if (auto* probe = stepProbe.load(std::memory_order_relaxed)) probe(step);
}

// Unique per process and call, so concurrent writers never share a temporary.
std::filesystem::path TemporaryBeside(const std::filesystem::path& target, std::string_view kind) {
    std::string name = target.filename().string();
    name += '.';
    name += kind;
    name += '-' + std::to_string(::getpid()) + '-' + std::to_string(temporaryCounter++);
    return target.parent_path() / name;
}

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The writer's process id in a name TemporaryBeside made ("<name>.tmp-<pid>-<n>" or
// "<name>.bak-<pid>-<n>"), or 0 for any other name.
pid_t WriterOf(std::string_view name) {
    const std::size_t counter = name.rfind('-');
    if (counter == std::string_view::npos || counter == 0 || !AllDigits(name.substr(counter + 1))) return 0;
    const std::size_t process = name.rfind('-', counter - 1);
    if (process == std::string_view::npos || process < 5) return 0;
    const std::string_view kind = name.substr(process - 4, 4);
    const std::string_view digits = name.substr(process + 1, counter - process - 1);
    if ((kind != ".tmp" && kind != ".bak") || !AllDigits(digits) || digits.size() > 9) return 0;
    return static_cast<pid_t>(std::stol(std::string(digits)));
}

// A writer still running (another copy of the game, or one we may not signal) may yet finish.
bool IsRunning(pid_t process) { return process == ::getpid() || ::kill(process, 0) == 0 || errno == EPERM; }

Failure WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
    const bool torn = Injected(AtomicWriteStep::Write);
    if (torn) bytes = bytes.substr(0, bytes.size() / 2);
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return Because("cannot write " + path.string());
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return torn ? Because("cannot write " + path.string(), EIO) : Failure();
}

// Writes `bytes` to a fresh file at `path` and flushes it to the disk.
Failure WriteDurably(const std::filesystem::path& path, std::string_view bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return Because("cannot create " + path.string());
    Failure failure = WriteAll(fd, bytes, path);
    if (failure.empty()) Reached(AtomicWriteStep::Write);
    if (failure.empty() && Injected(AtomicWriteStep::Sync)) failure = Because("cannot flush " + path.string(), EIO);
    if (failure.empty() && ::fsync(fd) != 0) failure = Because("cannot flush " + path.string());
    if (failure.empty()) Reached(AtomicWriteStep::Sync);
    if (::close(fd) != 0 && failure.empty()) failure = Because("cannot close " + path.string());
    return failure;
}

// Errors of link() that mean the file system has no hard links at all.
bool NoHardLinks(int error) {
    return error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == EMLINK || error == ENOSYS;
}

void WarnNoHardLinksOnce(const std::filesystem::path& target) {
    static std::atomic<bool> warned{false};
    if (!warned.exchange(true))
        Log::Warning("AtomicFile: the file system of " + target.string() +
                     " has no hard links; backups are no longer renewed there");
}

// Makes the current content of `target` its .bak without ever removing or copying `target`:
// a hard link under a temporary name is renamed over the .bak, so a kill at any moment leaves
// the previous .bak or the new one, each a whole document.
Failure KeepBackup(const std::filesystem::path& target) {
    std::filesystem::path backup = target;
    backup += ".bak";
    const std::filesystem::path staged = TemporaryBeside(target, "bak");
    if (Injected(AtomicWriteStep::Link) || ::link(target.c_str(), staged.c_str()) != 0) {
        const int error = Injected(AtomicWriteStep::Link) ? EPERM : errno;
        if (!NoHardLinks(error)) return Because("cannot link " + target.string() + " as " + staged.string(), error);
        WarnNoHardLinksOnce(target);
        return {};
    }
    Reached(AtomicWriteStep::Link);
    const bool failed = Injected(AtomicWriteStep::Backup) || ::rename(staged.c_str(), backup.c_str()) != 0;
    if (failed) {
        Failure failure = Because("cannot rename " + staged.string() + " to " + backup.string(),
                                  Injected(AtomicWriteStep::Backup) ? EIO : errno);
        ::unlink(staged.c_str());
        return failure;
    }
    // When the .bak is already the target itself (a kill between the two renames of an earlier
    // write), rename() does nothing and the staged name would stay behind.
    ::unlink(staged.c_str());
    Reached(AtomicWriteStep::Backup);
    return {};
}

Failure Replace(const std::filesystem::path& temporary, const std::filesystem::path& target) {
    const std::string what = "cannot rename " + temporary.string() + " over " + target.string();
    if (Injected(AtomicWriteStep::Replace)) return Because(what, EIO);
    if (::rename(temporary.c_str(), target.c_str()) != 0) return Because(what);
    Reached(AtomicWriteStep::Replace);
    return {};
}

Failure SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Because("cannot open " + folder.string());
    Failure failure = ::fsync(fd) == 0 ? Failure() : Because("cannot flush " + folder.string());
    ::close(fd);
    return failure;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, bool keepBackup) {
    const std::filesystem::path temporary = TemporaryBeside(target, "tmp");
    Failure failure = WriteDurably(temporary, bytes);
    std::error_code error;
    if (failure.empty() && keepBackup && std::filesystem::exists(target, error)) failure = KeepBackup(target);
    if (failure.empty()) failure = Replace(temporary, target);
    if (!failure.empty()) {
        Log::Error("AtomicFile: " + failure + "; " + target.string() + " is unchanged");
        ::unlink(temporary.c_str());
        return false;
    }
    // The new content is in place; without the folder flush only its survival of a power cut
    // is in doubt, so the write still counts as done.
    const std::filesystem::path folder = target.parent_path();
    failure = SyncFolder(folder.empty() ? std::filesystem::path(".") : folder);
    if (!failure.empty()) Log::Warning("AtomicFile: " + failure);
    return true;
}

void FailAtomicWritesAt(AtomicWriteStep step) { failingStep.store(step); }

void ProbeAtomicWrites(void (*probe)(AtomicWriteStep done)) { stepProbe.store(probe); }

int RemoveInterruptedWrites(const std::filesystem::path& folder) {
    std::vector<std::string> removed;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const pid_t writer = WriterOf(name);
        if (writer <= 0 || IsRunning(writer) || !std::filesystem::is_regular_file(entry.symlink_status(error)))
            continue;
        if (std::filesystem::remove(entry.path(), error)) removed.push_back(name);
    }
    if (removed.empty()) return 0;
    std::sort(removed.begin(), removed.end());
    std::string names;
    for (const std::string& name : removed) names += (names.empty() ? "" : ", ") + name;
    Log::Warning("AtomicFile: removed " + std::to_string(removed.size()) + " files of interrupted writes from " +
                 folder.string() + ": " + names);
    return static_cast<int>(removed.size());
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) Log::Error("AtomicFile: " + Because("cannot open " + file.string()));
        return std::nullopt;
    }
    std::string content;
    struct stat facts {};
    if (::fstat(fd, &facts) == 0 && facts.st_size > 0) content.reserve(static_cast<size_t>(facts.st_size));
    char buffer[64 * 1024];
    while (true) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            Log::Error("AtomicFile: " + Because("cannot read " + file.string()));
            ::close(fd);
            return std::nullopt;
        }
        if (count == 0) break;
        content.append(buffer, static_cast<size_t>(count));
    }
    ::close(fd);
    return content;
}

namespace {

// "<file>.bad-<unix seconds>", with a copy number when that name is taken.
std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
    const long long seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::filesystem::path aside = file;
    aside += ".bad-" + std::to_string(seconds);
    std::error_code error;
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy) {
        aside = file;
        aside += ".bad-" + std::to_string(seconds) + "-" + std::to_string(copy);
    }
    return aside;
}

}  // namespace

std::optional<std::filesystem::path> KeepFileAside(const std::filesystem::path& file) {
    const std::filesystem::path aside = FreeAsideName(file);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        Log::Error("Cannot move " + file.string() + " aside: " + error.message());
        return std::nullopt;
    }
    return aside;
}

std::optional<std::filesystem::path> KeepTextAside(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path aside = FreeAsideName(file);
    if (!WriteFileAtomically(aside, bytes, false)) return std::nullopt;
    return aside;
}

}  // namespace engine
