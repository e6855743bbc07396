#pragma once

#include <string>

#include "engine/assets/Template.h"
#include "engine/core/math/Color.h"
#include "game/core/DataAsset.h"
#include "game/profile/data/ButterflyType.h"

/// A collectable butterfly. Its id is compared without regard to case.
class HeavenButterfly : public DataAsset {
public:
    using DataAsset::DataAsset;
    HeavenButterfly(std::string id, ButterflyType type, int circle = 0,
                    ButterflyCategory category = ButterflyCategory::None, int group = 0,
                    ButterflySource source = ButterflySource::Usual)
        : _id(std::move(id)), _group(group), _circle(circle), _type(type), _category(category), _sources(source) {}

    const std::string& Id() const { return _id; }
    int Group() const { return _group; }
    const engine::Color& Color() const { return _color; }
    const std::string& Picture() const { return _picture; }
    /// Granted only once the heaven has this many circles.
    int Circle() const { return _circle; }
    ButterflyType Type() const { return _type; }
    ButterflyCategory Category() const { return _category; }
    ButterflySource Source() const { return _sources; }
    /// The view that flies in the scenes; a missing one is logged and the first stands in.
    engine::TemplateRef Prefab3D() const;
    /// The view shown in windows, with the same fallback.
    engine::TemplateRef Prefab2D() const;

    template <class V>
    void Fields(V& v) {
        v("_id", _id);
        v("_group", _group);
        v("_color", _color);
        v("_picture", _picture);
        v("_circle", _circle);
        v("_type", _type);
        v("_category", _category);
        v("_sources", _sources);
    }

private:
    std::string _id;
    int _group = 0;
    engine::Color _color{1, 1, 1, 1};
    std::string _picture;
    int _circle = 0;
    ButterflyType _type = ButterflyType::Cute;
    ButterflyCategory _category = ButterflyCategory::None;
    ButterflySource _sources = ButterflySource::Usual;
};
