/*
 * Drives a hunt from the choice of a tool to the payment. The selection event sets the record type
 * and the timer, Update asks for mites until the time is out and then waits for the field to
 * empty, and Complete settles the result. Score arrives meanwhile through listeners placed on the
 * container and mite controllers in OnInitializeLevel. _isGameStarted gates Update, so nothing is
 * spawned or settled before a tool is chosen or after the hunt has been handed to Complete.
 */
#include "game/level/LevelDailyMiteHuntController.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/IGameRoot.h"
#include "game/core/Provided.h"
#include "game/core/windows/WindowManager.h"
#include "game/level/LevelBonusMiteController.h"
#include "game/level/LevelDailyMiteHuntContainerController.h"
#include "game/level/LevelEquipmentSelectorController.h"
#include "game/level/LevelEvents.h"
#include "game/level/LevelMaster.h"
#include "game/level/LevelMiteController.h"
#include "game/level/display/GameSceneUi.h"
#include "game/level/display/GameSceneUiEquipmentDailyMiteHunt.h"
#include "game/minigames/WindowDailyMiteHuntCompleted.h"
#include "game/profile/Player.h"
#include "game/profile/Stage.h"
#include "game/profile/StageRecord.h"
#include "game/services/Services.h"

namespace {
// Seconds between the end event and the results window.
constexpr float ResultPause = 1.5f;
}  // namespace

void LevelDailyMiteHuntController::Start() {
    if (IGameRoot* game = Provided<IGameRoot>::Instance()) game->Services().AudioAdsService().ShowDaily();
}

void LevelDailyMiteHuntController::OnAwake() {
    // OnInitializeLevel appends to this list, so it has to start empty.
    _recordsTypes.clear();
    _subscriber.Subscribe(EventHandler<LevelEquipmentSelectEvent>::Bind<&LevelDailyMiteHuntController::OnSelect>(this));
}

void LevelDailyMiteHuntController::OnPrepareLevel(const LevelPrepareEvent& e) {
    if (GameSceneUi* ui = e.Ui.Get())
        ui->CreateGetEquipment<GameSceneUiEquipmentDailyMiteHunt>(GameSceneUiEquipmentType::DailyMiteHunt);
}

void LevelDailyMiteHuntController::OnInitializeLevel(LevelMaster* master) {
    if (!master) return;
    _selector = master->GetController<LevelEquipmentSelectorController>();
    _containerController = master->GetController<LevelDailyMiteHuntContainerController>();
    _miteController = master->GetController<LevelMiteController>();
    // The listeners capture this, so their tokens are kept for _OnDestroy to remove them.
    if (LevelMiteController* mites = _miteController.Get())
        _destroyMiteToken = mites->OnDestroyMiteEvent.AddListener([this](Mite* mite) { OnDestroyMite(mite); });
    // Keeps the selector's order, one record type per equipment entry, with repeats left in.
    if (LevelEquipmentSelectorController* selector = _selector.Get())
        for (const auto& equipment : selector->Equipments())
            _recordsTypes.push_back(LevelBonusMiteController::RecordTypeOf(equipment.Type));
    if (LevelDailyMiteHuntContainerController* containers = _containerController.Get())
        _getMiteToken = containers->OnGetMiteEvent.AddListener(
            [this](Mite* mite, float multiplier) { OnGetMite(mite, multiplier); });
}

// A zero token means no listener was added. The other controllers may already be gone, hence the
// test of each reference before its list is touched.
void LevelDailyMiteHuntController::_OnDestroy() {
    if (LevelDailyMiteHuntContainerController* containers = _containerController.Get(); containers && _getMiteToken)
        containers->OnGetMiteEvent.RemoveListener(_getMiteToken);
    if (LevelMiteController* mites = _miteController.Get(); mites && _destroyMiteToken)
        mites->OnDestroyMiteEvent.RemoveListener(_destroyMiteToken);
}

void LevelDailyMiteHuntController::OnSelect(const LevelEquipmentSelectEvent& e) {
    _type = LevelBonusMiteController::RecordTypeOf(e.Type);
    // A tool without a record type is logged, but the hunt still starts with the type None.
    if (_type == StageRecordType::None) {
        engine::Log::Error("Tool " + std::to_string(static_cast<int>(e.Type)) + " Not exist ! ");
    } else if (const LevelMaster* master = Master(); master && master->Stage()) {
        master->Stage()->GetRecordCount(_type);
    }
    _isGameStarted = true;
    Timer = static_cast<float>(_time);
    _subscriber.Publish(LevelDailyMiteHuntStartEvent{_type});
}

void LevelDailyMiteHuntController::Update() {
    if (!_isGameStarted) return;
    if (Timer > 0) {
        // The frame that crosses zero still asks for a mite. With 0.02 left and a frame of 0.03
        // the timer shows -0.01 until the next Update sets it to 0.
        Timer -= engine::Time::DeltaTime();
        if (LevelMiteController* mites = _miteController.Get()) mites->SpawnMite(1);
        return;
    }
    Timer = 0;
    const LevelMiteController* mites = _miteController.Get();
    // Mites still on the field can score after the time is up, so the end waits for a count of 0.
    // Without a mite controller there is nothing to wait for.
    if (mites && mites->CountCurrent() != 0) return;
    // Cleared before the routine starts, or every later frame would start another Complete and pay
    // again.
    _isGameStarted = false;
    StartRoutine(Complete());
}

// With a cost of 1, a multiplier of 1.5 adds 2 and 2.5 adds 2 as well, while 0.5 adds nothing.
void LevelDailyMiteHuntController::OnGetMite(Mite*, float multiplier) {
    // Halves go to the even neighbour.
    Record += static_cast<int>(std::nearbyint(static_cast<float>(_miteScoreCost) * multiplier));
}

void LevelDailyMiteHuntController::OnDestroyMite(Mite* mite) {
    // Burnt mites never reach a container by themselves.
    if (_type != StageRecordType::MiteHuntFlameThrowerCollect) return;
    if (LevelDailyMiteHuntContainerController* containers = _containerController.Get())
        containers->PutMiteToCloseContainer(mite);
}

engine::Routine LevelDailyMiteHuntController::Complete() {
    co_await engine::NextFrame();
    bool newRecord = false;
    if (const LevelMaster* master = Master(); master && master->Stage()) {
        const auto record = master->Stage()->GetRecordCount(_type);
        // Only a strictly higher score is a record: against 40, a score of 41 is stored and paid
        // _goldGetRecord, while 40 gets _goldGetUsual. Having no record entry also pays the usual
        // sum.
        if (record && record->Value < Record) {
            newRecord = true;
            master->Stage()->SetRecordCount(_type, Record);
        }
    }
    const int payment = newRecord ? _goldGetRecord : _goldGetUsual;
    if (IGameRoot* game = Provided<IGameRoot>::Instance())
        game->CurrentPlayer().Wallet.Add(WalletCurrencyType::Gold, payment);
    // Published after the record and the gold are settled, so listeners see the final state. The
    // hunt's goal reports itself complete on this event, before the results window opens.
    _subscriber.Publish(LevelDailyMiteHuntEndEvent{});
    co_await engine::WaitForSeconds(ResultPause);
    if (WindowManager* windows = Manager<WindowManager>::Instance())
        if (auto* window = windows->TryShow<WindowDailyMiteHuntCompleted>()) window->Init(newRecord, payment);
}
