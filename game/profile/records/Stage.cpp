/*
 * Builds the saved form of a stage by converting its levels, worms and records one by one.
 * Stage::Convert drives the other conversions and fills all four lists, empty ones included. The
 * live stage is only read, but each pointer in its lists must be non-null, as all are dereferenced
 * unchecked.
 */
#include "game/profile/records/Stage.h"

#include "game/profile/Stage.h"

namespace Dto::Profile {

namespace {
// Stores an unset id as null, so "" becomes nullopt while "a" stays "a".
std::optional<std::string> NullWhenEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

std::vector<StageRecord> ConvertRecords(const std::vector<std::shared_ptr<Core::Profile::StageRecord>>& records) {
    std::vector<StageRecord> saved;
    saved.reserve(records.size());
    for (const auto& record : records) saved.push_back(StageRecord::Convert(*record));
    return saved;
}
}  // namespace

Level Level::Convert(const Core::Profile::Level& level) {
    // A level without its asset is still saved, with an empty scene name.
    return {level.IsCompleted, level.Static ? level.Static->SceneName() : std::string()};
}

Worm Worm::Convert(const Core::Profile::Worm& worm) {
    return {worm.Color, NullWhenEmpty(worm.WantedId), NullWhenEmpty(worm.SkinId), worm.IsRighteous};
}

StageRecord StageRecord::Convert(const Core::Profile::StageRecord& record) { return {record.Type, record.Value}; }

Stage Stage::Convert(const Core::Profile::Stage& stage) {
    Stage saved;
    saved.Number = stage.Number;
    saved.Levels.emplace();
    saved.Levels->reserve(stage.Levels.size());
    for (const auto& level : stage.Levels) saved.Levels->push_back(Level::Convert(*level));
    saved.Worms.emplace();
    saved.Worms->reserve(stage.Worms.size());
    for (const auto& worm : stage.Worms) saved.Worms->push_back(Worm::Convert(*worm));
    // Assigning a vector sets the optional, so no emplace is needed here.
    saved.RecordsTime = ConvertRecords(stage.StageRecordTime);
    saved.RecordsCount = ConvertRecords(stage.StageRecordCount);
    saved.Name = stage.Static ? stage.Static->Name() : std::string();
    saved.IsOpen = stage.IsOpen;
    saved.IsBrought = stage.IsBrought;
    saved.IsCompleted = stage.IsCompleted;
    saved.IsFake = stage.IsFake;
    saved.IsSeenOpen = stage.IsSeenOpen;
    saved.IsSeenCompleted = stage.IsSeenCompleted;
    return saved;
}

}  // namespace Dto::Profile
