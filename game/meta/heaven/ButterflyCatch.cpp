#include "game/meta/heaven/ButterflyCatch.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

HeavenButterflySpriteRender* NearestButterfly(const std::vector<engine::Ref<HeavenButterflySpriteRender>>& list,
                                              const engine::Vector3& point, float radius) {
    HeavenButterflySpriteRender* nearest = nullptr;
    float best = 0;
    for (const auto& entry : list) {
        HeavenButterflySpriteRender* b = entry.Get();
        if (!b) continue;
        const float distance = (b->GetTransform().Position() - point).Magnitude();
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
