/*
 * Each record pairs a Convert from the live object with a Fields listing that passes its members
 * to a visitor by reference, which lets one listing serve both reading and writing. Stage is the
 * root and owns the others by value in its lists, so a converted stage shares nothing with the
 * live one. The live classes are only declared here, since Convert takes them by reference.
 */
#pragma once

// The saved form of a stage and what it holds.

#include <optional>
#include <string>
#include <vector>

#include "game/profile/StageRecordType.h"
#include "game/profile/WormColorType.h"
#include "game/profile/records/SavedList.h"

namespace Core::Profile {
class Stage;
class Level;
class Worm;
class StageRecord;
}  // namespace Core::Profile

namespace Dto::Profile {

struct Level {
    bool IsCompleted = false;
    /// The level asset's name, which is also its scene's.
    std::string Scene;

    static Level Convert(const Core::Profile::Level& level);

    template <class V>
    void Fields(V& v) {
        v("IsCompleted", IsCompleted);
        v("Scene", Scene);
    }
};

struct Worm {
    WormColorType Color = WormColorType::Purple;
    // Null when the live worm's id is empty; SkinId follows the same rule.
    std::optional<std::string> WantedId;
    std::optional<std::string> SkinId;
    bool IsRighteous = false;

    static Worm Convert(const Core::Profile::Worm& worm);

    template <class V>
    void Fields(V& v) {
        v("Color", Color);
        v("WantedId", WantedId);
        v("SkinId", SkinId);
        v("IsRighteous", IsRighteous);
    }
};

struct StageRecord {
    StageRecordType Type = StageRecordType::None;
    int Value = 0;

    static StageRecord Convert(const Core::Profile::StageRecord& record);

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Value", Value);
    }
};

struct Stage {
    int Number = 0;
    /// Absent (null) in a damaged document: rebuilding such a stage fails.
    SavedList<Level> Levels;
    // Worms and both record lists may be absent too, so read them through EntriesOf or check them
    // first.
    SavedList<Worm> Worms;
    SavedList<StageRecord> RecordsTime;
    SavedList<StageRecord> RecordsCount;
    std::string Name;
    bool IsOpen = false;
    bool IsBrought = false;
    bool IsCompleted = false;
    bool IsFake = false;
    bool IsSeenOpen = false;
    bool IsSeenCompleted = false;

    static Stage Convert(const Core::Profile::Stage& stage);

    template <class V>
    void Fields(V& v) {
        // The names are the keys in the document and must stay as they are for existing saves to
        // be read.
        v("Number", Number);
        v("Levels", Levels);
        v("Worms", Worms);
        v("RecordsTime", RecordsTime);
        v("RecordsCount", RecordsCount);
        v("Name", Name);
        v("IsOpen", IsOpen);
        v("IsBrought", IsBrought);
        v("IsCompleted", IsCompleted);
        v("IsFake", IsFake);
        v("IsSeenOpen", IsSeenOpen);
        v("IsSeenCompleted", IsSeenCompleted);
    }
};

}  // namespace Dto::Profile
