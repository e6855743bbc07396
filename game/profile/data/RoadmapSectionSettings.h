#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/DataAsset.h"

/// One mechanic of a road-map section: its icons and the stage numbers it shows.
struct RoadmapMechanicSettings {
    std::string _unlockIcon;
    std::string _lockIcon;
    std::vector<int> _stages;

    bool HasStage(int number) const { return std::find(_stages.begin(), _stages.end(), number) != _stages.end(); }

    template <class V>
    void Fields(V& v) {
        v("_unlockIcon", _unlockIcon);
        v("_lockIcon", _lockIcon);
        v("_stages", _stages);
    }
};

/// One road-map section: a background and two mechanics.
class RoadmapSectionSettings : public DataAsset {
public:
    using DataAsset::DataAsset;

    /// Either mechanic lists that stage number.
    bool HasStage(int stageNumber) const {
        return _mechanic1.HasStage(stageNumber) || _mechanic2.HasStage(stageNumber);
    }

    template <class V>
    void Fields(V& v) {
        v("_background", _background);
        v("_mechanic1", _mechanic1);
        v("_mechanic2", _mechanic2);
    }

private:
    std::string _background;
    RoadmapMechanicSettings _mechanic1;
    RoadmapMechanicSettings _mechanic2;
};
