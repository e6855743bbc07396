#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Gradient.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "game/actors/equipment/crossbow/CrosshairPart.h"

class Crossbow;

/// The dotted aiming line of a waiting crossbow: dots along the crosshair's aim, stopped by
/// obstacles and bent by mirrors. The dots are made once and moved, shown or hidden.
class Crosshair : public engine::Behaviour {
public:
    /// Shown again at the crossbow's reset.
    void Activate();
    /// Hidden at the shot.
    void Deactivate();
    /// Lays dots from `startPosition` along `direction`, bending at mirrors. Stops when every
    /// dot is laid, after as many bounces as dots, or when no distance is left; dots it did
    /// not lay are hidden.
    void TryReflect(engine::Vector3 startPosition, engine::Vector3 direction, engine::Quaternion rotation,
                    float rayDistance);

    /// A missing part is an argument error.
    static void SetNormalCrosshairPartTransform(CrosshairPart* part, int order, const engine::Vector3& parentPosition,
                                                const engine::Vector3& direction, const engine::Quaternion& rotation);
    static void SetReflectCrosshairPartTransform(CrosshairPart* part, const engine::Vector3& reflectionDirection,
                                                 const engine::RaycastHit& hit, int immovableCount, int order);
    static engine::Quaternion GetReflectRotation(const engine::Vector3& r);
    engine::Vector3 GetEndOfLastCrosshairPart(const engine::Vector3& direction) const;

    const std::vector<engine::Ref<CrosshairPart>>& Parts() const { return _crosshairParts; }
    int UsedCrosshairParts() const { return _usedCrosshairParts; }
    float MaxCrosshairDistance() const { return _maxCrosshairDistance; }
    bool IsCrossbowActive() const { return _crossbowIsActive; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_crossbow", _crossbow);
        v("_crosshairPart", _crosshairPart);
        v("_gradient", _gradient);
        v("_circlesCount", _circlesCount);
        v("_circlesOffset", _circlesOffset);
        v("_availableLayout", _availableLayout);
    }

private:
    void ShowAll(bool shown);
    /// Dots from `from` on laid straight from `start`; those from `shownUntil` on hidden.
    void LayStraight(int from, int shownUntil, const engine::Vector3& start, const engine::Vector3& direction,
                     const engine::Quaternion& rotation);

    engine::Ref<Crossbow> _crossbow;
    engine::TemplateRef _crosshairPart;
    engine::Gradient _gradient;
    int _circlesCount = 10;
    engine::Vector3 _circlesOffset{0, 1, 0};
    int _availableLayout = ~0;
    std::vector<engine::Ref<CrosshairPart>> _crosshairParts;
    engine::Ref<CrosshairPart> _lastCrosshairPart;
    float _maxCrosshairDistance = 0;
    int _usedCrosshairParts = 0;
    bool _crossbowIsActive = true;
    int _shotToken = 0, _resetToken = 0;
};
