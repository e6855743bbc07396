#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class GameObject;
}

/// One star of the rating dialog: lit or unlit, reporting its taps to the dialog.
class WindowRateUsStart : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    using Action = std::function<void(WindowRateUsStart*)>;

    void Initialize(Action action) { _onClick = std::move(action); }
    void Activate();
    void Deactivate();
    bool IsOn() const;

    void Awake() override { Deactivate(); }
    void OnPointerClick(engine::PointerEventData& eventData) override;
    /// What a tap does.
    void Click();

    template <class V>
    void Fields(V& v) {
        v("_startOn", _startOn);
        v("_startOff", _startOff);
    }

private:
    void Show(bool on);

    engine::Ref<engine::GameObject> _startOn;
    engine::Ref<engine::GameObject> _startOff;
    Action _onClick;
};
