/*
 * Funnels collision and trigger callbacks into one pair of handlers that take and release a single
 * target, which the frame update then turns toward. Solid and trigger contacts are treated alike.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

/// Keeps its up axis pointed at the first thing it touches, until that contact ends.
class RopePin : public engine::Behaviour {
public:
    void Update() override;
    void OnCollisionEnter(const engine::Collision& c) override { Touch(c.collider); }
    // Stay is forwarded as well as enter: once the held contact ends, an object still touching can
    // take its place, though its own enter has long passed.
    void OnCollisionStay(const engine::Collision& c) override { Touch(c.collider); }
    void OnCollisionExit(const engine::Collision& c) override { Leave(c.collider); }
    void OnTriggerEnter(engine::Collider& other) override { Touch(&other); }
    void OnTriggerStay(engine::Collider& other) override { Touch(&other); }
    void OnTriggerExit(engine::Collider& other) override { Leave(&other); }

    engine::GameObject* Target() const { return _obj.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_obj", _obj);
    }

private:
    void Touch(const engine::Collider* other);
    void Leave(const engine::Collider* other);

    engine::Ref<engine::GameObject> _obj;
};
