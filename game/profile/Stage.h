#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/profile/Level.h"
#include "game/profile/StageRecord.h"
#include "game/profile/Worm.h"
#include "game/profile/data/Stage.h"

namespace Dto::Profile {
struct Stage;
}

namespace Core::Profile {

/// A stage of the road map as the player has played it: its levels, the worms freed in it and
/// not yet judged, its records and flags. Flags once set stay set. Changes save the profile
/// unless said otherwise. Held by shared pointer: the events it publishes carry it.
class Stage : public std::enable_shared_from_this<Stage> {
public:
    /// A generation that failed: no static data, no levels.
    Stage() = default;
    /// Fresh: one uncompleted level per static level, everything else empty or false.
    explicit Stage(std::shared_ptr<Data::Stage> data);
    /// Rebuilt from its saved record: levels by position, worms, records and flags; Number is
    /// left to the progress. Throws when the record has no level list and the stage has levels.
    Stage(const Dto::Profile::Stage& record, std::shared_ptr<Data::Stage> data);

    std::shared_ptr<Data::Stage> Static;
    std::vector<std::shared_ptr<Level>> Levels;
    std::vector<std::shared_ptr<Worm>> Worms;
    std::vector<std::shared_ptr<StageRecord>> StageRecordCount;
    /// Carried from document to document; nothing adds to it.
    std::vector<std::shared_ptr<StageRecord>> StageRecordTime;
    bool IsOpen = false;
    bool IsBrought = false;
    bool IsCompleted = false;
    bool IsSeenOpen = false;
    bool IsSeenCompleted = false;
    int Number = 0;
    bool IsFake = false;

    /// Numbering to 0 also opens, buys (free) and marks seen the first stage.
    void SetNumber(int n);
    void Complete(bool noSave = false);
    /// Starting the first level drops the worms freed in an earlier run of the stage.
    void Start(const Level* level);
    void Open();
    void SetSeenOpen();
    void SetSeenCompleted();
    /// Pays the price in gold unless goldFree; false with no change when it cannot be paid.
    bool Buy(bool goldFree);
    void AddWorm(std::shared_ptr<Worm> worm);
    /// `count` new worms of that colour, one event each, one save.
    void AddWorm(WormColorType color, int count);
    /// Does not save; an index out of range changes nothing.
    void RemoveWorm(int index);
    void RemoveWorms();
    std::shared_ptr<StageRecord> SetRecordCount(StageRecordType type, int count);
    /// Adds (and saves) a record of 0 when there is none yet.
    std::shared_ptr<StageRecord> GetRecordCount(StageRecordType type);
    void SetLevels(std::vector<std::shared_ptr<Level>> levels);
    void SetData(std::shared_ptr<Data::Stage> data) { Static = std::move(data); }
    void SetFake(bool fake) { IsFake = fake; }
    void Save();

    /// The active price table's price for Number, overall price included.
    int Price() const;
    bool CanBuy() const;
    bool IsAllCompleted() const;
    /// Throws on a stage without levels.
    Level* FirstUnCompleted() const;
    Level* LastUnCompletedOrLast() const;
    Level* GetLevel(int index) const;
    Level* GetLevelByNumber(int index) const { return GetLevel(index); }
    int GetLevelNumber(const Level* level) const;
    int GetLevelsCount() const { return static_cast<int>(Levels.size()); }
    const std::vector<std::shared_ptr<Level>>& GetLevels() const { return Levels; }
    bool HasLevel(const Level* level) const { return GetLevelNumber(level) >= 0; }
    bool HasLevel(std::string_view sceneName) const { return GetLevelNumberByScene(sceneName) >= 0; }
    bool HasLevelByIndex(int buildIndex) const { return GetLevelBySceneIndex(buildIndex) != nullptr; }
    Level* GetLevelBySceneIndex(int buildIndex) const;
    int GetLevelNumberByScene(std::string_view sceneName) const;
};

}  // namespace Core::Profile
