/*
 * Moves a full append-only file aside under a second name.
 */
#include "engine/core/FileRotation.h"

namespace engine {

std::filesystem::path PreviousFileOf(const std::filesystem::path& file) {
    std::filesystem::path previous = file;
    // Appends to the name itself: "game.log" gives "game.log.1".
    previous += ".1";
    return previous;
}

bool RotateWhenFull(const std::filesystem::path& file, std::error_code& error, std::uintmax_t limit) {
    error.clear();
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file, missing);
    // A file whose size cannot be read counts as not full, and `error` stays clear.
    if (missing || size < limit) return false;
    std::filesystem::rename(file, PreviousFileOf(file), error);
    return !error;
}

}  // namespace engine
