/*
 * Converts the three live stage lists one by one into the saved progress.
 */
#include "game/profile/records/Progress.h"

#include "game/profile/Progress.h"

namespace Dto::Profile {

namespace {
// Keeps order and count; each entry is dereferenced, so none may be null.
std::vector<Stage> ConvertStages(const std::vector<std::shared_ptr<Core::Profile::Stage>>& stages) {
    std::vector<Stage> saved;
    saved.reserve(stages.size());
    for (const auto& stage : stages) saved.push_back(Stage::Convert(*stage));
    return saved;
}
}  // namespace

Progress Progress::Convert(const Core::Profile::Progress& progress) {
    // Filled by position with three lists of one type, so the order must follow the struct.
    return {ConvertStages(progress.Stages), ConvertStages(progress.Daily), ConvertStages(progress.NewYear)};
}

}  // namespace Dto::Profile
