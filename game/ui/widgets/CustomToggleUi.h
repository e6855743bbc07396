/*
 * Keeps two objects in step with a toggle. It listens for value changes while enabled, and
 * enabling also applies the current state, which catches up on changes made while it was disabled.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

/// A toggle that shows one object while on and another while off.
class CustomToggleUi : public engine::Toggle {
public:
    void SetEnable(engine::GameObject* object) { Enable = object; }
    void SetDisable(engine::GameObject* object) { Disable = object; }

    engine::Ref<engine::GameObject> Enable;
    engine::Ref<engine::GameObject> Disable;

    template <class V>
    void Fields(V& v) {
        engine::Toggle::Fields(v);
        v("Enable", Enable);
        v("Disable", Disable);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChange(bool on);

    // Token of the value listener; zero means none is registered, which lets OnEnable add it once.
    int _listener = 0;
};
