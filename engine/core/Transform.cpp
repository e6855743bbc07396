/*
 * Stores only poses relative to the parent and works out world values on each read by recursing up
 * the parent chain, so nothing cached can go stale. World setters convert into the parent's space
 * and store through the local setters. Each pose change ends in MarkChanged, which flags the whole
 * subtree and reports to the listeners, as a parent's move shifts the world pose of all below it.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent || parent == this) return;
    // Only an object with children can be an ancestor of the new parent; building a deep
    // hierarchy from the top down thus never walks up it.
    if (parent && !_children.empty() && parent->IsChildOf(*this)) return;  // would make a cycle
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    // Read before detaching, since these values come through the old parent.
    if (worldPositionStays) {
        position = Position();
        rotation = Rotation();
        scale = LossyScale();
    }
    DetachFromParent();
    _parent = parent;
    if (parent) {
        parent->_children.push_back(this);
        // An object follows its parent into the parent's scene.
        GetGameObject()._scene = parent->GetGameObject()._scene;
    }
    if (worldPositionStays) {
        const Quaternion parentRotation = parent ? parent->Rotation() : Quaternion::Identity();
        _localRotation = Quaternion::Inverse(parentRotation) * rotation;
        _localPosition = parent ? parent->InverseTransformPoint(position) : position;
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
        // A world scale of 6 under a parent scale of 2 gives a local 3; a parent scale of 0 gives
        // 0 instead of infinity.
        auto divide = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
        _localScale =
            Vector3(divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z));
    }
    // Needed even when the local values are kept, as the new parent can change the world pose.
    MarkChanged();
    OnParentChanged();
    // The new parent may differ in being active. This can run component hooks, so it comes once
    // the links and pose are complete.
    if (World::Exists()) World::Current().OnActiveChanged(GetGameObject());
}

// Leaves the local values and change flags alone; SetParent deals with those.
void Transform::DetachFromParent() {
    if (!_parent) return;
    std::erase(_parent->_children, this);
    _parent = nullptr;
}

Transform& Transform::Root() {
    Transform* at = this;
    while (at->_parent) at = at->_parent;
    return *at;
}

int Transform::GetSiblingIndex() const {
    if (!_parent) return 0;
    auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    // Clamped after the removal, so the index is the final place: of three children, moving the
    // first to 1 puts it in the middle, and 3 or more means last.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

// Looks at direct children only, one level per path part. Names may repeat: if the first "A" has
// no "B", "A/B" goes on to the next "A".
Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : _children) {
        if (child->GetGameObject().Name() != head) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* at = this; at; at = at->_parent)
        if (at == &ancestor) return true;
    return false;
}

Transform::~Transform() {
    // Only a listener still holding an untaken report needs to forget this transform.
    if (_moveReported && _moveListener) _moveListener->OnTransformGone(*this);
}

void Transform::MarkChanged() {
    _hasChanged = true;
    ReportMove();
    if (_children.empty()) return;
    // By an explicit stack (kept for the next call): a hierarchy may be far deeper than the
    // call stack. Only the main thread moves objects.
    static std::vector<Transform*> pending;
    pending.assign(_children.begin(), _children.end());
    while (!pending.empty()) {
        Transform* at = pending.back();
        pending.pop_back();
        at->_hasChanged = true;
        at->ReportMove();
        pending.insert(pending.end(), at->_children.begin(), at->_children.end());
    }
}

void Transform::SetLocalPosition(const Vector3& position) {
    _localPosition = position;
    MarkChanged();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    // Normalized so that repeated products do not drift away from unit length.
    _localRotation = rotation.Normalized();
    MarkChanged();
}

void Transform::SetLocalScale(const Vector3& scale) {
    _localScale = scale;
    MarkChanged();
}

Vector3 Transform::Position() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }

void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(_parent ? Quaternion::Inverse(_parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::SetPositionAndRotationUnreported(const Vector3& position, const Quaternion& rotation) {
    const bool reported = _moveReported;
    // Posing as already reported makes ReportMove skip this transform; restoring the old value
    // keeps an earlier untaken report.
    _moveReported = true;
    SetPositionAndRotation(position, rotation);
    _moveReported = reported;
}

// Multiplies per axis and ignores rotation, so it is only approximate under a rotated, unevenly
// scaled parent.
Vector3 Transform::LossyScale() const {
    if (!_parent) return _localScale;
    return Vector3::Scale(_parent->LossyScale(), _localScale);
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    return _parent ? _parent->LocalToWorldMatrix() * local : local;
}

// Scales, rotates, then moves, one level at a time: with scale 2, x position 5 and no rotation, x
// 3 becomes 11.
Vector3 Transform::TransformPoint(const Vector3& point) const {
    const Vector3 local = _localRotation * Vector3::Scale(_localScale, point) + _localPosition;
    return _parent ? _parent->TransformPoint(local) : local;
}

// Undoes TransformPoint from the outermost ancestor inwards: (11 - 5) / 2 gives 3 again. An axis
// scaled to 0 cannot be undone and yields 0.
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(point) : point;
    const Vector3 unrotated = Quaternion::Inverse(_localRotation) * (inParent - _localPosition);
    auto divide = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return Vector3(divide(unrotated.x, _localScale.x), divide(unrotated.y, _localScale.y),
                   divide(unrotated.z, _localScale.z));
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(Rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    // The difference cancels the translation and leaves rotation and scale; TransformDirection
    // applies rotation alone.
    return TransformPoint(vector) - TransformPoint(Vector3::Zero());
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return InverseTransformPoint(vector) - InverseTransformPoint(Vector3::Zero());
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion delta = Quaternion::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self) SetLocalRotation(_localRotation * delta);
    else SetRotation(delta * Rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion delta = Quaternion::AngleAxis(degrees, axis);
    // Turns the offset from the point, so the distance to it stays the same.
    SetPosition(point + delta * (Position() - point));
    SetRotation(delta * Rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    const Vector3 forward = target - Position();
    // A squared length, so a target nearer than about 1e-6 gives no usable direction and the
    // rotation is kept.
    if (forward.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(forward, up));
}

}  // namespace engine
