#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/core/DataAsset.h"

/// One mechanic of a road-map section: its icons and the stage numbers of its group, lowest
/// first (at least one).
class RoadmapMechanicSettings {
public:
    const std::string& UnlockIcon() const { return _unlockIcon; }
    const std::string& LockIcon() const { return _lockIcon; }
    const std::vector<int>& Stages() const { return _stages; }

    /// The template's icons with `stages` as the group (the generated default sections).
    void SetParams(const RoadmapMechanicSettings& from, std::vector<int> stages) {
        _unlockIcon = from._unlockIcon;
        _lockIcon = from._lockIcon;
        _stages = std::move(stages);
    }
    bool HasStage(int number) const { return std::find(_stages.begin(), _stages.end(), number) != _stages.end(); }

    template <class V>
    void Fields(V& v) {
        v("_unlockIcon", _unlockIcon);
        v("_lockIcon", _lockIcon);
        v("_stages", _stages);
    }

private:
    std::string _unlockIcon;
    std::string _lockIcon;
    std::vector<int> _stages;
};

/// One road-map section: a background and two mechanics, the first the lower one.
class RoadmapSectionSettings : public DataAsset {
public:
    using DataAsset::DataAsset;

    const std::string& Background() const { return _background; }
    const RoadmapMechanicSettings& FirstMechanic() const { return _firstMechanic; }
    const RoadmapMechanicSettings& SecondMechanic() const { return _secondMechanic; }

    void SetParams(std::string background, RoadmapMechanicSettings firstMechanic,
                   RoadmapMechanicSettings secondMechanic) {
        _background = std::move(background);
        _firstMechanic = std::move(firstMechanic);
        _secondMechanic = std::move(secondMechanic);
    }
    /// Either mechanic lists that stage number.
    bool HasStage(int stageNumber) const {
        return _firstMechanic.HasStage(stageNumber) || _secondMechanic.HasStage(stageNumber);
    }

    template <class V>
    void Fields(V& v) {
        v("_background", _background);
        v("_firstMechanic", _firstMechanic);
        v("_secondMechanic", _secondMechanic);
    }

private:
    std::string _background;
    RoadmapMechanicSettings _firstMechanic;
    RoadmapMechanicSettings _secondMechanic;
};
