/*
 * Finds stages by position and positions by stage, and edits the ordered list both rest on.
 * GetNextStage chains the two lookups. GetUsualQueue sorts a copy, so the stored order, which
 * defines the stage numbers, stays as it is.
 */
#include "game/profile/data/StageList.h"

#include <algorithm>

#include "engine/core/Log.h"

int StageList::GetStageNumber(const Data::Stage* stage) const {
    // Compares addresses, not names: a copy of a stage is not found, and null matches the first
    // empty entry.
    for (size_t i = 0; i < _stages.size(); ++i)
        if (_stages[i].get() == stage) return static_cast<int>(i);
    return -1;
}

Data::Stage* StageList::GetStageByNumber(int n) const {
    return n >= 0 && n < static_cast<int>(_stages.size()) ? _stages[static_cast<size_t>(n)].get() : nullptr;
}

Data::Stage* StageList::GetNextStage(const Data::Stage* stage) const {
    const int number = GetStageNumber(stage);
    if (number < 0) {
        engine::Log::Error("Stage not exist, current number : " + std::to_string(number) + " Name " +
                           (stage ? stage->Name() : std::string()));
        return nullptr;
    }
    // After the last stage the bounds check gives null: in a list of 3, position 2 asks for 3.
    return GetStageByNumber(number + 1);
}

void StageList::Set(int index, std::shared_ptr<Data::Stage> stage) {
    if (index < 0) return;
    // With 2 stages, index 4 resizes to 5 and leaves positions 2 and 3 null, so readers of the
    // list must expect empty entries.
    if (static_cast<size_t>(index) >= _stages.size()) _stages.resize(static_cast<size_t>(index) + 1);
    _stages[static_cast<size_t>(index)] = std::move(stage);
}

std::vector<std::shared_ptr<Data::Stage>> StageList::GetUsualQueue() const {
    std::vector<std::shared_ptr<Data::Stage>> sorted = _stages;
    // Names compare character by character, so "10" sorts before "2". Empty entries count as an
    // empty name and come first, and equal names keep their list order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return (a ? a->Name() : std::string()) < (b ? b->Name() : std::string());
    });
    return sorted;
}
