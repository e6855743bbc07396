#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "game/mechanisms/input/IClickable.h"

/// Raises one code callback on each press. Its enable flag is kept but does not stop clicks.
class ClickHandlerV2 : public engine::Behaviour, public IClickable {
public:
    void TryUpClick() override {}
    void TryDownClick() override { HandleClick(); }
    virtual void HandleClick() { OnClickEvent.Invoke(); }

    void SetEnable(bool enable) { _isEnable = enable; }
    bool IsEnable() const { return _isEnable; }

    engine::CallbackList<> OnClickEvent;

private:
    bool _isEnable = true;
};
