#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/profile/data/FruitData.h"

class ShopPackFruitSkin;

namespace Dto::Profile {
struct Fruit;
struct FruitsProgress;
}  // namespace Dto::Profile

namespace Core::Profile {

/// A fruit's owned skins and the one it wears; only skins its static fruit lists.
class Fruit {
public:
    explicit Fruit(std::shared_ptr<Data::Fruit> data) : Static(std::move(data)) {}
    Fruit(const Dto::Profile::Fruit& saved, std::shared_ptr<Data::Fruit> data);

    std::shared_ptr<Data::Fruit> Static;
    std::vector<std::string> Skins;
    /// Empty for the plain fruit.
    std::string Skin;

    /// The first owned skin is worn at once. Saves.
    void AddSkin(const std::string& skin);
    /// Any skin the fruit lists, owned or not.
    void SetSkin(const std::string& skin, bool save);
    void RemoveSkin();
    bool HasSkin(const std::string& skin) const;
    void Save();
};

/// The fruits met or dressed so far, one per static fruit.
class FruitsProgress {
public:
    FruitsProgress() = default;
    explicit FruitsProgress(const Dto::Profile::FruitsProgress* saved);

    std::vector<std::shared_ptr<Fruit>> Fruits;

    /// The profile fruit of that kind, added (and saved) on first use; null without static data.
    std::shared_ptr<Fruit> AddGetFruit(FruitsType type);
    std::shared_ptr<Fruit> AddGetFruit(const std::shared_ptr<Data::Fruit>& fruit);
    /// Gives each skin to its owner fruit; one skin-change event when a worn skin changed.
    void AddSkins(const std::vector<std::string>& skins);
    /// Dresses the owners (the last skin of a fruit wins); saves and announces once.
    void SetSkin(const std::vector<std::string>& skins);
    /// Every fruit goes plain.
    void RemoveSkin();
    bool IsEquip(const ShopPackFruitSkin& pack) const;
    bool HasSkins(const std::vector<std::string>& skins);
    void Save();
};

}  // namespace Core::Profile
