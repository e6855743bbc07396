#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "game/core/utils/Pool.h"
#include "game/mechanisms/pipes/Pipe.h"
#include "game/mechanisms/pipes/PipeRouteSearch.h"
#include "game/mechanisms/pipes/PipeSet.h"

class AttacherV2;
class AttachPlaceV2;
class MovePath;

/// One vacuum pipe network: it owns the pieces under its container, finds its source and
/// fills the pieces the source reaches, and carries what an open end offers along the pieces'
/// roads to the source, held by pooled attachers.
class PipeSystem : public engine::Behaviour {
public:
    static constexpr int PoolSize = 10;
    static constexpr float WormPartDelay = 0.15f;
    static constexpr float SpeedUpSpeed = 50;

    /// One route request: the piece that asked, the source when asked, and its search.
    struct PathCatch {
        engine::Ref<Pipe> from;
        engine::Ref<Pipe> to;
        /// The network's pieces as the search numbers them.
        std::vector<engine::Ref<Pipe>> pieces;
        std::shared_ptr<PipeRouteRequest> thread;
        /// The pieces from `from` to the source, once the search has finished.
        std::vector<engine::Ref<Pipe>> path;
        bool collected = false;
    };

    /// One leg of a route.
    struct PathSegment {
        SharedPipePoints Path;
        float SpeedMultiplier = 1;
    };

    /// One carried object.
    class Attach {
    public:
        using Callback = std::function<void()>;

        Attach(AttacherV2* a, engine::GameObject* placeObject, Pool* pool, float speed, float acceleration, float delay,
               Callback start);
        /// A record whose follower destroys it once its attacher no longer holds a place.
        static std::shared_ptr<Attach> Make(AttacherV2* a, engine::GameObject* placeObject, Pool* pool, float speed,
                                            float acceleration, float delay, Callback start);

        AttacherV2* Attacher() const { return _attacher.Get(); }
        AttachPlaceV2* AttachPlace() const { return _attachPlace.Get(); }
        MovePath* Mover() const { return _mover.Get(); }
        /// The owner of the held place (the place's own object when it names none).
        engine::GameObject* HeldObject() const;
        /// Who rides: a T on the held object or one of its parents.
        template <class T>
        T* Passenger() const {
            engine::GameObject* held = HeldObject();
            return held ? held->GetComponentInParent<T>() : nullptr;
        }
        float Speed() const;
        engine::Vector3 Direction() const { return GetMoveDirection(); }
        engine::Vector3 GetMoveDirection() const;
        void SetEnd(Callback onEnd);
        void SetSpeed(float s);
        void SetMaxSpeed(float s) { SetSpeed(s); }
        /// Full speed at once.
        void SetMaxSpeed();
        void SetCurrentSpeed(float speed);
        void SetOnDestroy(Callback p) { _onDestroy = std::move(p); }
        void Move(const PipePoints& points);
        void DeAttach();
        /// Once: frees the place, runs the end action, pools the attacher, runs the destroy callback.
        void Destroy();
        bool IsDestroyed() const { return _destroyed; }

    private:
        void RunEnd();

        engine::Ref<AttacherV2> _attacher;
        engine::Ref<AttachPlaceV2> _attachPlace;
        engine::Ref<MovePath> _mover;
        engine::Ref<Pool> _pool;
        Callback _onDestroy;
        Callback _endEvent;
        bool _destroyed = false;
    };

    /// A marker for objects the network treats apart.
    class PipeCustomBehaviour : public engine::Behaviour {};
    /// An object that carries it is never caught.
    class PipeIgnore : public PipeCustomBehaviour {};

    template <class T>
    static T* AddCustomBehaviourToObject(engine::GameObject* object) {
        if (!object) return nullptr;
        if (T* existing = object->GetComponent<T>()) return existing;
        return object->AddComponent<T>();
    }
    template <class T>
    static bool IsCustomBehaviourInObject(const engine::GameObject* object) {
        return object && object->GetComponent<T>();
    }

    void Awake() override;
    void OnDestroy() override;

    /// An open end of `segment` offers `place`.
    void Catch(Pipe* segment, AttachPlaceV2* place);
    /// Recomputes source, flow and fill, and drops every route request.
    void Refresh();
    /// Registers a route request and starts its search; empty until the search has finished.
    std::vector<engine::Ref<Pipe>> GetPath(Pipe* from);
    /// The point route for an object at `pos` offered by `segment`; empty when there is none yet.
    std::vector<PathSegment> GetFinalPath(Pipe* segment, engine::Vector3 pos);
    /// The fill walk from `prev`.
    void Activate(Pipe* prev, std::vector<Pipe*>& l);
    void MoveToSource(const std::vector<PathSegment>& pathPoints, const PipePoints& points,
                      const std::shared_ptr<Attach>& obj);
    void AddPipe(Pipe* p);
    void RemovePipe(Pipe* p);
    void SpeedUpAll();
    void OnEndWorm() {}
    /// Authoring: a copy of the template of kind `t` under the container.
    Pipe* Create(Pipe::PipeType t);
    /// Authoring: destroys every piece under the container.
    void Clear();

    /// Working: there is a source and at least `_minimumSource` sources.
    bool IsActivate() const { return _source && _minimumSource <= static_cast<float>(_sourceCount); }
    Pipe* Source() const { return _source.Get(); }
    int SourceCount() const { return _sourceCount; }
    const std::vector<engine::Ref<Pipe>>& List() const { return _list; }
    const std::vector<std::shared_ptr<Attach>>& Catched() const { return _catched; }
    const std::vector<PathCatch>& PathCatches() const { return _pathCatch; }
    Pool* AttachPool() const { return _attachPool.Get(); }

    engine::CallbackList<Attach*> OnStartMoveObjectEvent;
    engine::CallbackList<Attach*> OnEndMoveObjectEvent;

    template <class V>
    void Fields(V& v) {
        v("OnStartMoveObjectEvent", OnStartMoveObjectEvent);
        v("OnEndMoveObjectEvent", OnEndMoveObjectEvent);
        v("_onStartFlow", _onStartFlow);
        v("_onEndFlow", _onEndFlow);
        v("_segmentPrefabs", _segmentPrefabs);
        v("_pipeCatchPrefab", _pipeCatchPrefab);
        v("_container", _container);
        v("_minimumSource", _minimumSource);
        v("_speed", _speed);
        v("_acceleration", _acceleration);
        v("_deTouchSpeedMultiplier", _deTouchSpeedMultiplier);
        v("_useMoveScale", _useMoveScale);
        v("_moveScale", _moveScale);
        v("_moveScaleDelay", _moveScaleDelay);
        v("_moveScaleTime", _moveScaleTime);
    }

private:
    /// The network as the search sees it, numbered in `_list` order.
    PipeGraph Snapshot(std::vector<engine::Ref<Pipe>>& pieces) const;
    /// Turns a finished search into pieces, once.
    static void Collect(PathCatch& request);
    AttacherV2* TakeAttacher(engine::Vector3 at);
    void CatchObject(const std::vector<PathSegment>& route, const PipePoints& points, AttachPlaceV2& place);
    void CatchWorm(const std::vector<PathSegment>& route, const PipePoints& points, AttachPlaceV2& place);
    bool IsHeld(const AttachPlaceV2* place) const;
    void CancelSearches();
    /// The fill walk from `prev`, adding what it reaches to `l` and `reached`.
    void Fill(Pipe* prev, std::vector<Pipe*>& l, PipeSet& reached);

    engine::CallbackList<> _onStartFlow;
    engine::CallbackList<> _onEndFlow;
    std::vector<engine::TemplateRef> _segmentPrefabs;
    engine::TemplateRef _pipeCatchPrefab;
    engine::Ref<engine::Transform> _container;
    float _minimumSource = 1;
    float _speed = 2;
    float _acceleration = 2;
    float _deTouchSpeedMultiplier = 1;
    bool _useMoveScale = false;
    float _moveScale = 1;
    float _moveScaleDelay = 1;
    float _moveScaleTime = 1;

    std::vector<engine::Ref<Pipe>> _list;
    engine::Ref<Pipe> _source;
    std::vector<std::shared_ptr<Attach>> _catched;
    int _sourceCount = 0;
    bool _lastWorkState = false;
    std::vector<PathCatch> _pathCatch;
    engine::Ref<Pool> _attachPool;

    /// The pieces in `_list` by address, to tell a piece listed already in one lookup.
    std::unordered_map<const Pipe*, engine::Ref<Pipe>> _listed;
};

/// Components that mark objects for the network; they do nothing themselves.
class PipeSystemAttacher : public engine::Behaviour {};
class PipeSystemPreventAttach : public engine::Behaviour {};
