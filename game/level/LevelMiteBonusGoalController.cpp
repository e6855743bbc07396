#include "game/level/LevelMiteBonusGoalController.h"

#include "game/level/LevelBonusMiteController.h"
#include "game/level/LevelEvents.h"
#include "game/level/LevelMaster.h"
#include "game/level/display/GameSceneUi.h"
#include "game/level/display/GameSceneUiEquipmentMiteCounter.h"

void LevelMiteBonusGoalController::SubscribeTriggers() {
    _subscriber.Subscribe(EventHandler<LevelBonusMiteEndEvent>::Bind<&LevelMiteBonusGoalController::OnEnd>(this));
}

void LevelMiteBonusGoalController::OnPrepare(const LevelPrepareEvent& e) {
    LevelGoalController::OnPrepare(e);
    const LevelMaster* master = e.Master.Get();
    if (!master || !master->Camera()) return;
    if (GameSceneUi* ui = master->Ui())
        ui->CreateGetEquipment<GameSceneUiEquipmentMiteCounter>(GameSceneUiEquipmentType::MiteCounter);
}

void LevelMiteBonusGoalController::CreateGoal() {
    if (!_master->GetController<LevelBonusMiteController>()) return;
    _goal = std::make_shared<BoolGoal>();
    SetGoal(_goal);
}

void LevelMiteBonusGoalController::OnEnd(const LevelBonusMiteEndEvent&) {
    if (!_goal) return;
    _goal->SetState(true);
    ReportIfComplete(_goal);
}
