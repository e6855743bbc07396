#pragma once

// The physics benchmarks' yardstick: a bare Bullet world set up as the engine sets up its own,
// owning what is put in it.

#include <btBulletDynamicsCommon.h>
#include <memory>
#include <vector>

class RawBulletWorld {
public:
    RawBulletWorld();
    ~RawBulletWorld();

    btDiscreteDynamicsWorld& World() { return _world; }
    void Step(float step) { _world.stepSimulation(step, 0, step); }

    /// Keeps `shape` alive as long as the world.
    btCollisionShape* Keep(btCollisionShape* shape);
    /// A rigid body (static when `mass` is 0) with the engine's default sleep threshold.
    btRigidBody* AddBody(btCollisionShape* shape, const btVector3& at, float mass);
    /// A kinematic trigger that never sleeps.
    btCollisionObject* AddSensor(btCollisionShape* shape, const btVector3& at);
    void AddConstraint(btTypedConstraint* constraint, bool ignoreConnected);

private:
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    std::vector<std::unique_ptr<btCollisionObject>> _objects;
    std::vector<std::unique_ptr<btTypedConstraint>> _constraints;
};
