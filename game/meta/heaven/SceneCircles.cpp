/*
 * Starts one tween per existing circle towards its place relative to the shown one, with all
 * circles active while they move.
 */
#include "game/meta/heaven/SceneCircles.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void SlideCircles(const std::vector<engine::Ref<engine::GameObject>>& circles, int shown, float distance, float time) {
    // A copy: a completion may run while the caller's list changes.
    const std::vector<engine::Ref<engine::GameObject>> slid = circles;
    for (size_t q = 0; q < slid.size(); ++q) {
        engine::GameObject* circle = slid[q].Get();
        if (!circle) continue;
        circle->SetActive(true);
        engine::Transform& t = circle->GetTransform();
        // Without this an older slide would pull the same x, and its completion could hide the
        // circle that is now shown.
        engine::Tweens::Kill(&t);
        const bool keep = static_cast<int>(q) == shown;
        const engine::Ref<engine::GameObject> held(circle);
        // With shown 1 and distance 13, circles 0, 1 and 2 go to -13, 0 and 13.
        engine::Tweens::LocalMoveX(t, (static_cast<float>(q) - static_cast<float>(shown)) * distance, time)
            .OnComplete([held, keep] {
                if (engine::GameObject* obj = held.Get(); obj && !keep) obj->SetActive(false);
            });
    }
}
