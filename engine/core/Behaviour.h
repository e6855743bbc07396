#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

/// A component that can be enabled and disabled and runs routines and delayed calls.
class Behaviour : public Component {
public:
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsEnabledSelf() const override { return _enabled; }

    /// Runs the routine at once up to its first wait. It ends with this behaviour's destruction
    /// or its object's deactivation.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    /// Calls the operation registered under `name` for this type after `seconds` of game time.
    void Invoke(std::string_view name, float seconds);
    /// Calls `call` under `name` after `seconds` of game time.
    void Invoke(std::string_view name, float seconds, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

private:
    bool _enabled = true;
};

}  // namespace engine
