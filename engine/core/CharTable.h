#pragma once

#include <array>
#include <memory>
#include <vector>

namespace engine {

/// Values by character, kept in blocks of 256 neighbouring characters, each made the first time
/// one of its characters is stored. Once a text's characters have been seen, the rest of their
/// blocks (every digit beside the first one, every letter of its script) are found and stored
/// without allocating. Slots start value-initialised and never move.
template <class T>
class CharTable {
public:
    static constexpr unsigned BlockBits = 8;
    static constexpr unsigned BlockSize = 1u << BlockBits;

    /// The slot of `character`, or null while its block has not been made.
    const T* Find(char32_t character) const {
        const size_t block = character >> BlockBits;
        if (block >= _blocks.size() || !_blocks[block]) return nullptr;
        return &(*_blocks[block])[character & (BlockSize - 1)];
    }
    /// The slot of `character`, its block made on first use.
    T& At(char32_t character) {
        const size_t block = character >> BlockBits;
        if (block >= _blocks.size()) _blocks.resize(block + 1);
        if (!_blocks[block]) _blocks[block] = std::make_unique<std::array<T, BlockSize>>();
        return (*_blocks[block])[character & (BlockSize - 1)];
    }

private:
    std::vector<std::unique_ptr<std::array<T, BlockSize>>> _blocks;
};

}  // namespace engine
