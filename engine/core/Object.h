#pragma once

#include <memory>
#include <string>

namespace engine {

/// Shared by an object and every handle to it; cleared when the object is freed.
struct Liveness {
    bool Alive = true;
};

/// Base of everything that lives in a scene (objects and components).
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Unique for the whole run, never reused.
    int InstanceId() const { return _instanceId; }
    /// True while the object's destruction runs (its disable and destroy hooks); a deferred
    /// Destroy sets it only when the end of the frame begins that destruction.
    bool IsDestroying() const { return _destroying; }

private:
    template <class T>
    friend class Ref;
    friend class World;
    friend class GameObject;

    std::shared_ptr<Liveness> _life;
    int _instanceId;
    bool _destroying = false;
};

}  // namespace engine
