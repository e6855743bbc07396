/*
 * Shows the chosen tool and passes the choice on. OnStartLevel hands the equipment list to the
 * tools panel, and Select switches the objects, sets up the mite controller and then tells the
 * listeners.
 */
#include "game/level/LevelEquipmentSelectorController.h"

#include "game/level/LevelEvents.h"
#include "game/level/LevelMaster.h"
#include "game/level/LevelMiteController.h"
#include "game/level/display/GameSceneUi.h"
#include "game/level/display/GameSceneUiEquipmentToolsSelector.h"

void LevelEquipmentSelectorController::HideAll() {
    for (const Equipment& equipment : _equipments)
        if (engine::GameObject* obj = equipment.Obj.Get()) obj->SetActive(false);
}

void LevelEquipmentSelectorController::OnStartLevel(const LevelStartEvent& e) {
    _ui = e.Ui;
    GameSceneUi* ui = _ui.Get();
    if (!ui) return;
    if (auto* panel =
            ui->CreateGetEquipment<GameSceneUiEquipmentToolsSelector>(GameSceneUiEquipmentType::ToolsSelector))
        panel->SetEquipments(e.Master.Get(), this, _equipments);
}

void LevelEquipmentSelectorController::Select(LevelEquipmentType type) {
    // Runs over the whole list, so the previously chosen tool is hidden in the same pass.
    for (const Equipment& equipment : _equipments)
        if (engine::GameObject* obj = equipment.Obj.Get()) obj->SetActive(equipment.Type == type);
    // The first entry of the type is used; with none, the mite controller keeps its settings.
    for (const SelectorProps& props : _props) {
        if (props.Type() != type) continue;
        LevelMaster* master = Master();
        if (LevelMiteController* mites = master ? master->GetController<LevelMiteController>() : nullptr) {
            mites->SetExtraGold(props.ExtraMiteGold());
            mites->SetMaxSame(props.MiteSameMoment());
            mites->SpawnMite(props.ExtraMites(), props.ExtraMitesSpawnTime());
        }
        break;
    }
    // Comes after the mite settings, because the daily hunt starts its timer on this event.
    _subscriber.Publish(LevelEquipmentSelectEvent{type});
    OnSelectEquipment.Invoke();
}
