/*
 * Builds a row of dots once and re-lays it each frame along the aim while the crossbow waits.
 * Awake makes the dots at full stretch and measures the line's length, which Update then uses as
 * the first ray's range. TryReflect casts from leg to leg: a free ray or an ordinary obstacle ends
 * the line, while a mirror starts another leg with the dots and distance left over. The shot
 * clears the active flag and hides the dots; the reset brings them back.
 */
#include "game/actors/equipment/crossbow/Crosshair.h"

#include <cmath>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/actors/equipment/crossbow/AimMath.h"
#include "game/actors/equipment/crossbow/Crossbow.h"
#include "game/actors/equipment/crossbow/ReflectionSurface.h"

namespace {
// A remaining ray at or below this length ends the bouncing.
constexpr float NoDistanceLeft = 1e-4f;
}  // namespace

void Crosshair::Awake() {
    if (!_crosshairPart.IsSet() || !engine::Assets::Exists(_crosshairPart.Path)) return;
    const engine::Transform& own = GetTransform();
    const engine::Quaternion rotation = own.Rotation();
    // A negative count is taken as zero, since casting it to size_t would ask for an enormous
    // reservation.
    _crosshairParts.reserve(static_cast<size_t>(_circlesCount > 0 ? _circlesCount : 0));
    for (int order = 0; order < _circlesCount; ++order) {
        engine::GameObject* made = engine::Instantiate(_crosshairPart.Path, &GetTransform());
        CrosshairPart* dot = made ? made->GetComponent<CrosshairPart>() : nullptr;
        // A template without the part component adds no dot, so the list may be shorter than the
        // configured count.
        if (!dot) continue;
        SetNormalCrosshairPartTransform(dot, order, own.Position(), rotation * _circlesOffset, rotation);
        // The divisor is the count, so with 10 dots the last one samples the gradient at 0.9, not
        // 1.
        dot->ChangeColor(_gradient.Evaluate(static_cast<float>(order) / static_cast<float>(_circlesCount)));
        _crosshairParts.emplace_back(dot);
        _lastCrosshairPart.Reset(dot);
    }
    // Needs the dots still laid straight. With 10 dots one unit apart and 0.2 wide, the last sits
    // at 9 and the line ends at 9.2.
    if (_lastCrosshairPart)
        _maxCrosshairDistance = AimMath::PlanarDistance(own.Position(), GetEndOfLastCrosshairPart(own.Up()));
}

void Crosshair::OnEnable() {
    if (Crossbow* crossbow = _crossbow.Get()) {
        _shotToken = crossbow->Shot.AddListener([this] { Deactivate(); });
        _resetToken = crossbow->Reseted.AddListener([this] { Activate(); });
    }
}

void Crosshair::OnDisable() {
    if (Crossbow* crossbow = _crossbow.Get()) {
        crossbow->Shot.RemoveListener(_shotToken);
        crossbow->Reseted.RemoveListener(_resetToken);
    }
}

void Crosshair::Activate() {
    _crossbowIsActive = true;
    ShowAll(true);
}

void Crosshair::Deactivate() {
    // Cleared along with hiding, because Update would otherwise show the dots again on the next
    // frame.
    _crossbowIsActive = false;
    ShowAll(false);
}

void Crosshair::ShowAll(bool shown) {
    for (const auto& dot : _crosshairParts)
        if (dot) dot->SetShown(shown);
}

void Crosshair::Update() {
    if (!_crossbowIsActive || _crosshairParts.empty()) return;
    _usedCrosshairParts = 0;
    const engine::Transform& own = GetTransform();
    // The line begins half a dot behind the origin.
    const engine::Vector3 start = own.Position() - own.Up() * _crosshairParts.front()->HalfSize();
    TryReflect(start, own.Rotation() * _circlesOffset, own.Rotation(), _maxCrosshairDistance);
}

void Crosshair::LayStraight(int from, int shownUntil, const engine::Vector3& start, const engine::Vector3& direction,
                            const engine::Quaternion& rotation) {
    const int count = static_cast<int>(_crosshairParts.size());
    for (int index = from; index < count; ++index) {
        CrosshairPart* dot = _crosshairParts[static_cast<size_t>(index)].Get();
        if (!dot) continue;
        // The order restarts at 0 for the leg, so the first dot laid here sits exactly on start.
        SetNormalCrosshairPartTransform(dot, index - from, start, direction, rotation);
        dot->SetShown(index < shownUntil);
    }
}

void Crosshair::TryReflect(engine::Vector3 startPosition, engine::Vector3 direction, engine::Quaternion rotation,
                           float rayDistance) {
    const int count = static_cast<int>(_crosshairParts.size());
    const float step = _circlesOffset.Magnitude();
    // Each bounce lays at least the dots up to the next hit; facing mirrors may bounce for
    // ever, so the bounces are bounded by the dots there are.
    for (int bounce = 0;; ++bounce) {
        const int used = _usedCrosshairParts;
        const engine::Vector3 d = AimMath::Direction(direction);
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(startPosition, d, hit, rayDistance, _availableLayout)) {
            // Nothing is in reach, so the remaining dots are all shown on this leg.
            LayStraight(used, count, startPosition, direction, rotation);
            return;
        }
        const float toHit = AimMath::PlanarDistance(startPosition, hit.point);
        // Counts the dots strictly before the hit: a hit at 3.4 with step 1 gives 4, at distances
        // 0 to 3, and a hit at exactly 3 gives 3. A zero step cannot be divided by, so it assigns
        // all the remaining dots to this leg.
        const int k = step > 0 ? static_cast<int>(std::ceil(toHit / step)) : count - used;
        if (!hit.collider || !hit.collider->GetGameObject().GetComponent<ReflectionSurface>()) {
            // An obstacle without a mirror: dots from used + k on are still positioned but hidden.
            LayStraight(used, used + k, startPosition, direction, rotation);
            return;
        }
        const engine::Vector3 r = engine::Vector3::Reflect(d, hit.normal);
        // Dots before the hit stay on the incoming leg; the rest go provisionally onto the
        // reflected one, starting at the hit point. The next pass lays those again if that leg
        // meets something.
        for (int index = used; index < count; ++index) {
            CrosshairPart* dot = _crosshairParts[static_cast<size_t>(index)].Get();
            if (!dot) continue;
            dot->SetShown(true);
            if (index < used + k)
                SetNormalCrosshairPartTransform(dot, index - used, startPosition, direction, rotation);
            else SetReflectCrosshairPartTransform(dot, r, hit, used + k, index);
        }
        _usedCrosshairParts += k;
        startPosition = hit.point;
        direction = r;
        rotation = GetReflectRotation(r);
        // Must follow the loop above, as it measures to where the last dot has just been put. With
        // 10 dots, k = 4 and width 0.2, dot 9 lies 5 past the hit, leaving 5.2.
        rayDistance = AimMath::PlanarDistance(hit.point, GetEndOfLastCrosshairPart(r));
        // The pass that stops here casts no further ray, so dots not yet confirmed on a leg are
        // hidden.
        if (_usedCrosshairParts >= count || bounce + 1 >= _circlesCount || rayDistance <= NoDistanceLeft) {
            for (int index = _usedCrosshairParts; index < count; ++index)
                if (CrosshairPart* dot = _crosshairParts[static_cast<size_t>(index)].Get()) dot->SetShown(false);
            return;
        }
    }
}

void Crosshair::SetNormalCrosshairPartTransform(CrosshairPart* part, int order, const engine::Vector3& parentPosition,
                                                const engine::Vector3& direction, const engine::Quaternion& rotation) {
    if (!part) throw std::invalid_argument("crosshairPart");
    part->GetTransform().SetPositionAndRotation(parentPosition + direction * static_cast<float>(order), rotation);
}

void Crosshair::SetReflectCrosshairPartTransform(CrosshairPart* part, const engine::Vector3& reflectionDirection,
                                                 const engine::RaycastHit& hit, int immovableCount, int order) {
    if (!part) throw std::invalid_argument("crosshairPart");
    part->GetTransform().SetPositionAndRotation(
        hit.point + reflectionDirection * static_cast<float>(order - immovableCount),
        GetReflectRotation(reflectionDirection));
}

engine::Quaternion Crosshair::GetReflectRotation(const engine::Vector3& r) { return AimMath::UpAlong(r); }

engine::Vector3 Crosshair::GetEndOfLastCrosshairPart(const engine::Vector3& direction) const {
    const CrosshairPart* last = _lastCrosshairPart.Get();
    // With no dot the line has no length, so its end is the crosshair itself.
    if (!last) return GetTransform().Position();
    return last->GetTransform().Position() + direction * (last->HalfSize() * 2);
}
