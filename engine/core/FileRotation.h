#pragma once

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace engine {

/// How large a file that only ever grows by appending (the log, the services journal) may get
/// before it is rotated.
inline constexpr std::uintmax_t RotationLimit = 4u << 20;

/// Where a rotated file's previous content is kept: "<file>.1".
std::filesystem::path PreviousFileOf(const std::filesystem::path& file);

/// Once `file` holds `limit` bytes or more it becomes PreviousFileOf(file), replacing the one
/// kept before, so the next append starts a fresh file. True when it rotated (a writer that
/// keeps the file open reopens it then); when a full file cannot be renamed, `error` says why
/// and the file keeps growing. Logs nothing, as the log itself rotates through it.
bool RotateWhenFull(const std::filesystem::path& file, std::error_code& error, std::uintmax_t limit = RotationLimit);

}  // namespace engine
