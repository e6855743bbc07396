#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/FrameSystemTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {

/// A loaded scene as the world keeps it. Handle 0 is the persistent set.
struct SceneInfo {
    int Handle = 0;
    std::string Name;
    int BuildIndex = -1;
    std::string Path;
};

/// The running game: every object, the scenes, the clocks, the routines and the frame.
/// Exactly one is current; tests make their own on the stack.
///
/// A frame runs, in this order: input; services' answers; the main-thread queue; pending starts;
/// the fixed steps the accumulator holds (each: starts, FixedUpdate, physics-step tweens, routines
/// waiting for the step, the simulation, contacts, routines waiting for the end of the step);
/// pending starts; Update; routines; tweens; LateUpdate; layout; audio; drawing; end-of-frame jobs;
/// deferred destruction. Engine systems join the phases of FramePhase by registration.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();

    /// One frame of the game, phase by phase as listed above.
    void RunFrame(float realDelta);

    TimeState& Time() { return _time; }
    RoutineScheduler& Routines() { return _routines; }

    /// The system of type T, created on first use and owned by the world. T must be registered
    /// with FrameSystemTypes (its phases and its place in them).
    template <class T>
    T& System();
    template <class T>
    T* FindSystem() const;

    // Objects.
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    /// Frees at the end of the frame (or after `delay` seconds of game time).
    void Destroy(Object* target, float delay = 0);
    /// Runs the disable and destroy hooks and frees now.
    void DestroyImmediate(Object* target);
    void DontDestroyOnLoad(GameObject* object);
    /// Every live object in creation order (the loaded scenes and the persistent set).
    template <class Visit>
    void ForEachObject(Visit visit) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    size_t ObjectCount() const { return _liveObjects; }

    // Scenes.
    int CreateScene(std::string name, int buildIndex, std::string path = {});
    const SceneInfo* FindScene(int handle) const;
    const SceneInfo& ActiveScene() const;
    void SetActiveScene(int handle);
    /// Destroys every object outside the persistent set and forgets those scenes.
    void UnloadAllScenes();
    /// Runs after drawing, before deferred destruction (scene loads complete here).
    void RunAtEndOfFrame(std::function<void()> job);

    // Quitting.
    bool IsQuitting() const { return _quitting; }
    /// Sets IsQuitting, calls OnApplicationQuit everywhere, then destroys every object.
    void Quit();
    void Pause(bool paused);
    void Focus(bool focused);

    // Lifecycle entry points for GameObject, Component and Behaviour.
    void OnComponentAdded(Component& component);
    void OnActiveChanged(GameObject& object);
    void OnEnabledChanged(Component& component);

private:
    void BeginFrameTime(float realDelta);
    int FixedStepsThisFrame();
    void RunFixedStep();
    void RunPendingStarts();
    void RunPhase(FramePhase phase, float step = 0);
    void CallHook(FrameHook hook);
    void ResumeRoutines();
    void AddSystem(std::type_index type, std::unique_ptr<FrameSystem> system);
    void RunEndOfFrameJobs();
    void DestroyPending();

    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void AddToLists(Component& component);
    void RemoveFromLists(Component& component);
    void CompactLists();
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void CollectSubtree(GameObject& object, std::vector<GameObject*>& out, bool skipDestroying = false);
    void FreeDoomed();
    template <class Hook>
    void NotifyComponents(GameObject* object, Hook hook);
    static std::vector<Ref<GameObject>> ChildrenOf(const GameObject& object);
    void CompactObjects();

    TimeState _time;
    RoutineScheduler _routines;
    std::vector<std::unique_ptr<GameObject>> _objects;
    size_t _liveObjects = 0;
    bool _objectsDirty = false;
    std::array<std::vector<Component*>, FrameHookCount> _lists;
    bool _listsDirty = false;
    int _iterating = 0;
    std::vector<Ref<Component>> _pendingStart;
    std::vector<Ref<Object>> _pendingDestroy;
    std::vector<std::pair<Ref<Object>, double>> _timedDestroy;
    std::vector<std::function<void()>> _endOfFrame;
    std::vector<SceneInfo> _scenes;
    int _activeScene = 0;
    int _nextSceneHandle = 1;
    std::vector<std::pair<std::type_index, std::unique_ptr<FrameSystem>>> _systems;
    struct PhaseSystem {
        int Rank;
        FrameSystem* System;
    };
    std::array<std::vector<PhaseSystem>, FramePhaseCount> _phaseSystems;
    bool _quitting = false;
    int _destroyDepth = 0;
    std::vector<GameObject*> _doomed;
};

inline void Destroy(Object* target, float delay = 0) { World::Current().Destroy(target, delay); }
inline void DestroyImmediate(Object* target) { World::Current().DestroyImmediate(target); }
inline void DontDestroyOnLoad(GameObject* object) { World::Current().DontDestroyOnLoad(object); }
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Current().FindObjectsOfType<T>(includeInactive);
}

template <class T>
T& World::System() {
    if (T* existing = FindSystem<T>()) return *existing;
    auto system = std::make_unique<T>();
    T* raw = system.get();
    AddSystem(std::type_index(typeid(T)), std::move(system));
    return *raw;
}

template <class T>
T* World::FindSystem() const {
    for (auto& [type, system] : _systems)
        if (type == std::type_index(typeid(T))) return static_cast<T*>(system.get());
    return nullptr;
}

template <class Visit>
void World::ForEachObject(Visit visit) const {
    for (size_t i = 0; i < _objects.size(); ++i)
        if (GameObject* object = _objects[i].get(); object && !object->IsDestroying()) visit(*object);
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (size_t i = 0; i < _objects.size(); ++i) {
        GameObject* object = _objects[i].get();
        if (!object || object->IsDestroying() || (!includeInactive && !object->ActiveInHierarchy())) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (size_t i = 0; i < _objects.size(); ++i) {
        GameObject* object = _objects[i].get();
        if (!object || object->IsDestroying() || (!includeInactive && !object->ActiveInHierarchy())) continue;
        object->GetComponents(found);
    }
    return found;
}

}  // namespace engine
