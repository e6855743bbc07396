#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class Pipe;

/// The pieces one walk of a network has reached: open addressing over the pieces' addresses in
/// one block, so that a walk costs no allocation per piece and stays close in memory.
class PipeSet {
public:
    explicit PipeSet(size_t expected) { _slots.assign(CapacityFor(expected), nullptr); }

    /// False when the piece was already in.
    bool Insert(const Pipe* piece) {
        if (!piece) return false;
        if (4 * (_count + 1) > 3 * _slots.size()) Grow();
        const Pipe*& slot = SlotOf(piece);
        if (slot) return false;
        slot = piece;
        ++_count;
        return true;
    }

    bool Contains(const Pipe* piece) const { return piece && const_cast<PipeSet*>(this)->SlotOf(piece); }

private:
    static size_t CapacityFor(size_t count) {
        size_t capacity = 16;
        while (capacity < 2 * count) capacity *= 2;
        return capacity;
    }

    const Pipe*& SlotOf(const Pipe* piece) {
        const size_t mask = _slots.size() - 1;
        size_t at = static_cast<size_t>((reinterpret_cast<std::uintptr_t>(piece) >> 4) * 0x9E3779B97F4A7C15ull) & mask;
        while (_slots[at] && _slots[at] != piece) at = (at + 1) & mask;
        return _slots[at];
    }

    void Grow() {
        std::vector<const Pipe*> old(_slots.size() * 2, nullptr);
        old.swap(_slots);
        for (const Pipe* piece : old)
            if (piece) SlotOf(piece) = piece;
    }

    std::vector<const Pipe*> _slots;
    size_t _count = 0;
};
