/*
 * Runs a timed hunt: choosing a tool sets the record type and starts the clock, Update adds frame
 * time until the mite controller's count equals its maximum, and the Complete routine then settles
 * the record and pays the gold. Records are whole seconds kept in the preferences, keyed by record
 * type after an optional exchange of one type for another. The start, a new record and the end are
 * published as events, the end after the payment.
 */
#include "game/level/LevelBonusMiteController.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/IGameRoot.h"
#include "game/core/Provided.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/level/LevelEquipmentSelectorController.h"
#include "game/level/LevelEvents.h"
#include "game/level/LevelMaster.h"
#include "game/level/LevelMiteController.h"
#include "game/level/display/GameSceneUi.h"
#include "game/level/display/GameSceneUiEquipmentMiteBonus.h"
#include "game/profile/Player.h"

namespace {
constexpr float RecordPause = 1.5f;
}  // namespace

StageRecordType LevelBonusMiteController::RecordTypeOf(LevelEquipmentType type) {
    switch (type) {
        case LevelEquipmentType::Hand: return StageRecordType::MiteHuntHandCollect;
        case LevelEquipmentType::Gofra: return StageRecordType::MiteHuntGofraCollect;
        case LevelEquipmentType::Crossbow: return StageRecordType::MiteHuntCrossbowCollect;
        case LevelEquipmentType::FlameThrower: return StageRecordType::MiteHuntFlameThrowerCollect;
    }
    return StageRecordType::None;
}

void LevelBonusMiteController::OnAwake() {
    _recordsTypes.clear();
    _subscriber.Subscribe(EventHandler<LevelEquipmentSelectEvent>::Bind<&LevelBonusMiteController::OnSelect>(this));
}

void LevelBonusMiteController::OnPrepareLevel(const LevelPrepareEvent& e) {
    if (GameSceneUi* ui = e.Ui.Get())
        ui->CreateGetEquipment<GameSceneUiEquipmentMiteBonus>(GameSceneUiEquipmentType::MiteBonus);
}

void LevelBonusMiteController::OnInitializeLevel(LevelMaster* master) {
    if (!master) return;
    _selector = master->GetController<LevelEquipmentSelectorController>();
    _miteController = master->GetController<LevelMiteController>();
    // One entry per equipment in the selector's order; a tool without a record type adds None.
    if (LevelEquipmentSelectorController* selector = _selector.Get())
        for (const auto& equipment : selector->Equipments()) _recordsTypes.push_back(RecordTypeOf(equipment.Type));
}

StageRecordType LevelBonusMiteController::Exchanged(StageRecordType type) const {
    // The exchange is one-way and holds a single pair: once a is exchanged for b, a uses b's
    // record and b still uses its own. The initial pair maps None to None and so changes nothing.
    return type == _exchangeRecord.first ? _exchangeRecord.second : type;
}

int LevelBonusMiteController::GetRecordTime(StageRecordType type) const {
    return PrefsHelper::LoadDefault(RecordKeyOf(Exchanged(type)), 0);
}

void LevelBonusMiteController::SetRecordTime(StageRecordType type, int seconds) const {
    PrefsHelper::Save(RecordKeyOf(Exchanged(type)), seconds);
}

void LevelBonusMiteController::OnSelect(const LevelEquipmentSelectEvent& e) {
    _type = RecordTypeOf(e.Type);
    if (_type == StageRecordType::None)
        engine::Log::Error("Tool " + std::to_string(static_cast<int>(e.Type)) + " Not exist ! ");
    _isGameStarted = true;
    _subscriber.Publish(LevelBonusMiteStartEvent{_type});
}

void LevelBonusMiteController::Update() {
    if (!_isGameStarted) return;
    const LevelMiteController* mites = _miteController.Get();
    if (mites && mites->CountDeTouched == mites->MaxCount) {
        // Cleared before the routine starts, so the next Update returns early and does not start a
        // second one. Returning here also leaves this last frame's time out of the timer.
        _isGameStarted = false;
        StartRoutine(Complete());
        return;
    }
    _timer += engine::Time::DeltaTime();
}

engine::Routine LevelBonusMiteController::Complete() {
    co_await engine::NextFrame();
    int payment = _goldGetUsual;
    const LevelMaster* master = Master();
    // Without a master or a stage no record is read or written, and the usual payment stands.
    if (master && master->Stage()) {
        const int record = GetRecordTime(_type);
        // The stored record has lost its fraction, so a hunt must beat the whole second: after
        // 12.7 seconds 12 is kept, a later 12.3 is no record, and 11.9 is one and stores 11.
        if (record == 0 || _timer < static_cast<float>(record)) {
            // 0 reads as no record: a hunt under a second keeps 1.
            SetRecordTime(_type, std::max(1, static_cast<int>(_timer)));
            payment = _goldGetRecord;
            if (_newRecordEffect.IsSet() && engine::Assets::Exists(_newRecordEffect.Path))
                if (engine::GameObject* effect = engine::Instantiate(_newRecordEffect.Path)) {
                    effect->GetTransform().SetPosition({});
                    // The effect lives as long as the pause below, so it is gone by about the time
                    // the end is published.
                    engine::Destroy(effect, RecordPause);
                }
            // Announces the amount before the pause; the wallet receives it only afterwards.
            _subscriber.Publish(LevelBonusMiteNewRecordEvent{payment});
            co_await engine::WaitForSeconds(RecordPause);
        }
    }
    if (IGameRoot* game = Provided<IGameRoot>::Instance())
        game->CurrentPlayer().Wallet.Add(WalletCurrencyType::Gold, payment);
    _subscriber.Publish(LevelBonusMiteEndEvent{});
}
