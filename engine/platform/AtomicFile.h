#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Replaces `target` with `bytes` so that a crash or failure at any moment leaves either the
/// old or the new content, never a torn file. With `keepBackup`, an existing target's previous
/// content becomes `<target>.bak` by a hard link, never a copy, so the .bak is always a whole
/// earlier version and the target itself is never missing meanwhile. Where the file system has
/// no hard links the write goes on without a new backup (logged once).
/// On failure logs an error, leaves the target as it was, removes its temporary, returns false.
/// The target's folder must exist. Safe to call from any thread for different targets.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, bool keepBackup = true);

/// The whole content of `file`; empty when it is missing (silently) or unreadable (logged).
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Renames an unreadable `file` to "<file>.bad-<unix seconds>" (a free name), so that the next
/// save does not overwrite it. Returns the new path; on failure logs an error and returns nothing.
std::optional<std::filesystem::path> KeepFileAside(const std::filesystem::path& file);
/// Writes `bytes` (a document that lived elsewhere) under such a free "<file>.bad-<unix seconds>"
/// name beside `file`. Returns the new path; on failure logs an error and returns nothing.
std::optional<std::filesystem::path> KeepTextAside(const std::filesystem::path& file, std::string_view bytes);

/// Removes what interrupted atomic writes of processes no longer running left directly in
/// `folder`: temporaries ("<name>.tmp-<pid>-<n>") and staged backups ("<name>.bak-<pid>-<n>").
/// Logs one line naming them; returns how many went.
int RemoveInterruptedWrites(const std::filesystem::path& folder);

/// The steps of WriteFileAtomically, in order, that a test can make fail or stop after.
enum class AtomicWriteStep {
    None,
    Write,    // half the bytes reach the temporary, then the write fails (a torn write)
    Sync,     // flushing the temporary to the disk fails
    Link,     // hard links are refused, so no new backup is made (done: the .bak's link is staged)
    Backup,   // keeping the previous content as .bak fails
    Replace,  // renaming the temporary over the target fails
};

/// Test seam: every following atomic write fails at `step` until set back to None.
void FailAtomicWritesAt(AtomicWriteStep step);
/// Test seam: `probe` (none by default) is called after each step of every following atomic
/// write has succeeded, so a test can end the process there as a kill would.
void ProbeAtomicWrites(void (*probe)(AtomicWriteStep done));

}  // namespace engine
