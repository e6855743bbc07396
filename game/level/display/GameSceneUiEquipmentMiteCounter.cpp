/*
 * Shows a mite count against its maximum once play has begun. Level start fetches the controllers
 * from the master and a tool selection opens the counter; both end in Refresh, which alone decides
 * between hiding the root and writing the text.
 */
#include "game/level/display/GameSceneUiEquipmentMiteCounter.h"

#include <string>

#include "game/core/localization/TextFormat.h"
#include "game/level/LevelEquipmentSelectorController.h"
#include "game/level/LevelEvents.h"
#include "game/level/LevelMaster.h"
#include "game/level/LevelMiteController.h"

void GameSceneUiEquipmentMiteCounter::Awake() {
    if (engine::GameObject* root = _root.Get()) root->SetActive(false);
    _subscriber.Subscribe(EventHandler<LevelStartEvent>::Bind<&GameSceneUiEquipmentMiteCounter::OnStart>(this));
    _subscriber.Subscribe(
        EventHandler<LevelEquipmentSelectEvent>::Bind<&GameSceneUiEquipmentMiteCounter::OnSelect>(this));
    _subscriber.Subscribe(EventHandler<LevelMiteSpawnedEvent>::Bind<&GameSceneUiEquipmentMiteCounter::OnSpawned>(this));
    _subscriber.Subscribe(
        EventHandler<LevelMiteDetachedEvent>::Bind<&GameSceneUiEquipmentMiteCounter::OnDetached>(this));
}

void GameSceneUiEquipmentMiteCounter::OnStart(const LevelStartEvent& e) {
    const LevelMaster* master = e.Master.Get();
    _miteController = master ? master->GetController<LevelMiteController>() : nullptr;
    _levelSelectorController = master ? master->GetController<LevelEquipmentSelectorController>() : nullptr;
    // A level without a tool selector has no choice to wait for and counts as started at once.
    // With one, the counter stays hidden until OnSelect.
    _levelStarted = !_levelSelectorController;
    Refresh();
}

void GameSceneUiEquipmentMiteCounter::OnSelect(const LevelEquipmentSelectEvent&) {
    _levelStarted = true;
    Refresh();
}

void GameSceneUiEquipmentMiteCounter::Refresh() {
    const LevelMiteController* mites = _miteController.Get();
    engine::GameObject* root = _root.Get();
    // Both conditions are needed: a selection without a mite controller still leaves the counter
    // hidden.
    if (!mites || !_levelStarted) {
        if (root) root->SetActive(false);
        return;
    }
    if (root) root->SetActive(true);
    if (engine::Text* title = _title.Get())
        title->SetText(FormatText("{0}/{1}", {std::to_string(mites->CountDeTouched), std::to_string(mites->MaxCount)}));
}
