/*
 * Finds fruits by id, kind or skin, each public lookup handing its own test to one shared linear
 * search. Results share ownership with the table, and null means that nothing matched.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/profile/data/Fruit.h"

/// Every fruit and its skins; lookups take the first match.
class FruitData : public DataAsset {
public:
    using DataAsset::DataAsset;
    explicit FruitData(std::vector<std::shared_ptr<Data::Fruit>> fruits) : _fruits(std::move(fruits)) {}

    const std::vector<std::shared_ptr<Data::Fruit>>& Fruits() const { return _fruits; }
    std::shared_ptr<Data::Fruit> GetFruit(std::string_view id) const {
        return Find([&](const Data::Fruit& fruit) { return fruit.Id() == id; });
    }
    std::shared_ptr<Data::Fruit> GetFruit(FruitsType type) const {
        return Find([&](const Data::Fruit& fruit) { return fruit.Type() == type; });
    }
    /// The skin's owner.
    std::shared_ptr<Data::Fruit> GetFruitBySkin(std::string_view skin) const {
        return Find([&](const Data::Fruit& fruit) { return fruit.ListsSkin(skin); });
    }

    template <class V>
    void Fields(V& v) {
        v("_fruits", _fruits);
    }

private:
    template <class Match>
    std::shared_ptr<Data::Fruit> Find(const Match& match) const {
        // Null entries are skipped before the test, which needs a real fruit. If the first and
        // third fruits both list a skin, the first is returned, so list order decides ownership.
        for (const auto& fruit : _fruits)
            if (fruit && match(*fruit)) return fruit;
        return nullptr;
    }

    std::vector<std::shared_ptr<Data::Fruit>> _fruits;
};
