/*
 * Holds the wanted posters and finds one by id with a linear scan, either as a shared pointer or
 * as a raw one.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/profile/data/Wanted.h"

class WantedData : public DataAsset {
public:
    using DataAsset::DataAsset;

    const std::vector<std::shared_ptr<Data::Wanted>>& Wanted() const { return _wanted; }

    /// The first poster with that id, or null.
    const Data::Wanted* Find(std::string_view id) const { return Get(id).get(); }
    // Shares ownership with the caller, whereas the pointer from Find lasts only as long as some
    // owner keeps the poster. Empty entries are skipped.
    std::shared_ptr<Data::Wanted> Get(std::string_view id) const {
        for (const auto& poster : _wanted)
            if (poster && poster->Id() == id) return poster;
        return nullptr;
    }

    template <class V>
    void Fields(V& v) {
        v("_wanted", _wanted);
    }

private:
    std::vector<std::shared_ptr<Data::Wanted>> _wanted;
};
