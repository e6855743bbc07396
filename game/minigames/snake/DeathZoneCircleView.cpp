/*
 * Redraws the circle on a timer instead of every frame: Awake starts a routine that loops between
 * Refresh and a wait. Each pass reads the circle's current Size, so the picture can trail the real
 * radius by about one Period. An unset mask or line skips only its own part.
 */
#include "game/minigames/snake/DeathZoneCircleView.h"

#include <cmath>

#include "engine/core/math/Mathf.h"
#include "game/minigames/snake/DeathZoneCircle.h"

void DeathZoneCircleView::Awake() { StartRoutine(Run()); }

engine::Routine DeathZoneCircleView::Run() {
    while (true) {
        Refresh();
        co_await engine::WaitForSeconds(Period);
    }
}

void DeathZoneCircleView::Refresh() {
    const DeathZoneCircle* circle = _circle.Get();
    if (!circle) return;
    const float size = circle->Size;
    if (engine::Transform* area = _area.Get()) {
        const float s = size * _maskMultiplier;
        area->SetLocalScale({s, s, s});
    }
    engine::LineRenderer* line = _render.Get();
    if (!line || _circleResolution <= 0) return;
    const engine::Vector3 centre = GetTransform().Position();
    // The extra point closes the line: with 64 segments the step is 5.625 degrees, and point 64
    // falls at 360, on top of point 0.
    line->SetPositionCount(_circleResolution + 1);
    for (int i = 0; i <= _circleResolution; ++i) {
        const float theta =
            360.0f / static_cast<float>(_circleResolution) * static_cast<float>(i) * engine::Mathf::Deg2Rad;
        line->SetPosition(i, centre + engine::Vector3(std::cos(theta) * size, std::sin(theta) * size, 0));
    }
}
