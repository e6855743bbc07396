/*
 * Extends the goal controller's prepare step by asking the level display for the mite counter;
 * without a master, camera or display it adds nothing.
 */
#include "game/level/LevelMiteBonusGoalController.h"

#include "game/level/display/GameSceneUi.h"
#include "game/level/display/GameSceneUiEquipmentMiteCounter.h"

void LevelMiteBonusGoalController::OnPrepare(const LevelPrepareEvent& e) {
    LevelGoalController::OnPrepare(e);
    const LevelMaster* master = e.Master.Get();
    if (!master || !master->Camera()) return;
    if (GameSceneUi* ui = master->Ui())
        ui->CreateGetEquipment<GameSceneUiEquipmentMiteCounter>(GameSceneUiEquipmentType::MiteCounter);
}
