/*
 * Sets up one tool button and guards its click. Init stores the state and the callback, then
 * updates the lock, its text and the picture; OnClick later hands the button's own type to that
 * callback.
 */
#include "game/level/display/GameSceneUiEquipmentToolsSelectorButton.h"

#include <string>

#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextFormat.h"
#include "game/level/LevelMaster.h"

namespace {
constexpr float LockedAlpha = 0.65f;
}  // namespace

void GameSceneUiEquipmentToolsSelectorButton::Init(LevelMaster* master, Action action, bool isOpened, int levelNeed) {
    _master = master;
    _action = std::move(action);
    _isOpened = isOpened;
    _levelNeed = levelNeed;
    if (engine::GameObject* lock = _lock.Get()) lock->SetActive(!isOpened);
    // Must follow the assignment of _levelNeed, which the lock text is made from.
    Refresh();
    if (engine::Image* picture = _picture.Get()) picture->SetColor({1, 1, 1, isOpened ? 1.0f : LockedAlpha});
}

void GameSceneUiEquipmentToolsSelectorButton::Refresh() {
    engine::Text* title = _lockTitle.Get();
    if (!title) return;
    // The stage that opens the tool, counted from 1.
    const std::string format =
        Manager<LocalizationManager>::Instance()->GetLocale(*title, "game_scene_ui_equipment_selector_item_lock", true);
    // With _levelNeed 4 the text names stage 6.
    title->SetText(FormatText(format, {std::to_string(_levelNeed + 2)}));
}

void GameSceneUiEquipmentToolsSelectorButton::OnClick() {
    // A locked button ignores the click, and so does one that has no callback yet.
    if (_isOpened && _action) _action(_type);
}
