/*
 * Implements the record of one carried object, which ties together an attacher, the place it
 * holds, the mover and the pool the attacher goes back to. The constructor sets up the mover, Make
 * adds the watch for a lost place, and Destroy ends the carry once, whatever the cause. The parts
 * are held as checked references, so a record whose attacher is gone still answers, with null,
 * zero or no effect.
 */
#include "engine/core/Log.h"
#include "game/mechanisms/MovePath.h"
#include "game/mechanisms/input/AttachPlaceV2.h"
#include "game/mechanisms/input/AttacherV2.h"
#include "game/mechanisms/pipes/IPipeTrain.h"
#include "game/mechanisms/pipes/PipeSystem.h"

PipeSystem::Attach::Attach(AttacherV2* a, engine::GameObject* placeObject, Pool* pool, float speed, float acceleration,
                           float delay, Callback start)
    : _attacher(a), _pool(pool) {
    if (a) {
        // The attacher must hold its place before the record is made: the place is read once,
        // here, and HeldObject goes on answering from it after the attacher has let go.
        _attachPlace.Reset(a->AttachPlace());
        _mover.Reset(a->GetGameObject().GetComponent<MovePath>());
    }
    if (MovePath* mover = _mover.Get()) {
        mover->Init(speed, Utils::UpdateType::Update, nullptr);
        mover->SetAttach(placeObject ? &placeObject->GetTransform() : nullptr);
        mover->SetAcceleration(acceleration);
        mover->SetDelay(delay);
        mover->SetStart(std::move(start));
        mover->SetUpdateAction(nullptr);
    }
}

std::shared_ptr<PipeSystem::Attach> PipeSystem::Attach::Make(AttacherV2* a, engine::GameObject* placeObject, Pool* pool,
                                                             float speed, float acceleration, float delay,
                                                             Callback start) {
    auto record = std::make_shared<Attach>(a, placeObject, pool, speed, acceleration, delay, std::move(start));
    // The watch is added here because a weak pointer needs the finished shared record. A shared
    // one would keep the record alive for as long as the mover keeps the action.
    if (MovePath* mover = record->Mover())
        mover->SetUpdateAction([weak = std::weak_ptr<Attach>(record)] {
            const std::shared_ptr<Attach> self = weak.lock();
            if (!self || self->_destroyed) return;
            const AttacherV2* attacher = self->Attacher();
            if (attacher && attacher->AttachPlace()) return;
            engine::Log::Info("pipe carry lost its place: " + (attacher ? attacher->GetGameObject().Name() : "none"));
            self->Destroy();
        });
    return record;
}

engine::GameObject* PipeSystem::Attach::HeldObject() const {
    const AttachPlaceV2* place = _attachPlace.Get();
    if (!place) return nullptr;
    engine::GameObject* owner = place->Owner();
    return owner ? owner : &place->GetGameObject();
}

float PipeSystem::Attach::Speed() const {
    const MovePath* mover = _mover.Get();
    return mover ? mover->Speed() : 0;
}

engine::Vector3 PipeSystem::Attach::GetMoveDirection() const {
    const MovePath* mover = _mover.Get();
    return mover ? mover->GetMoveDirection() : engine::Vector3{};
}

void PipeSystem::Attach::SetEnd(Callback onEnd) {
    _endEvent = onEnd;
    if (MovePath* mover = _mover.Get()) mover->SetEnd(std::move(onEnd));
}

void PipeSystem::Attach::SetSpeed(float s) {
    if (MovePath* mover = _mover.Get()) mover->SetSpeed(s);
}

void PipeSystem::Attach::SetMaxSpeed() {
    if (MovePath* mover = _mover.Get()) mover->SetMaxSpeed();
}

void PipeSystem::Attach::SetCurrentSpeed(float speed) {
    if (MovePath* mover = _mover.Get()) mover->SetCurrentSpeed(speed);
}

void PipeSystem::Attach::Move(const PipePoints& points) {
    if (MovePath* mover = _mover.Get()) mover->StartMove(points);
}

void PipeSystem::Attach::DeAttach() {
    if (AttacherV2* attacher = _attacher.Get()) attacher->DeAttach();
}

void PipeSystem::Attach::RunEnd() {
    if (!_endEvent) return;
    // A copy is run, since the action may replace `_endEvent` through SetEnd while it executes.
    const Callback end = _endEvent;
    try {
        end();
    } catch (...) {
        // A failing end action must not stop the attacher from going back to its pool.
    }
}

void PipeSystem::Attach::Destroy() {
    if (_destroyed) return;
    // The flag is set before anything else runs, because the end actions from MoveToSource call
    // Destroy themselves; that nested call returns above instead of recursing.
    _destroyed = true;
    if (AttacherV2* attacher = _attacher.Get()) {
        if (AttachPlaceV2* held = attacher->AttachPlace()) {
            // CatchObject disabled the place for the ride, so it is enabled again here; CatchWorm
            // leaves its parts' places as they are.
            if (!held->GetGameObject().GetComponent<IPipeTrainPart>()) held->SetEnable(true, false);
            RunEnd();
            // The end action runs while the attacher still holds the place. It may destroy the
            // attacher, so the reference is read again afterwards.
            if (AttacherV2* still = _attacher.Get()) still->DeAttach();
        } else {
            RunEnd();
        }
        if (Pool* pool = _pool.Get())
            if (AttacherV2* still = _attacher.Get()) pool->ToPool(still);
    } else {
        RunEnd();
    }
    if (_onDestroy) {
        const Callback destroyed = _onDestroy;
        destroyed();
    }
}
