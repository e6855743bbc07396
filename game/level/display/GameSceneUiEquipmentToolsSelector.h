#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/level/LevelEquipmentSelectorController.h"
#include "game/level/LevelEquipmentType.h"
#include "game/level/display/GameSceneUiEquipment.h"

class GameSceneUiEquipmentToolsSelectorButton;
class LevelMaster;

/// The choice of a tool at the start of a mite hunt: one button per tool, hidden after the
/// first choice.
class GameSceneUiEquipmentToolsSelector : public GameSceneUiEquipment {
public:
    /// Drops the entries without a tool from the selector's own list, then makes the buttons;
    /// with nothing left the panel hides.
    void SetEquipments(LevelMaster* master, LevelEquipmentSelectorController* selector,
                       std::vector<LevelEquipmentSelectorController::Equipment>& equipments);
    void Show();
    void Hide();
    void OnClickSelectEquipment(LevelEquipmentType type);

    LevelMaster* Master() const { return _master.Get(); }
    const std::vector<engine::Ref<GameSceneUiEquipmentToolsSelectorButton>>& Buttons() const { return _made; }

    template <class V>
    void Fields(V& v) {
        v("_title", _title);
        v("_buttons", _buttons);
        v("_buttonPrefab", _buttonPrefab);
    }

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::GameObject> _buttons;
    /// Inactive button templates inside the panel, one per tool.
    std::vector<engine::Ref<GameSceneUiEquipmentToolsSelectorButton>> _buttonPrefab;
    engine::Ref<LevelEquipmentSelectorController> _selector;
    std::vector<LevelEquipmentSelectorController::Equipment>* _equipments = nullptr;
    std::vector<engine::Ref<GameSceneUiEquipmentToolsSelectorButton>> _made;
    engine::Ref<LevelMaster> _master;
};
