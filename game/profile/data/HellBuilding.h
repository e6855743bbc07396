#pragma once

#include <memory>
#include <string>

#include "engine/assets/Template.h"
#include "game/core/DataAsset.h"

namespace Data {

/// One level of a hell building, chained to its next level. The player owns at most one
/// building per `_buildingType`.
class HellBuilding : public DataAsset {
public:
    using DataAsset::DataAsset;
    HellBuilding(std::string id, int buildingType, int level, int goldGain, int goldPeriod, long long buildTime = 0,
                 std::shared_ptr<HellBuilding> nextLevel = nullptr, int requireLevel = 0)
        : _id(std::move(id)), _buildingType(buildingType), _level(level), _goldGain(goldGain), _goldPeriod(goldPeriod),
          _nextLevel(std::move(nextLevel)), _buildTime(buildTime), _requireLevel(requireLevel) {}

    const std::string& IdCommon() const { return _idCommon; }
    const std::string& Id() const { return _id; }
    int BuildingType() const { return _buildingType; }
    int Level() const { return _level; }
    int GoldGain() const { return _goldGain; }
    /// Seconds from one harvest until the next gold is ready.
    int GoldPeriod() const { return _goldPeriod; }
    const std::string& Picture() const { return _picture; }
    /// Null at the top level.
    const std::shared_ptr<HellBuilding>& NextLevel() const { return _nextLevel; }
    /// Seconds of construction; 0 stands at once.
    long long BuildTime() const { return _buildTime; }
    /// The 0-based hell level from which it can be bought.
    int RequireLevel() const { return _requireLevel; }
    /// Its view template; a missing one is logged and the first building's view stands in.
    engine::TemplateRef Prefab() const;

    template <class V>
    void Fields(V& v) {
        v("_idCommon", _idCommon);
        v("_id", _id);
        v("_buildingType", _buildingType);
        v("_level", _level);
        v("_goldGain", _goldGain);
        v("_goldPeriod", _goldPeriod);
        v("_picture", _picture);
        v("_nextLevel", _nextLevel);
        v("_buildTime", _buildTime);
        v("_requireLevel", _requireLevel);
    }

private:
    std::string _idCommon;
    std::string _id;
    int _buildingType = 0;
    int _level = 0;
    int _goldGain = 0;
    int _goldPeriod = 0;
    std::string _picture;
    std::shared_ptr<HellBuilding> _nextLevel;
    long long _buildTime = 0;
    int _requireLevel = 0;
};

}  // namespace Data
