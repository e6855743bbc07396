#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

/// The decoration objects one butterfly level shows, in the 3D and the flat butterfly alike.
struct ButterflyLevelAttribute {
    std::vector<engine::Ref<engine::Transform>> Attributes;

    template <class V>
    void Fields(V& v) {
        v("Attributes", Attributes);
    }
};

/// Hides the decorations of every butterfly level, then shows those of `level` (entry level - 1;
/// nothing for level 0 or past the list). A missing object ends the showing there.
template <class LevelAttribute>
void ShowButterflyLevel(const std::vector<LevelAttribute>& levels, int level) {
    for (const LevelAttribute& entry : levels)
        for (const auto& attribute : entry.Attributes)
            if (engine::Transform* t = attribute.Get()) t->GetGameObject().SetActive(false);
    if (level < 1 || level > static_cast<int>(levels.size())) return;
    for (const auto& attribute : levels[static_cast<size_t>(level - 1)].Attributes) {
        engine::Transform* t = attribute.Get();
        if (!t) return;
        t->GetGameObject().SetActive(true);
    }
}
