/*
 * Builds and owns a bare Bullet world. Shapes, objects and constraints handed in are freed with
 * it, so callers keep only borrowed pointers.
 */
#include "bench/RawBulletWorld.h"

RawBulletWorld::RawBulletWorld() {
    _world.setGravity(btVector3(0, -9.81f, 0));
    // Bounding boxes are then refreshed only for active objects, which spares sleeping bodies the
    // work.
    _world.setForceUpdateAllAabbs(false);
}

RawBulletWorld::~RawBulletWorld() {
    // The world holds raw pointers, and the owning vectors are destroyed before it, so everything
    // is taken out first, constraints ahead of the bodies they join.
    for (auto& constraint : _constraints) _world.removeConstraint(constraint.get());
    for (auto& object : _objects) _world.removeCollisionObject(object.get());
}

btCollisionShape* RawBulletWorld::Keep(btCollisionShape* shape) {
    _shapes.emplace_back(shape);
    return shape;
}

btRigidBody* RawBulletWorld::AddBody(btCollisionShape* shape, const btVector3& at, float mass) {
    btVector3 inertia(0, 0, 0);
    // Bullet treats mass 0 as static, and the inertia then stays zero.
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform.setOrigin(at);
    auto* body = new btRigidBody(info);
    body->setSleepingThresholds(0.1f, 0.1f);  // the engine's default sleep threshold
    _objects.emplace_back(body);
    _world.addRigidBody(body);
    return body;
}

btCollisionObject* RawBulletWorld::AddSensor(btCollisionShape* shape, const btVector3& at) {
    auto* sensor = new btCollisionObject();
    sensor->setCollisionShape(shape);
    sensor->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    sensor->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
    // Staying active also keeps its bounding box refreshed.
    sensor->forceActivationState(DISABLE_DEACTIVATION);
    _objects.emplace_back(sensor);
    _world.addCollisionObject(sensor);
    return sensor;
}

void RawBulletWorld::AddConstraint(btTypedConstraint* constraint, bool ignoreConnected) {
    _constraints.emplace_back(constraint);
    _world.addConstraint(constraint, ignoreConnected);
}
