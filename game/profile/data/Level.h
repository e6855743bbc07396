#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/DataAsset.h"
#include "game/profile/data/FruitsType.h"
#include "game/profile/data/LevelType.h"

/// One level as authored. Its object name is its scene's name: the key the saved profile
/// stores it under and the scene the scene manager loads.
namespace Data {

class Level : public DataAsset {
public:
    enum class LevelTag : int { NewYear = 0 };

    using DataAsset::DataAsset;
    Level(std::string sceneName, ::LevelType type, int buildIndex = 0)
        : DataAsset(std::move(sceneName)), _buildIndex(buildIndex), _levelType(type) {}

    int BuildIndex() const { return _buildIndex; }
    ::LevelType LevelType() const { return _levelType; }
    FruitsType FruitType() const { return _fruitType; }
    /// Asset path of the picture in the in-level stage progress strip.
    const std::string& LevelSmallPicture() const { return _levelSmallPicture; }
    const std::vector<LevelTag>& Tags() const { return _tagsList; }
    const std::string& SceneName() const { return Name(); }
    bool HasTag(LevelTag tag) const { return std::find(_tagsList.begin(), _tagsList.end(), tag) != _tagsList.end(); }

    /// Copies build index, level type and fruit type from another level (an authoring aid).
    void SetData(const Level& other) {
        _buildIndex = other._buildIndex;
        _levelType = other._levelType;
        _fruitType = other._fruitType;
    }

    template <class V>
    void Fields(V& v) {
        v("_buildIndex", _buildIndex);
        v("_levelType", _levelType);
        v("_fruitType", _fruitType);
        v("_levelSmallPicture", _levelSmallPicture);
        v("_tagsList", _tagsList);
    }

private:
    int _buildIndex = 0;
    ::LevelType _levelType = ::LevelType::Usual;
    FruitsType _fruitType = FruitsType::Apple;
    std::string _levelSmallPicture;
    std::vector<LevelTag> _tagsList;
};

}  // namespace Data
