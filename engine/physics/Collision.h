#pragma once

#include <vector>

#include "engine/core/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

/// One point of a contact, in world space; the normal points from the other collider to this one.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

/// What a collision callback learns about the other side. Valid only during the callback.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Vector3 relativeVelocity;
    /// Reused between callbacks: copy what must outlive the call.
    std::vector<ContactPoint> contacts;

    int ContactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

}  // namespace engine
