#pragma once

#include <utility>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/level/LevelController.h"
#include "game/level/LevelEquipmentType.h"
#include "game/profile/StageRecordType.h"

class LevelEquipmentSelectorController;
class LevelMiteController;
struct LevelEquipmentSelectEvent;

/// The timed mite hunt of a bonus level: the clock runs from the choice of a tool until every
/// mite the level asks for is off the fruit; the best time per tool is kept, and a new record
/// pays more.
class LevelBonusMiteController : public LevelController {
public:
    /// The record type of a tool; None for a value outside the four.
    static StageRecordType RecordTypeOf(LevelEquipmentType type);

    /// From now on `a` reads and writes the record of `b`.
    void AddExchange(StageRecordType a, StageRecordType b) { _exchangeRecord = {a, b}; }
    /// The best whole seconds for the type, 0 when none.
    int GetRecordTime(StageRecordType type) const;
    void SetRecordTime(StageRecordType type, int seconds) const;

    const std::vector<StageRecordType>& RecordsTypes() const { return _recordsTypes; }
    StageRecordType CurrentRecordType() const { return _type; }
    float Timer() const { return _timer; }
    bool IsGameStarted() const { return _isGameStarted; }

    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_newRecordEffect", _newRecordEffect);
        v("_goldGetUsual", _goldGetUsual);
        v("_goldGetRecord", _goldGetRecord);
    }

protected:
    void OnAwake() override;
    void OnPrepareLevel(const LevelPrepareEvent& e) override;
    void OnInitializeLevel(LevelMaster* master) override;

private:
    void OnSelect(const LevelEquipmentSelectEvent& e);
    StageRecordType Exchanged(StageRecordType type) const;
    engine::Routine Complete();

    engine::TemplateRef _newRecordEffect;
    int _goldGetUsual = 0;
    int _goldGetRecord = 50;
    engine::Ref<LevelEquipmentSelectorController> _selector;
    engine::Ref<LevelMiteController> _miteController;
    std::vector<StageRecordType> _recordsTypes;
    float _timer = 0;
    StageRecordType _type = StageRecordType::None;
    bool _isGameStarted = false;
    std::pair<StageRecordType, StageRecordType> _exchangeRecord{StageRecordType::None, StageRecordType::None};
};
