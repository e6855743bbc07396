/*
 * Both the prefab and its place come from the scene's fields; the overrides create the object and
 * later reveal it.
 */
#pragma once

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "game/level/LevelController.h"

/// Shows a rainbow, made hidden at creation, when the level completes.
class LevelRainbowWinController : public LevelController {
public:
    // Null when the prefab was unset or did not exist on awake.
    engine::GameObject* RainBow() const { return _rainBow.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_place", _place);
        v("_rainBowPrefab", _rainBowPrefab);
    }

protected:
    void OnAwake() override;
    void OnLevelComplete(const LevelCompleteEvent& e) override;

private:
    engine::Vector3 _place;
    engine::TemplateRef _rainBowPrefab;
    // Refers to the single instance made in OnAwake, which OnLevelComplete activates.
    engine::Ref<engine::GameObject> _rainBow;
};
