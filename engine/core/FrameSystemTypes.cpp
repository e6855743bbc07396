/*
 * Keeps the process-wide table of frame system types, searched linearly by type.
 */
#include "engine/core/FrameSystemTypes.h"

#include <algorithm>

namespace engine {

std::vector<FrameSystemTypes::Entry>& FrameSystemTypes::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

void FrameSystemTypes::Register(std::type_index type, std::initializer_list<FramePhase> phases) {
    std::uint32_t mask = 0;
    // One bit per phase: Input (0) and Tweens (5) give 1 | 32 = 33.
    for (FramePhase phase : phases) mask |= 1u << static_cast<int>(phase);
    auto& entries = Entries();
    auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.Type == type; });
    if (found != entries.end()) {
        found->Phases = mask;
        return;
    }
    // The rank is the size before the push, so the first type gets 0. Growth may move entries, so
    // pointers from Find don't outlast it.
    entries.push_back(Entry{type, mask, static_cast<int>(entries.size())});
}

const FrameSystemTypes::Entry* FrameSystemTypes::Find(std::type_index type) {
    for (const Entry& entry : Entries())
        if (entry.Type == type) return &entry;
    return nullptr;
}

}  // namespace engine
