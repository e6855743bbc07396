/*
 * Turns pointer clicks on an element into one sound, which is set as a string through Fields.
 */
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

/// Plays a sound once on each click.
class ClickAudioPlayUi : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v) {
        v("_audio", _audio);
    }

private:
    std::string _audio;
};
