/*
 * Picks, places and swaps butterflies in a list of references owned by the caller.
 * PointerAtDepthOf turns the pointer into a scene point, NearestButterfly finds the entry to catch
 * there, and SwapAtCorner trades a butterfly at the border for a hidden one. Nothing is kept
 * between calls.
 */
#include "game/meta/heaven/ButterflyCatch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/core/utils/Utils.h"

HeavenButterflySpriteRender* NearestButterfly(const std::vector<engine::Ref<HeavenButterflySpriteRender>>& list,
                                              const engine::Vector3& point, float radius) {
    HeavenButterflySpriteRender* nearest = nullptr;
    float best = 0;
    for (const auto& entry : list) {
        HeavenButterflySpriteRender* b = entry.Get();
        if (!b) continue;
        const float distance = (b->GetTransform().Position() - point).Magnitude();
        // With radius 2 and distances 3, 1.5 and 1.5, the second entry wins: a tie does not
        // replace it, and 1.5 passes the radius test below.
        if (!nearest || distance < best) {
            nearest = b;
            best = distance;
        }
    }
    return nearest && best <= radius ? nearest : nullptr;
}

engine::Vector3 PointerAtDepthOf(const engine::Camera& camera, const engine::Vector3& at) {
    engine::Vector3 screen = engine::Input::MousePosition();
    screen.z = camera.WorldToScreenPoint(at).z;
    return camera.ScreenToWorldPoint(screen);
}

void SwapAtCorner(const std::vector<engine::Ref<HeavenButterflySpriteRender>>& list, HeavenButterflySpriteRender& b,
                  float swapAfter, int minimum) {
    if (!b.GetGameObject().ActiveInHierarchy() || engine::Time::GameTime() < b.FlyStartTime + swapAfter) return;
    if (static_cast<int>(list.size()) < minimum) return;
    std::vector<HeavenButterflySpriteRender*> hidden;
    for (const auto& entry : list)
        if (HeavenButterflySpriteRender* candidate = entry.Get(); candidate && !candidate->GetGameObject().ActiveSelf())
            hidden.push_back(candidate);
    if (hidden.empty()) return;
    HeavenButterflySpriteRender* next = Utils::RandomElement(hidden);
    next->GetGameObject().SetActive(true);
    next->GetTransform().SetPosition(b.GetTransform().Position());
    // The newcomer appears at the border itself, so its flight clock must restart here or an old
    // start time could let it be swapped again at once.
    next->FlyStart();
    b.GetGameObject().SetActive(false);
}
