#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

/// At most one of its toggles is on; with `AllowSwitchOff` off, clicking the one that is on
/// keeps it on.
class ToggleGroup : public Behaviour {
public:
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }
    bool AnyTogglesOn() const;
    /// The toggle that is on, or null.
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    /// Turns the others off (as `toggle` turned on).
    void NotifyToggleOn(Toggle& toggle, bool notify = true);

    template <class V>
    void Fields(V& v) {
        v("_allowSwitchOff", _allowSwitchOff);
    }

private:
    void TurnOffAllBut(const Toggle* kept, bool notify);

    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine
