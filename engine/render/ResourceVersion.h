#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

/// A version never handed out before in this run. GPU caches key on it, so a new mesh or
/// texture at a freed one's address can never be taken for the old one.
inline std::uint32_t NextResourceVersion() {
    static std::atomic<std::uint32_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
