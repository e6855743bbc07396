/*
 * Hides the hint object at start, shows it after a short delay with its mask at half opacity, and
 * hides it again once the selector reports a choice.
 */
#include "game/level/ToolsSelectTutorial.h"

void ToolsSelectTutorial::OnEnable() {
    const engine::Ref<ToolsSelectTutorial> self(this);
    if (LevelEquipmentSelectorController* selector = _selector.Get())
        _listener = selector->OnSelectEquipment.AddListener([self] {
            if (ToolsSelectTutorial* hint = self.Get()) hint->SelectHandle();
        });
}

void ToolsSelectTutorial::OnDisable() {
    // Ids from zero up count as a held listener, and -1 means none, so a second disable does not
    // remove the same id twice.
    if (LevelEquipmentSelectorController* selector = _selector.Get(); selector && _listener >= 0)
        selector->OnSelectEquipment.RemoveListener(_listener);
    _listener = -1;
}

void ToolsSelectTutorial::Start() {
    if (engine::GameObject* hinter = _hinter.Get()) hinter->SetActive(false);
    StartRoutine(ShowLater());
}

engine::Routine ToolsSelectTutorial::ShowLater() {
    co_await engine::WaitForSeconds(ShowDelay);
    if (CustomInvertMaskUi* mask = _mask.Get()) {
        engine::Color colour = mask->GetColor();
        colour.a = 0.5f;
        mask->SetColor(colour);
    }
    if (engine::GameObject* hinter = _hinter.Get()) hinter->SetActive(true);
}

void ToolsSelectTutorial::SelectHandle() {
    if (engine::GameObject* hinter = _hinter.Get()) hinter->SetActive(false);
}
