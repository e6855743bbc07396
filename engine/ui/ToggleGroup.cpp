/*
 * Holds a list of toggles and turns off all but one when a member reports that it came on. Both
 * public ways to switch toggles off run through TurnOffAllBut, which calls back into the toggles'
 * setters.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    for (const Ref<Toggle>& known : _toggles)
        if (known.Get() == &toggle) return;
    _toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    // Empty references are dropped in the same sweep.
    std::erase_if(_toggles, [&](const Ref<Toggle>& known) { return !known || known.Get() == &toggle; });
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
    // With several on, the first registered wins; disabled toggles do not count.
    for (const Ref<Toggle>& toggle : _toggles)
        if (toggle && toggle->IsOn() && toggle->IsActiveAndEnabled()) return toggle.Get();
    return nullptr;
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) { TurnOffAllBut(&on, notify); }

void ToggleGroup::SetAllTogglesOff(bool notify) { TurnOffAllBut(nullptr, notify); }

void ToggleGroup::TurnOffAllBut(const Toggle* kept, bool notify) {
    // Copied: a listener may register or remove toggles.
    const std::vector<Ref<Toggle>> toggles = _toggles;
    // Lifted during the loop, since Toggle::Set refuses to turn off the active toggle otherwise:
    // with A on and B just turned on, ActiveToggle still returns A if it registered first.
    const bool allow = _allowSwitchOff;
    _allowSwitchOff = true;
    for (const Ref<Toggle>& toggle : toggles) {
        if (!toggle || toggle.Get() == kept) continue;
        if (notify) toggle->SetIsOn(false);
        else toggle->SetIsOnWithoutNotify(false);
    }
    _allowSwitchOff = allow;
}

}  // namespace engine
