#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

/// A development scene's drop-down of the fruit kinds, added after the options it has.
class GameSceneSettingsDebugger : public engine::Behaviour {
public:
    template <class V>
    void Fields(V& v) {
        v("_fruitsList", _fruitsList);
    }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Dropdown> _fruitsList;
};
