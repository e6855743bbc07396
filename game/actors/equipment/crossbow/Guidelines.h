#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Crossbow;

/// Guide objects shown while the player may aim: hidden when the pull starts, shown at reset.
class Guidelines : public engine::Behaviour {
public:
    void ShowGuidelines() { SetShown(true); }
    void HideGuidelines() { SetShown(false); }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_crossbow", _crossbow);
        v("_guidelines", _guidelines);
    }

private:
    void SetShown(bool shown) {
        for (const auto& guide : _guidelines)
            if (guide) guide->SetActive(shown);
    }

    engine::Ref<Crossbow> _crossbow;
    std::vector<engine::Ref<engine::GameObject>> _guidelines;
    int _pullToken = 0, _resetToken = 0;
};
