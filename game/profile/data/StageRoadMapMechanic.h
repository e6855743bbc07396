#pragma once

#include <memory>
#include <vector>

#include "game/profile/data/RoadmapSectionSettings.h"

/// One table of road-map sections.
class StageRoadMapMechanic : public DataAsset {
public:
    using DataAsset::DataAsset;

    const std::vector<std::shared_ptr<RoadmapSectionSettings>>& Mechanics() const { return _mechanics; }
    /// A section of the table lists that stage number.
    bool HasStage(int number) const {
        for (const auto& section : _mechanics)
            if (section && section->HasStage(number)) return true;
        return false;
    }
    int Count() const { return static_cast<int>(_mechanics.size()); }
    /// The table's position in the stage data's list of mechanic tables.
    int Number() const { return _number; }
    void SetNumber(int number) { _number = number; }

    template <class V>
    void Fields(V& v) {
        v("_mechanics", _mechanics);
    }

private:
    std::vector<std::shared_ptr<RoadmapSectionSettings>> _mechanics;
    int _number = 0;
};
