#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

/// The pop-up of a new bonus record: the gold it pays, gone after a second and a half.
class GameSceneUiEquipmentMiteBonusNewRecord : public engine::Behaviour {
public:
    static constexpr float Lifetime = 1.5f;

    void Init(const std::string& text);

    template <class V>
    void Fields(V& v) {
        v("_count", _count);
    }

private:
    engine::Ref<engine::Text> _count;
};
