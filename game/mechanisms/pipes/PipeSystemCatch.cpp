/*
 * Decides whether an offered place is caught and starts its ride to the source. Catch screens the
 * offer, gets a route of one leg per piece from GetFinalPath, joins the points and passes them to
 * CatchObject or, for a part of a train, to CatchWorm. Both take an attacher, make an Attach
 * record, list it in `_catched` and hand it to MoveToSource, which starts the move and sets what
 * happens at its end. While the search is still running the route is empty and the offer is
 * dropped, so the place must be offered again later.
 */
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/mechanisms/MovePath.h"
#include "game/mechanisms/input/AttachPlaceV2.h"
#include "game/mechanisms/input/AttacherV2.h"
#include "game/mechanisms/pipes/IPipeTrain.h"
#include "game/mechanisms/pipes/PipeSystem.h"

namespace {

/// Where a leg ends, or nothing when it has no point to end at.
const engine::Transform* LastPoint(const PipeSystem::PathSegment& leg) {
    if (!leg.Path || leg.Path->empty()) return nullptr;
    return leg.Path->back().Get();
}

}  // namespace

std::vector<PipeSystem::PathSegment> PipeSystem::GetFinalPath(Pipe* segment, engine::Vector3 pos) {
    try {
        std::vector<engine::Ref<Pipe>> path;
        PathCatch* cached = nullptr;
        // A request fits only if both the asking piece and the source are the same. One that is
        // still searching counts as well, which keeps repeated offers from starting a new search
        // each time.
        for (PathCatch& request : _pathCatch)
            if (request.from.Get() == segment && request.to.Get() == _source.Get()) {
                cached = &request;
                break;
            }
        if (cached) {
            Collect(*cached);
            path = cached->path;
        } else {
            path = GetPath(segment);
        }
        if (path.empty()) return {};
        // Pieces may have been destroyed since the snapshot; the throw ends in the handler below,
        // which logs it and returns an empty route.
        for (const engine::Ref<Pipe>& piece : path)
            if (!piece) throw std::runtime_error("a piece of the route is gone");
        const size_t n = path.size();
        std::vector<PathSegment> route;
        // The first leg starts at the object and heads for the next piece. When the asking piece
        // is the source, n is 1 and the piece is passed as its own target.
        const SharedPipePoints first = path[0]->GetPath(pos, n > 1 ? path[1].Get() : path[0].Get());
        if (!first) return {};
        route.push_back({first, segment ? segment->SpeedMultiplier() : 1});
        if (n == 1) return route;
        // Each middle leg starts where the one before it ended. With four pieces k takes 1 and 2,
        // and the source, piece 3, is handled after the loop; with two pieces the loop does not
        // run.
        for (size_t k = 1; k + 1 < n; ++k) {
            const engine::Transform* from = LastPoint(route.back());
            if (!from) return {};
            const SharedPipePoints way = path[k]->GetPath(from->Position(), path[k + 1].Get());
            if (!way || way->empty()) return {};
            route.push_back({way, path[k]->SpeedMultiplier()});
        }
        const engine::Transform* from = LastPoint(route.back());
        if (!from) throw std::runtime_error("the way to the source has no last point");
        // The source has no next piece to head for, so its road is asked for with nothing but the
        // end of the previous leg.
        const SharedPipePoints last = path[n - 1]->GetRoadCloses(from->Position());
        if (!last || last->empty()) return {};
        route.push_back({last, path[n - 1]->SpeedMultiplier()});
        return route;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error on get path ") + error.what());
        return {};
    }
}

bool PipeSystem::IsHeld(const AttachPlaceV2* place) const {
    for (const std::shared_ptr<Attach>& record : _catched) {
        // The attacher's present place counts, not the one the record remembers: a finished record
        // still names its place and would block that object from being caught again while it stays
        // listed.
        const AttacherV2* attacher = record->Attacher();
        if (attacher && attacher->AttachPlace() == place) return true;
    }
    return false;
}

void PipeSystem::Catch(Pipe* segment, AttachPlaceV2* place) {
    if (!segment || !place) return;
    // With a minimum of 2 and one source counted, nothing is caught; a disabled place, such as one
    // already riding through CatchObject, is refused too.
    if (_minimumSource > static_cast<float>(_sourceCount) || !place->IsEnable) return;
    if (segment->IsSource() && segment->IsConnected()) return;
    if (IsCustomBehaviourInObject<PipeIgnore>(place->Owner())) return;
    if (IsHeld(place)) return;
    const std::vector<PathSegment> route = GetFinalPath(segment, place->GetTransform().Position());
    if (route.empty()) return;
    // The mover follows one flat line of points, while the legs are kept for their speed factors.
    PipePoints points;
    for (const PathSegment& leg : route)
        if (leg.Path) points.insert(points.end(), leg.Path->begin(), leg.Path->end());
    if (place->GetGameObject().GetComponent<IPipeTrainPart>()) CatchWorm(route, points, *place);
    else CatchObject(route, points, *place);
}

AttacherV2* PipeSystem::TakeAttacher(engine::Vector3 at) {
    Pool* pool = _attachPool.Get();
    AttacherV2* attacher = pool ? pool->FromPool<AttacherV2>() : nullptr;
    // An empty pool is no limit: a new attacher is made, and Destroy later puts it into the pool,
    // which can so grow past PoolSize.
    if (!attacher && _pipeCatchPrefab.IsSet()) {
        engine::GameObject* copy = engine::Instantiate(_pipeCatchPrefab.Path, pool ? &pool->GetTransform() : nullptr);
        attacher = copy ? copy->GetComponent<AttacherV2>() : nullptr;
    }
    if (attacher) attacher->GetTransform().SetPosition(at);
    return attacher;
}

void PipeSystem::CatchObject(const std::vector<PathSegment>& route, const PipePoints& points, AttachPlaceV2& place) {
    AttacherV2* attacher = TakeAttacher(place.GetTransform().Position());
    if (!attacher) return;
    if (!attacher->TryAttach(&place, true)) {
        // The unused attacher goes back, or the pool would lose one with each failed attempt.
        if (Pool* pool = _attachPool.Get()) pool->ToPool(attacher);
        return;
    }
    // The record comes after TryAttach, because its constructor reads the place from the attacher.
    std::shared_ptr<Attach> record =
        Attach::Make(attacher, &place.GetGameObject(), _attachPool.Get(), _speed, _acceleration, 0, nullptr);
    _catched.push_back(record);
    // Disabling the place makes Catch turn down further offers of it during the ride;
    // Attach::Destroy enables it again.
    place.SetEnable(false, true);
    MoveToSource(route, points, record);
}

void PipeSystem::CatchWorm(const std::vector<PathSegment>& route, const PipePoints& points, AttachPlaceV2& place) {
    IPipeTrainPart* caught = place.GetGameObject().GetComponent<IPipeTrainPart>();
    IPipeTrain* worm = caught ? caught->PipeTrain() : nullptr;
    if (!worm) return;
    worm->GetOutAllStatic();
    const engine::Ref<IPipeTrainPart> offered(caught);
    auto records = std::make_shared<std::vector<std::shared_ptr<Attach>>>();
    std::vector<engine::Ref<IPipeTrainPart>> parts;
    for (int k = 0; k < worm->PipeTrainPartCount(); ++k) parts.emplace_back(worm->PipeTrainPart(k));
    for (size_t k = 0; k < parts.size(); ++k) {
        IPipeTrainPart* part = parts[k].Get();
        if (!part) continue;
        if (engine::Rigidbody* body = part->Rigid()) body->SetUseGravity(false);
        AttacherV2* attacher = TakeAttacher(part->PipeTrainTransform().Position());
        AttachPlaceV2* partPlace = part->AttachPlace();
        if (!attacher || !partPlace || !attacher->TryAttach(partPlace, true)) {
            engine::Log::Error("can't attach");
            if (attacher)
                if (Pool* pool = _attachPool.Get()) pool->ToPool(attacher);
            // Parts attached before the failure keep riding; only the remaining ones are given up.
            break;
        }
        // The delay grows with the part's index and spaces the parts out: part 0 has none, part 3
        // has 0.45. A vanished part still uses up its index, so its gap remains.
        std::shared_ptr<Attach> record =
            Attach::Make(attacher, &part->PipeTrainTransform().GetGameObject(), _attachPool.Get(), _speed,
                         _acceleration, static_cast<float>(k) * WormPartDelay, nullptr);
        record->SetOnDestroy([offered] {
            IPipeTrainPart* restored = offered.Get();
            engine::Rigidbody* body = restored ? restored->Rigid() : nullptr;
            if (!body) return;
            body->SetIsKinematic(false);
            body->SetConstraints(engine::RigidbodyConstraints::FreezePositionZ);
            body->SetUseGravity(true);
        });
        records->push_back(record);
        _catched.push_back(record);
        MoveToSource(route, points, record);
    }
    if (records->empty()) return;
    // The last part held frees the worm, so a catch that could not hold every part still does.
    if (MovePath* last = records->back()->Mover())
        last->SetStart([records, wormRef = engine::Ref<IPipeTrain>(worm)] {
            for (const std::shared_ptr<Attach>& record : *records) record->SetMaxSpeed();
            if (IPipeTrain* freed = wormRef.Get()) freed->OnPipeTrainHeld();
        });
}

void PipeSystem::MoveToSource(const std::vector<PathSegment>& pathPoints, const PipePoints& points,
                              const std::shared_ptr<Attach>& obj) {
    // The record stores its own end action, so capturing it by shared pointer would form a cycle
    // and it would never be freed.
    const std::weak_ptr<Attach> weak(obj);
    const engine::Ref<PipeSystem> self(this);
    if (!_useMoveScale) {
        obj->Move(points);
        obj->SetEnd([self, weak] {
            const std::shared_ptr<Attach> record = weak.lock();
            PipeSystem* system = self.Get();
            if (!record || !system) return;
            system->OnEndMoveObjectEvent.Invoke(record.get());
            record->Destroy();
            // HeldObject still answers after Destroy, since the record keeps its own reference to
            // the place. The push thus comes after the attacher has let go.
            engine::GameObject* held = record->HeldObject();
            if (engine::Rigidbody* body = held ? held->GetComponent<engine::Rigidbody>() : nullptr)
                body->AddForce(record->GetMoveDirection() * system->_speed * system->_deTouchSpeedMultiplier);
        });
        // The first leg's factor sets the speed: with `_speed` 2 and a factor of 1.5 it is 3.
        obj->SetSpeed((pathPoints.empty() ? 1 : pathPoints.front().SpeedMultiplier) * _speed);
        OnStartMoveObjectEvent.Invoke(obj.get());
        return;
    }
    engine::GameObject* held = obj->HeldObject();
    // The scale is read before the tween changes it, so that the end action can restore it: an
    // object of scale 2 with `_moveScale` 0.5 goes to 1 and back to 2.
    const engine::Vector3 scale = held ? held->GetTransform().LocalScale() : engine::Vector3::One();
    if (held) {
        engine::Tweens::Scale(held->GetTransform(), scale * _moveScale, _moveScaleTime).SetDelay(_moveScaleDelay);
        obj->SetEnd([self, weak, scale] {
            const std::shared_ptr<Attach> record = weak.lock();
            PipeSystem* system = self.Get();
            if (!record || !system) return;
            system->OnEndMoveObjectEvent.Invoke(record.get());
            engine::GameObject* object = record->HeldObject();
            if (object) engine::Tweens::Scale(object->GetTransform(), scale, system->_moveScaleTime);
            record->Destroy();
            if (engine::Rigidbody* body = object ? object->GetComponent<engine::Rigidbody>() : nullptr)
                body->SetVelocity(record->GetMoveDirection() * system->_speed * system->_deTouchSpeedMultiplier);
        });
    }
    obj->Move(points);
    obj->SetSpeed(_speed);
    OnStartMoveObjectEvent.Invoke(obj.get());
}
