#pragma once

#include "engine/core/Behaviour.h"

/// Hides the banner while its object is enabled and asks for it again when disabled.
class BannerHider : public engine::Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;
};
