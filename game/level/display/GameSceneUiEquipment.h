#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameSceneUi;

/// The base of every panel of the in-level display.
class GameSceneUiEquipment : public engine::Behaviour {
public:
    void Init(GameSceneUi* ui);
    GameSceneUi* Ui() const;

protected:
    /// The display that made the panel.
    engine::Ref<GameSceneUi> _ui;
};
