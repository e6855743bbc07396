#pragma once

#include <optional>
#include <vector>

namespace Dto::Profile {

/// A list of a saved record. A document may hold null where a list stands, which reads like
/// an absent member: no list. Writers always fill it, so every saved list is written.
template <class T>
using SavedList = std::optional<std::vector<T>>;

/// The entries of a saved list; none for a missing one.
template <class T>
const std::vector<T>& EntriesOf(const SavedList<T>& list) {
    static const std::vector<T> none;
    return list ? *list : none;
}

}  // namespace Dto::Profile
