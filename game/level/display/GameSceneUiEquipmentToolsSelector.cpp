/*
 * Builds the row of tool buttons and passes the player's choice on. SetEquipments filters the
 * selector's list, makes a button for each entry it finds a template for, and hands it a callback.
 * A click on an open button comes back through that callback to OnClickSelectEquipment, which
 * tells the selector and hides the panel. Until SetEquipments has run there is no selector to
 * tell.
 */
#include "game/level/display/GameSceneUiEquipmentToolsSelector.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "game/core/IGameRoot.h"
#include "game/core/Provided.h"
#include "game/level/LevelMaster.h"
#include "game/level/display/GameSceneUiEquipmentToolsSelectorButton.h"
#include "game/profile/Player.h"

void GameSceneUiEquipmentToolsSelector::SetEquipments(
    LevelMaster* master, LevelEquipmentSelectorController* selector,
    std::vector<LevelEquipmentSelectorController::Equipment>& equipments) {
    _master = master;
    _selector = selector;
    // Keeps the address of the caller's list, not a copy, so the pointer is good only while that
    // list lives.
    _equipments = &equipments;
    std::erase_if(equipments, [](const LevelEquipmentSelectorController::Equipment& e) { return !e.Obj; });
    if (equipments.empty()) {
        Hide();
        return;
    }
    const int completed = Provided<IGameRoot>::Instance()->CurrentPlayer().Progress.LastCompletedStageNumber();
    for (const auto& equipment : equipments) {
        const GameSceneUiEquipmentToolsSelectorButton* prefab = nullptr;
        for (const auto& candidate : _buttonPrefab)
            if (candidate && candidate->Type() == equipment.Type) {
                prefab = candidate.Get();
                break;
            }
        // A tool with no template of its own type borrows the first one; if that is missing too,
        // the tool gets no button.
        if (!prefab && !_buttonPrefab.empty()) prefab = _buttonPrefab.front().Get();
        if (!prefab) continue;
        engine::GameObject* parent = _buttons.Get();
        engine::GameObject* made =
            engine::Instantiate(prefab->GetGameObject(), parent ? &parent->GetTransform() : &GetTransform());
        if (!made) continue;
        made->SetActive(true);
        auto* button = made->GetComponent<GameSceneUiEquipmentToolsSelectorButton>();
        if (!button) continue;
        // The comparison includes equality: with StageRequired 4, a last completed number of 4
        // opens the tool and 3 leaves it locked. The callback captures this panel's bare pointer,
        // so it must not be called after the panel is gone.
        button->Init(
            master, [this](LevelEquipmentType type) { OnClickSelectEquipment(type); },
            completed >= equipment.StageRequired, equipment.StageRequired);
        _made.emplace_back(button);
    }
}

void GameSceneUiEquipmentToolsSelector::Show() {
    if (engine::GameObject* buttons = _buttons.Get()) buttons->SetActive(true);
    if (engine::Text* title = _title.Get()) title->GetGameObject().SetActive(true);
}

void GameSceneUiEquipmentToolsSelector::Hide() {
    if (engine::GameObject* buttons = _buttons.Get()) buttons->SetActive(false);
    if (engine::Text* title = _title.Get()) title->GetGameObject().SetActive(false);
}

void GameSceneUiEquipmentToolsSelector::OnClickSelectEquipment(LevelEquipmentType type) {
    if (_equipments)
        if (LevelEquipmentSelectorController* selector = _selector.Get()) selector->Select(type);
    Hide();
}
