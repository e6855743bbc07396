/*
 * Adapts a level in two phases. Awake edits the two controllers without asking about the event,
 * then Start either removes the object or subscribes to the level's start and completion. The
 * start event brings the level master, through which the worms are reached and given materials.
 * The completion event writes the stage number into the current profile's New Year record.
 */
#include "game/meta/newyear/NewYearEventLevel.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/actors/worm/GameSceneWorm.h"
#include "game/core/events/LevelLifeEvents.h"
#include "game/core/utils/Utils.h"
#include "game/level/LevelMaster.h"
#include "game/level/LevelWormController.h"
#include "game/meta/newyear/NewYearEventHook.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/Stage.h"

void NewYearEventLevel::Awake() {
    if (LevelBonusMiteController* records = _controller.Get())
        records->AddExchange(StageRecordType::MiteHuntFlameThrowerCollect,
                             StageRecordType::MiteHuntFrostThrowerCollect);
    if (LevelEquipmentSelectorController* selector = _selector.Get()) {
        auto& list = selector->Equipments();
        // The list is held by reference, so the selector itself loses the entries; if it offered
        // no flame thrower, it ends up empty.
        std::erase_if(list, [](const LevelEquipmentSelectorController::Equipment& equipment) {
            return equipment.Type != LevelEquipmentType::FlameThrower;
        });
    }
}

void NewYearEventLevel::Start() {
    if (RemoveWhenNewYearEventOver(*this)) return;
    // Created only past the removal check, so an object on its way out never subscribes, and
    // OnDestroy has to test the optional first.
    _subscriber.emplace(this);
    _subscriber->Subscribe(EventHandler<LevelStartEvent>::Bind<&NewYearEventLevel::OnLevelStart>(this));
    _subscriber->Subscribe(EventHandler<LevelCompleteEvent>::Bind<&NewYearEventLevel::OnLevelComplete>(this));
    if (GameSceneBackground* background = _background.Get(); background && _backgroundSp)
        background->SetBackgroundTexture(_backgroundSp);
}

void NewYearEventLevel::OnDestroy() {
    if (_subscriber) _subscriber->Destroy();
}

void NewYearEventLevel::ValidateInEditor() {
    if (!_background.Get()) _background = engine::FindObjectOfType<GameSceneBackground>(true);
}

void NewYearEventLevel::OnLevelStart(const LevelStartEvent& e) {
    _master = e.Master;
    LevelMaster* master = _master.Get();
    LevelWormController* worms = master ? master->GetController<LevelWormController>() : nullptr;
    // An empty material list has to stop here, because the random pick below needs at least one
    // element.
    if (!worms || _wormsMaterials.empty()) return;
    for (const auto& worm : worms->Worms())
        if (GameSceneWorm* scene = worm.Get()) scene->SetMaterial(Utils::RandomElement(_wormsMaterials));
}

void NewYearEventLevel::OnLevelComplete(const LevelCompleteEvent& e) {
    if (!e.Stage || !e.Stage->IsAllCompleted()) return;
    if (Core::Profile::Player* player = ProfilerController::Current())
        player->NewYearEvent.SetLevel(e.Stage->Number, true);
}
