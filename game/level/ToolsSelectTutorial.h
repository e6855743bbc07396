/*
 * Declares the hint's delay, its links to the hinter, the selector and the mask, and the listener
 * id that OnEnable and OnDisable share.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/level/LevelEquipmentSelectorController.h"
#include "game/ui/widgets/CustomInvertMaskUi.h"

/// Points at a bonus level's tools selector until a tool is chosen.
class ToolsSelectTutorial : public engine::Behaviour {
public:
    static constexpr float ShowDelay = 0.15f;

    void SelectHandle();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    template <class V>
    void Fields(V& v) {
        v("_hinter", _hinter);
        v("_selector", _selector);
        v("_mask", _mask);
    }

private:
    engine::Routine ShowLater();

    engine::Ref<engine::GameObject> _hinter;
    engine::Ref<LevelEquipmentSelectorController> _selector;
    engine::Ref<CustomInvertMaskUi> _mask;
    // Set by OnEnable and reset by OnDisable; it stays -1 when no selector is linked.
    int _listener = -1;
};
