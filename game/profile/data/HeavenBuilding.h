#pragma once

#include <string>

#include "engine/assets/Template.h"
#include "game/core/DataAsset.h"

namespace Data {

/// A heaven building: one of them is equipped on each build place.
class HeavenBuilding : public DataAsset {
public:
    using DataAsset::DataAsset;
    HeavenBuilding(std::string id, int level, int place) : _id(std::move(id)), _level(level), _place(place) {}

    const std::string& Id() const { return _id; }
    /// The heaven level from which the new-building badge counts it.
    int Level() const { return _level; }
    int Place() const { return _place; }
    const std::string& Icon() const { return _icon; }
    /// Its view template; a missing one is logged and the first building's view stands in.
    engine::TemplateRef Prefab() const;

    template <class V>
    void Fields(V& v) {
        v("_id", _id);
        v("_level", _level);
        v("_place", _place);
        v("_icon", _icon);
    }

private:
    std::string _id;
    int _level = 0;
    int _place = 0;
    std::string _icon;
};

}  // namespace Data
