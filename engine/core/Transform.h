#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

class Transform;

/// Hears each transform that names it move (its own pose or an ancestor's), once until it takes
/// the moves; the physics steps only what moved this way.
class TransformMoveListener {
public:
    virtual void OnTransformMoved(Transform& transform) = 0;
    /// A transform reported moved and not yet taken is destroyed.
    virtual void OnTransformGone(Transform& transform) = 0;

protected:
    ~TransformMoveListener() = default;
};

/// Position, rotation and scale of an object, relative to its parent, and its ordered children.
class Transform : public Component {
public:
    ~Transform() override;

    Transform* Parent() const { return _parent; }
    /// Keeps the world pose when `worldPositionStays`, else keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const { return _children.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& Children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// A child by name, or by a "/"-separated path of names.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    const Vector3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& position);
    const Quaternion& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    const Vector3& LocalScale() const { return _localScale; }
    void SetLocalScale(const Vector3& scale);
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& target, const Vector3& up = Vector3::Up());

    /// Set by every pose change of this transform or an ancestor; readers clear it.
    bool HasChanged() const { return _hasChanged; }
    void SetHasChanged(bool changed) { _hasChanged = changed; }

    /// Reports this transform's moves to `listener` (null: to no one). One listener at a time.
    void ReportMovesTo(TransformMoveListener* listener) { _moveListener = listener; }
    TransformMoveListener* MoveListener() const { return _moveListener; }
    /// Reported moved and not yet taken by its listener.
    bool MoveReported() const { return _moveReported; }
    /// The listener took the move: the next one is reported again.
    void TakeMove() { _moveReported = false; }
    /// Sets the world pose without reporting this transform's own move (the physics writing
    /// back a pose it already holds); its children still report theirs.
    void SetPositionAndRotationUnreported(const Vector3& position, const Quaternion& rotation);

protected:
    /// Subtypes (RectTransform) react to a new parent.
    virtual void OnParentChanged() {}

private:
    friend class GameObject;
    friend class World;
    void MarkChanged();
    void ReportMove() {
        if (!_moveListener || _moveReported) return;
        _moveReported = true;
        _moveListener->OnTransformMoved(*this);
    }
    void DetachFromParent();

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition;
    Quaternion _localRotation = Quaternion::Identity();
    Vector3 _localScale = Vector3::One();
    bool _hasChanged = true;
    bool _moveReported = false;
    TransformMoveListener* _moveListener = nullptr;
};

}  // namespace engine
