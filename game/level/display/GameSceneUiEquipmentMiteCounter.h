/*
 * Keeps a mite count on display in step with the level. The spawn and detach handlers both go
 * straight to Refresh without looking at the event they get, while the level start and the tool
 * choice have handlers of their own. The subscriptions last until OnDestroy.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventsSubscriber.h"
#include "game/level/display/GameSceneUiEquipment.h"

class LevelMiteController;
class LevelEquipmentSelectorController;
struct LevelStartEvent;
struct LevelEquipmentSelectEvent;
struct LevelMiteSpawnedEvent;
struct LevelMiteDetachedEvent;

/// The mites removed against the level's total, "{0}/{1}"; in a level with tools it shows once
/// a tool is chosen.
class GameSceneUiEquipmentMiteCounter : public GameSceneUiEquipment {
public:
    void Refresh();

    template <class V>
    void Fields(V& v) {
        v("_root", _root);
        v("_title", _title);
        v("_titleContainer", _titleContainer);
    }

protected:
    void Awake() override;
    // Ends the subscriptions along with the object, so that no event is delivered to a destroyed
    // panel.
    void OnDestroy() override { _subscriber.Destroy(); }

private:
    void OnStart(const LevelStartEvent& e);
    void OnSelect(const LevelEquipmentSelectEvent&);
    void OnSpawned(const LevelMiteSpawnedEvent&) { Refresh(); }
    void OnDetached(const LevelMiteDetachedEvent&) { Refresh(); }

    engine::Ref<engine::GameObject> _root;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::GameObject> _titleContainer;
    EventsSubscriber<GameSceneUiEquipmentMiteCounter> _subscriber{this};
    engine::Ref<LevelMiteController> _miteController;
    engine::Ref<LevelEquipmentSelectorController> _levelSelectorController;
    // Starts false, so a new panel counts as being before the level start.
    bool _levelStarted = false;
};
