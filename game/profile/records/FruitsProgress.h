#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Core::Profile {
class FruitsProgress;
}

namespace Dto::Profile {

struct Fruit {
    std::string Id;
    std::vector<std::string> Skins;
    /// The skin in use; null for none.
    std::optional<std::string> Skin;

    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("Skins", Skins);
        v("Skin", Skin);
    }
};

struct FruitsProgress {
    std::vector<Fruit> Fruits;

    static FruitsProgress Convert(const Core::Profile::FruitsProgress& progress);

    template <class V>
    void Fields(V& v) {
        v("Fruits", Fruits);
    }
};

}  // namespace Dto::Profile
