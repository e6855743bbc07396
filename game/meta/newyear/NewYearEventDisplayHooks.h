#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "game/level/display/GameSceneUiEquipmentMiteBonus.h"
#include "game/level/display/GameSceneUiEquipmentToolsSelectorButton.h"

/// On a New Year level the bonus panel shows the frost thrower's picture for the flame
/// thrower's records.
class NewYearEventGameSceneUiEquipmentMiteBonus : public engine::Behaviour {
public:
    void Start() override { StartRoutine(Dress()); }

    template <class V>
    void Fields(V& v) {
        v("_controller", _controller);
        v("_exchangeSprite", _exchangeSprite);
        v("_target", _target);
    }

private:
    engine::Routine Dress();

    engine::Ref<GameSceneUiEquipmentMiteBonus> _controller;
    std::string _exchangeSprite;
    engine::Ref<engine::Image> _target;
};

/// On a New Year level a tool button shows the frost thrower's picture.
class NewYearEventGameSceneUiEquipmentToolsSelectorButton : public engine::Behaviour {
public:
    void Start() override { StartRoutine(Dress()); }

    template <class V>
    void Fields(V& v) {
        v("_gameSceneUiEquipmentToolsSelectorButton", _gameSceneUiEquipmentToolsSelectorButton);
        v("_exchangeSprite", _exchangeSprite);
        v("_target", _target);
    }

private:
    engine::Routine Dress();

    engine::Ref<GameSceneUiEquipmentToolsSelectorButton> _gameSceneUiEquipmentToolsSelectorButton;
    std::string _exchangeSprite;
    engine::Ref<engine::Image> _target;
};
