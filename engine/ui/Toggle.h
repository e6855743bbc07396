#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

/// An on/off control. `onValueChanged` fires whenever the state changes, by a click or by
/// code; a toggle in a group turns the group's others off when it turns on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    CallbackList<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    /// Changes the state without telling the listeners (the group still hears it).
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);
    /// Shown while on (the check mark).
    Graphic* CheckGraphic() const { return _graphic.Get(); }
    void SetCheckGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("_isOn", _isOn);
        v("_group", _group);
        v("_graphic", _graphic);
        v("onValueChanged", onValueChanged);
    }

private:
    void Set(bool on, bool notify);
    void ShowState();

    bool _isOn = true;
    Ref<ToggleGroup> _group;
    Ref<Graphic> _graphic;
};

}  // namespace engine
