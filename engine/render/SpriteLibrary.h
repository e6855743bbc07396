#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

/// Sprites by category and label ("body" / "purple"), for the sprite resolvers below it.
class SpriteLibrary : public Component {
public:
    struct Entry {
        std::string Category;
        std::string Label;
        /// The sprite's image path.
        std::string Sprite;

        template <class V>
        void Fields(V& v) {
            v("Category", Category);
            v("Label", Label);
            v("Sprite", Sprite);
        }
    };

    /// The sprite path of that label, or null when the library lacks it.
    const std::string* Find(std::string_view category, std::string_view label) const {
        for (const Entry& entry : _entries)
            if (entry.Category == category && entry.Label == label) return &entry.Sprite;
        return nullptr;
    }
    void Add(Entry entry) { _entries.push_back(std::move(entry)); }

    template <class V>
    void Fields(V& v) {
        v("_entries", _entries);
    }

private:
    std::vector<Entry> _entries;
};

}  // namespace engine
