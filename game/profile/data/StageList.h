#pragma once

#include <memory>
#include <vector>

#include "game/profile/data/Stage.h"

/// The stage lookups that stage presets and stage queues share, over their ordered stages.
class StageList : public DataAsset {
public:
    using DataAsset::DataAsset;

    const std::vector<std::shared_ptr<Data::Stage>>& Stages() const { return _stages; }
    /// Position of that very stage; -1 when absent.
    int GetStageNumber(const Data::Stage* stage) const;
    /// The stage at position n, or null.
    Data::Stage* GetStageByNumber(int n) const;
    /// The stage after the given one; null after the last. A stage not in the list is logged.
    Data::Stage* GetNextStage(const Data::Stage* stage) const;
    bool HasStage(const Data::Stage* stage) const { return GetStageNumber(stage) >= 0; }
    /// Grows the list with empty entries as needed and stores the stage at that position.
    void Set(int index, std::shared_ptr<Data::Stage> stage);
    /// The stages sorted by object name.
    std::vector<std::shared_ptr<Data::Stage>> GetUsualQueue() const;

protected:
    std::vector<std::shared_ptr<Data::Stage>> _stages;
};

/// One ordering of stages: the usual road map, a daily set or the New Year event.
class StagePreset : public StageList {
public:
    using StageList::StageList;
    StagePreset(std::string name, std::vector<std::shared_ptr<Data::Stage>> stages) : StageList(std::move(name)) {
        _stages = std::move(stages);
    }

    const std::string& Folder() const { return _folder; }

    template <class V>
    void Fields(V& v) {
        v("_stages", _stages);
        v("_folder", _folder);
    }

private:
    std::string _folder;
};

/// A marked list of stages with the preset's lookups; nothing else refers to it.
class StageQueue : public StageList {
public:
    using StageList::StageList;

    int Count() const { return static_cast<int>(_stages.size()); }
    const std::vector<std::shared_ptr<Data::Stage>>& GetStages() const { return _stages; }
    const std::string& GetMarker() const { return _marker; }
    void SetName(std::string marker) { _marker = std::move(marker); }
    void SetData(std::vector<std::shared_ptr<Data::Stage>> stages, std::string marker) {
        _stages = std::move(stages);
        _marker = std::move(marker);
    }

    template <class V>
    void Fields(V& v) {
        v("_marker", _marker);
        v("_stages", _stages);
    }

private:
    std::string _marker;
};
