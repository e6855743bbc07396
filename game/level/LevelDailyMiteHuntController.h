#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/level/LevelController.h"
#include "game/profile/StageRecordType.h"

class LevelDailyMiteHuntContainerController;
class LevelEquipmentSelectorController;
class LevelMiteController;
class Mite;
struct LevelEquipmentSelectEvent;

/// The daily mite hunt: from the choice of a tool mites keep coming for a fixed time; each one
/// a container takes scores its multiplier. Once the time is up and the fruit is clear, the
/// score is held against the stage's record for the tool and gold is paid, more for a record.
class LevelDailyMiteHuntController : public LevelController {
public:
    int Time() const { return _time; }
    const std::vector<StageRecordType>& RecordsTypes() const { return _recordsTypes; }
    /// This hunt's score.
    int Record = 0;
    /// Seconds left.
    float Timer = 0;
    StageRecordType Type() const { return _type; }
    bool IsGameStarted() const { return _isGameStarted; }

    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_goldGetUsual", _goldGetUsual);
        v("_goldGetRecord", _goldGetRecord);
        v("_miteScoreCost", _miteScoreCost);
        v("_time", _time);
    }

protected:
    void Start() override;
    void OnAwake() override;
    void OnPrepareLevel(const LevelPrepareEvent& e) override;
    void OnInitializeLevel(LevelMaster* master) override;
    void _OnDestroy() override;

private:
    void OnSelect(const LevelEquipmentSelectEvent& e);
    void OnGetMite(Mite* mite, float multiplier);
    void OnDestroyMite(Mite* mite);
    engine::Routine Complete();

    int _goldGetUsual = 100;
    int _goldGetRecord = 250;
    int _miteScoreCost = 1;
    int _time = 30;
    engine::Ref<LevelEquipmentSelectorController> _selector;
    engine::Ref<LevelDailyMiteHuntContainerController> _containerController;
    engine::Ref<LevelMiteController> _miteController;
    std::vector<StageRecordType> _recordsTypes;
    StageRecordType _type = StageRecordType::None;
    bool _isGameStarted = false;
    int _getMiteToken = 0;
    int _destroyMiteToken = 0;
};
