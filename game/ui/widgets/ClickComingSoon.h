#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

/// A click tells the player the feature is coming soon.
class ClickComingSoon : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;
};
