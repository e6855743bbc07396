/*
 * Keeps an on/off flag in step with a check graphic and a group. Clicks and both setters meet in
 * Set, which ignores a call that changes nothing, then stores the flag, updates the graphic, tells
 * the group and last the listeners. Joining a group or being enabled while on also reports to the
 * group, so the other toggles give way.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Awake() {
    if (ToggleGroup* group = _group.Get()) group->RegisterToggle(*this);
}

void Toggle::OnEnable() {
    ShowState();
    // Passing false turns the others off without firing their listeners; SetGroup leaves the
    // default, which fires them.
    if (ToggleGroup* group = _group.Get(); group && _isOn) group->NotifyToggleOn(*this, false);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = _group.Get()) group->UnregisterToggle(*this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) old->UnregisterToggle(*this);
    _group.Reset(group);
    if (group) {
        group->RegisterToggle(*this);
        if (_isOn) group->NotifyToggleOn(*this);
    }
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    _graphic.Reset(graphic);
    ShowState();
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) return;
    ToggleGroup* group = _group.Get();
    // The last toggle on in a group that must keep one stays on.
    if (!on && group && !group->AllowSwitchOff() && group->ActiveToggle() == this && IsActiveAndEnabled()) return;
    // Stored before the group is told, so the group already sees this toggle as on while it turns
    // the others off.
    _isOn = on;
    ShowState();
    if (on && group) group->NotifyToggleOn(*this, notify);
    if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::ShowState() {
    if (Graphic* graphic = _graphic.Get()) graphic->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button == PointerButton::Left && IsActiveAndEnabled() && IsInteractable()) SetIsOn(!_isOn);
}

}  // namespace engine
