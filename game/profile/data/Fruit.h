#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/DataAsset.h"
#include "game/profile/data/FruitsType.h"

namespace Data {

/// A fruit worms sit in, with the skins it can wear; a skin id belongs to the first fruit
/// that lists it.
class Fruit : public DataAsset {
public:
    using DataAsset::DataAsset;
    Fruit(std::string id, FruitsType type, std::vector<std::string> skins)
        : _id(std::move(id)), _type(type), _skins(std::move(skins)) {}

    const std::string& Id() const { return _id; }
    FruitsType Type() const { return _type; }
    const std::vector<std::string>& Skins() const { return _skins; }
    bool ListsSkin(std::string_view skin) const {
        return std::find(_skins.begin(), _skins.end(), skin) != _skins.end();
    }

    template <class V>
    void Fields(V& v) {
        v("_id", _id);
        v("_type", _type);
        v("_skins", _skins);
    }

private:
    std::string _id;
    FruitsType _type = FruitsType::Apple;
    std::vector<std::string> _skins;
};

}  // namespace Data
