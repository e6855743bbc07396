/*
 * Defines the saved form of the fruit progress, with one entry per fruit.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/profile/records/SavedList.h"

namespace Core::Profile {
class FruitsProgress;
}

namespace Dto::Profile {

// Convert fills this by position, so the member order must match its braces: id, skins, skin in
// use.
struct Fruit {
    std::string Id;
    SavedList<std::string> Skins;
    /// The skin in use; null for none.
    std::optional<std::string> Skin;

    // Visits each member with the name it is stored under.
    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("Skins", Skins);
        v("Skin", Skin);
    }
};

struct FruitsProgress {
    SavedList<Fruit> Fruits;

    static FruitsProgress Convert(const Core::Profile::FruitsProgress& progress);

    template <class V>
    void Fields(V& v) {
        v("Fruits", Fruits);
    }
};

}  // namespace Dto::Profile
