#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventHandlers.h"
#include "game/ui/widgets/TweenerData.h"

/// A clickable element that plays its tween preset and the click sound, then fires its action
/// (or fires it at the click). It takes no click while its preset plays.
class ClickTweenerPlayUi : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    void Click();
    void ForceClick() { Click(); }
    void SetDisable(bool disable) { _isDisable = disable; }

    void OnPointerClick(engine::PointerEventData&) override { Click(); }

    template <class V>
    void Fields(V& v) {
        v("_transform", _transform);
        v("_data", _data);
        v("_event", _event);
        v("_onClickEvent", _onClickEvent);
        v("_playSound", _playSound);
        v("_busy", _busy);
        v("_isDisable", _isDisable);
    }

protected:
    /// Without an element of its own choosing it animates itself.
    void Awake() override;

private:
    engine::Ref<engine::Transform> _transform;
    std::shared_ptr<TweenerData> _data;
    engine::CallbackList<> _event;
    bool _onClickEvent = false;
    bool _playSound = true;
    bool _busy = false;
    bool _isDisable = false;
};
