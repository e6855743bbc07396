#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/core/events/EventsSubscriber.h"
#include "game/level/GameSceneBackground.h"
#include "game/level/LevelBonusMiteController.h"
#include "game/level/LevelEquipmentSelectorController.h"

class LevelMaster;
struct LevelStartEvent;
struct LevelCompleteEvent;

/// The New Year look of an event level. Its tool and record changes are made when it is created
/// and hold whether the event runs or not: only the flame thrower is offered, and its hunt
/// records are kept as the frost thrower's. While the event runs it also dresses the level and
/// readies the next prize once the stage is all completed.
class NewYearEventLevel : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// The authoring step: the scene's backdrop when none is set.
    void ValidateInEditor();

    template <class V>
    void Fields(V& v) {
        v("_selector", _selector);
        v("_wormsMaterials", _wormsMaterials);
        v("_background", _background);
        v("_backgroundSp", _backgroundSp);
        v("_controller", _controller);
    }

private:
    void OnLevelStart(const LevelStartEvent& e);
    void OnLevelComplete(const LevelCompleteEvent& e);

    engine::Ref<LevelEquipmentSelectorController> _selector;
    std::vector<std::shared_ptr<engine::Material>> _wormsMaterials;
    engine::Ref<GameSceneBackground> _background;
    std::shared_ptr<engine::Texture2D> _backgroundSp;
    engine::Ref<LevelBonusMiteController> _controller;
    std::optional<EventsSubscriber<NewYearEventLevel>> _subscriber;
    engine::Ref<LevelMaster> _master;
};
