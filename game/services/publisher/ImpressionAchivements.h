#pragma once

#include "engine/core/Behaviour.h"

namespace Ruskel {

/// The SDK's ad-impression counters, kept in the preference store. Nothing feeds it
/// impressions, so it reports nothing.
class ImpressionAchivements : public engine::Behaviour {
public:
    int userImpressions = 0;
    float userAdRevenue = 0;
    float userEcpm = 0;

    void Start() override;
};

}  // namespace Ruskel
