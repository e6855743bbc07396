#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "game/mechanisms/ActionObject.h"
#include "game/mechanisms/Executor.h"
#include "game/mechanisms/input/AttachPlaceV2.h"
#include "game/mechanisms/input/DragHandlerV2.h"

/// A plug held in place by a spring. Pulled more than `_outDistance` from its start, by an
/// attacher or by the pointer, it pops out, flies off spinning and fires its sender once.
class Stopper : public ActionObject {
public:
    enum class ControlType { Attach = 0, Mouse = 1 };

    void Awake() override;
    void Update() override;
    void Release();
    /// Bound in the scene to the handle's attach and detach callbacks.
    void OnAttach();
    void OnDeAttach();

    bool Released() const { return _released; }

    template <class V>
    void Fields(V& v) {
        v("_rigid", _rigid);
        v("_joint", _joint);
        v("_attachDragger", _attachDragger);
        v("_mouseDragger", _mouseDragger);
        v("_particle", _particle);
        v("_executor", _executor);
        v("_outDistance", _outDistance);
        v("_releasePower", _releasePower);
        v("_resistance", _resistance);
        v("_drag", _drag);
        v("_horizontal", _horizontal);
        v("_controlType", _controlType);
        v("_startPosition", _startPosition);
        v("_released", _released);
    }

private:
    engine::Vector3 LaunchDirection();

    engine::Ref<engine::Rigidbody> _rigid;
    engine::Ref<engine::SpringJoint> _joint;
    engine::Ref<AttachPlaceV2> _attachDragger;
    engine::Ref<DragHandlerV2> _mouseDragger;
    engine::Ref<engine::GameObject> _particle;
    engine::Ref<Executor> _executor;
    float _outDistance = 1;
    float _releasePower = 10;
    float _resistance = 2000;
    float _drag = 15;
    bool _horizontal = false;
    ControlType _controlType = ControlType::Attach;
    engine::Vector3 _startPosition;
    bool _released = false;
};
