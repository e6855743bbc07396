#pragma once

#include "engine/core/Behaviour.h"

/// Probes the internet every `coldownTime` seconds of physics steps and keeps the last answer.
class InternetChecker : public engine::Behaviour {
public:
    bool IsInternetAvilable = false;
    float coldownTime = 5;
    float counter = 0;

    /// No probe runs and the cool-down has passed.
    bool isRequareInternetCheckRequest() const { return !_probing && counter >= coldownTime; }

    template <class V>
    void Fields(V& v) {
        v("coldownTime", coldownTime);
    }

    void FixedUpdate() override;

private:
    void OnProbed(bool reachable);

    bool _probing = false;
};
