/*
 * Builds the stage's progress row when a level starts. The start event leads to Init, which checks
 * its input, writes the title and makes one item per level, lit or dark by its place relative to
 * the level whose scene is loaded. A language change only rewrites the title and lays the row out
 * again, using the stage and level Init stored. Awake and OnDestroy pair the event subscriptions.
 */
#include "game/level/display/GameSceneUiEquipmentLevelProgress.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/core/IGameRoot.h"
#include "game/core/Provided.h"
#include "game/core/events/ClockEvents.h"
#include "game/core/events/EventManager.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextFormat.h"
#include "game/core/scenes/ISceneManager.h"
#include "game/level/LevelEvents.h"
#include "game/level/display/GameSceneUiEquipmentLevelProgressItem.h"
#include "game/profile/Player.h"
#include "game/profile/Stage.h"
#include "game/profile/data/ProviderManager.h"

void GameSceneUiEquipmentLevelProgress::Awake() {
    EventManager& bus = *Manager<EventManager>::Instance();
    bus.Subscribe(EventHandler<LevelStartEvent>::Bind<&GameSceneUiEquipmentLevelProgress::OnLevelStart>(this));
    bus.Subscribe(EventHandler<LevelEndEvent>::Bind<&GameSceneUiEquipmentLevelProgress::OnLevelEnd>(this));
    bus.Subscribe(
        EventHandler<SettingsLanguageChangeEvent>::Bind<&GameSceneUiEquipmentLevelProgress::OnChangeLanguage>(this));
}

void GameSceneUiEquipmentLevelProgress::OnDestroy() {
    // The event manager may already be gone when this panel is destroyed; then there is nothing to
    // unsubscribe from.
    if (!Manager<EventManager>::IsExist()) return;
    EventManager& bus = *Manager<EventManager>::Instance();
    // The handlers are bound to the same methods and object as in Awake. An event added there
    // needs its counterpart here, or the manager would keep a handler to a destroyed panel.
    bus.Unsubscribe(EventHandler<LevelStartEvent>::Bind<&GameSceneUiEquipmentLevelProgress::OnLevelStart>(this));
    bus.Unsubscribe(EventHandler<LevelEndEvent>::Bind<&GameSceneUiEquipmentLevelProgress::OnLevelEnd>(this));
    bus.Unsubscribe(
        EventHandler<SettingsLanguageChangeEvent>::Bind<&GameSceneUiEquipmentLevelProgress::OnChangeLanguage>(this));
}

void GameSceneUiEquipmentLevelProgress::OnLevelStart(const LevelStartEvent& e) { Init(e.Stage, e.Level); }

void GameSceneUiEquipmentLevelProgress::SetTitle() {
    engine::Text* title = _title.Get();
    // The number comes from the player's current stage, not from `_stage`, so Init checks that it
    // exists before calling here.
    const auto& current = Provided<IGameRoot>::Instance()->CurrentPlayer().Progress.CurrentS;
    if (!title || !current) return;
    const bool debug = Manager<ProviderManager>::Instance()->Data().SettingsData().IsDebug();
    const std::string scene = debug ? Provided<ISceneManager>::Instance()->CurrentSceneName() + "_" : "";
    const std::string word = Manager<LocalizationManager>::Instance()->GetLocale(*title, "Level", true);
    // Numbers count from 0 and are shown from 1: number 4 reads "Level 5" in English. In debug the
    // scene's name goes in front, as in "Cave_Level 5".
    title->SetText(FormatText("{0}{1} {2}", {scene, word, std::to_string(current->Number + 1)}));
}

void GameSceneUiEquipmentLevelProgress::Init(std::shared_ptr<Core::Profile::Stage> stage,
                                             std::shared_ptr<Core::Profile::Level> level) {
    const bool hasCurrent = static_cast<bool>(Provided<IGameRoot>::Instance()->CurrentPlayer().Progress.CurrentS);
    // Without a stage, a level or a current stage the panel goes blank: empty title, no background
    // and no items made.
    if (!stage || !level || !hasCurrent) {
        if (engine::Text* title = _title.Get()) title->SetText("");
        if (engine::Image* background = _backGround.Get()) background->SetEnabled(false);
        return;
    }
    _stage = std::move(stage);
    _level = std::move(level);
    if (engine::Image* background = _backGround.Get()) background->SetEnabled(true);
    SetTitle();

    const int sceneIndex = Provided<ISceneManager>::Instance()->CurrentSceneIndex();
    // The level being played is found through the loaded scene, not through the `level` argument.
    const int current = _stage->GetLevelNumber(_stage->GetLevelBySceneIndex(sceneIndex));
    engine::RectTransform* container = _container.Get();
    for (int i = 0; i < _stage->GetLevelsCount(); ++i) {
        const Core::Profile::Level* entry = _stage->GetLevelByNumber(i);
        if (!_levelPrefab.IsSet()) break;
        engine::GameObject* made = engine::Instantiate(_levelPrefab.Path, container);
        auto* item = made ? made->GetComponent<GameSceneUiEquipmentLevelProgressItem>() : nullptr;
        if (!item) continue;
        // A level without an entry or static data counts as usual and gets an empty picture name;
        // the item is still made, so the row keeps one place per level.
        const bool usual = !entry || !entry->Static || entry->Static->LevelType() == LevelType::Usual;
        item->Init(entry && entry->Static ? entry->Static->LevelSmallPicture() : std::string(), usual);
        // With current at 2 in a stage of five, items 0 and 1 are lit, while 2, 3 and 4 stay dark,
        // the one being played among them.
        item->SetState(i < current);
    }
    // Done once after the loop, when all the items are in place, instead of once per item.
    if (container) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
}

void GameSceneUiEquipmentLevelProgress::OnChangeLanguage(const SettingsLanguageChangeEvent&) {
    // Nothing has been shown yet, so there is no title to translate.
    if (!_stage || !_level) return;
    SetTitle();
    if (engine::RectTransform* container = _container.Get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
}
