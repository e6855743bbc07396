#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"

class PipeLink;

/// One ring of a corrugated tube: a body jointed to the ring before it, with three looks (fixed
/// base, end cap, ordinary ring) and a model whose local y scale is its drawn length.
class GofraSegment : public engine::Behaviour {
public:
    static constexpr int ModelUsual = 0;
    static constexpr int ModelLast = 1;
    static constexpr int ModelStatic = 2;

    float Size() const;
    /// The model's local scale becomes (its x, `segmentSize`, 1).
    void SetSize(float segmentSize);
    /// Shows one look: 0 the ring, 1 the end cap (turned over unless `upper`), 2 the fixed base.
    void SetModel(int mod, bool upper);
    /// Sits `_attachCloseOffset` in front of the pipe end, its up axis pointing at the end.
    void Attach(const PipeLink& closes);
    /// The tube's back trigger reports segments here; the tube keeps no state for it.
    void SetStatic(bool) {}

    engine::ConfigurableJoint* Joint() const { return _joint.Get(); }
    engine::Rigidbody* Rigid() const { return _rigid.Get(); }
    void SetPosition(engine::Vector3 position);
    void SetRotation(engine::Quaternion rotation);
    void SetJoint(engine::ConfigurableJoint* joint) { _joint.Reset(joint); }
    void SetRigid(engine::Rigidbody* rigid) { _rigid.Reset(rigid); }

    /// Static rings are turned and pulled in apart from the others; nothing sets it in play.
    bool IsStatic = false;

    template <class V>
    void Fields(V& v) {
        v("_model", _model);
        v("_modelStatic", _modelStatic);
        v("_modelLast", _modelLast);
        v("_modelUsual", _modelUsual);
        v("_rigid", _rigid);
        v("_joint", _joint);
        v("_attachCloseOffset", _attachCloseOffset);
        v("IsStatic", IsStatic);
    }

private:
    engine::Ref<engine::Transform> _model;
    engine::Ref<engine::GameObject> _modelStatic;
    engine::Ref<engine::GameObject> _modelLast;
    engine::Ref<engine::GameObject> _modelUsual;
    engine::Ref<engine::Rigidbody> _rigid;
    engine::Ref<engine::ConfigurableJoint> _joint;
    float _attachCloseOffset = 0.5f;
};
