/*
 * Defines the saved form of the stage progress.
 */
#pragma once

#include <optional>
#include <vector>

#include "game/profile/records/Stage.h"

namespace Core::Profile {
class Progress;
}

namespace Dto::Profile {

// The three lists share one entry type, so only the member they sit in tells usual, daily and New
// Year stages apart.
struct Progress {
    SavedList<Stage> Stages;
    SavedList<Stage> Daily;
    SavedList<Stage> NewYear;

    static Progress Convert(const Core::Profile::Progress& progress);

    template <class V>
    void Fields(V& v) {
        v("Stages", Stages);
        v("Daily", Daily);
        v("NewYear", NewYear);
    }
};

}  // namespace Dto::Profile
