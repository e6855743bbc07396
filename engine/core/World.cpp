#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/HookFailures.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
World* current = nullptr;

const char* HookName(FrameHook hook) {
    switch (hook) {
        case FrameHook::Update: return "Update";
        case FrameHook::FixedUpdate: return "FixedUpdate";
        case FrameHook::LateUpdate: return "LateUpdate";
    }
    return "hook";
}

// One component's failing hook is logged and the rest go on (see HookFailures).
void CallAwake(Component& component) {
    HookFailures::Guard(typeid(component), "Awake", [&component] { component.Awake(); });
}

void CallOnDestroy(Component& component) {
    HookFailures::Guard(typeid(component), "OnDestroy", [&component] { component.OnDestroy(); });
}
}  // namespace

World::World() {
    if (current) throw std::logic_error("only one World may exist at a time");
    current = this;
    _scenes.push_back({0, "DontDestroyOnLoad", -1, {}});
    _activeScene = CreateScene("Untitled", -1);
}

World::~World() {
    Quit();
    for (auto& [type, system] : _systems) system->OnWorldClearing();
    for (auto& systems : _phaseSystems) systems.clear();
    _systems.clear();
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("no World exists");
    return *current;
}

bool World::Exists() { return current != nullptr; }

// ---------------------------------------------------------------------------------------------
// The frame

void World::RunFrame(float realDelta) {
    const HookScope frame(*this);
    BeginFrameTime(realDelta);
    RunPhase(FramePhase::Input);
    RunPhase(FramePhase::ServiceAnswers);
    MainThreadQueue::Drain();
    RunPendingStarts();
    for (int steps = FixedStepsThisFrame(); steps > 0; --steps) RunFixedStep();
    RunPendingStarts();
    CallHook(FrameHook::Update);
    ResumeRoutines();
    RunPhase(FramePhase::Tweens);
    CallHook(FrameHook::LateUpdate);
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Audio);
    RunPhase(FramePhase::Draw);
    RunEndOfFrameJobs();
    DestroyPending();
}

void World::RunFixedStep() {
    const float step = _time.FixedDeltaTime;
    _time.Accumulator -= step;
    _time.FixedTime += step;
    ++_time.StepIndex;
    _time.InFixedStep = true;
    RunPendingStarts();
    CallHook(FrameHook::FixedUpdate);
    RunPhase(FramePhase::PhysicsStepTweens, step);
    _routines.ResumeFixedStep(_time.StepIndex);
    RunPhase(FramePhase::Simulation, step);
    RunPhase(FramePhase::Contacts, step);
    _routines.ResumeEndOfFixedStep(_time.StepIndex);
    _time.InFixedStep = false;
}

void World::ResumeRoutines() { _routines.ResumeFrame(_time.FrameCount, _time.GameTime, _time.RealtimeSinceStartup); }

void World::RunPhase(FramePhase phase, float step) {
    // A system may create another one while it runs; the walk goes on after the one that ran.
    auto& systems = _phaseSystems[static_cast<size_t>(phase)];
    for (size_t i = 0; i < systems.size(); ++i) {
        FrameSystem* running = systems[i].System;
        running->Run(phase, step);
        while (systems[i].System != running) ++i;
    }
}

void World::AddSystem(std::type_index type, std::unique_ptr<FrameSystem> system) {
    const FrameSystemTypes::Entry* entry = FrameSystemTypes::Find(type);
    if (!entry) throw std::logic_error("frame system not registered: " + std::string(type.name()));
    FrameSystem* raw = system.get();
    _systems.emplace_back(type, std::move(system));
    for (int phase = 0; phase < FramePhaseCount; ++phase) {
        if (!entry->RunsIn(static_cast<FramePhase>(phase))) continue;
        auto& systems = _phaseSystems[static_cast<size_t>(phase)];
        auto place =
            std::find_if(systems.begin(), systems.end(), [&](const PhaseSystem& s) { return s.Rank > entry->Rank; });
        systems.insert(place, PhaseSystem{entry->Rank, raw});
    }
}

void World::BeginFrameTime(float realDelta) {
    realDelta = std::max(realDelta, 0.0f);
    const float unscaled = std::min(realDelta, _time.MaximumDeltaTime);
    ++_time.FrameCount;
    _time.RealtimeSinceStartup += realDelta;
    _time.UnscaledDeltaTime = unscaled;
    _time.UnscaledTime += unscaled;
    _time.DeltaTime = unscaled * _time.TimeScale;
    _time.GameTime += _time.DeltaTime;
    _time.Accumulator += _time.DeltaTime;
}

int World::FixedStepsThisFrame() {
    if (_time.FixedDeltaTime <= 0) return 0;
    // A small tolerance keeps 0.01 s steps exact over a 1/60 s frame despite float error.
    const double steps = std::floor(_time.Accumulator / _time.FixedDeltaTime + 1e-6);
    return static_cast<int>(std::max(steps, 0.0));
}

void World::RunPendingStarts() {
    // Start may add components whose Start then runs in this same pass.
    for (size_t i = 0; i < _pendingStart.size(); ++i) {
        Component* component = _pendingStart[i].Get();
        if (!component || component->_started || !component->IsActiveAndEnabled()) continue;
        component->_started = true;
        HookFailures::Guard(typeid(*component), "Start", [component] { component->Start(); });
    }
    _pendingStart.clear();
}

void World::CallHook(FrameHook hook) {
    ++_iterating;
    std::vector<Component*>& components = _lists[static_cast<size_t>(hook)];
    const size_t count = components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = components[i];
        if (!component || !component->_started) continue;
        try {
            switch (hook) {
                case FrameHook::Update: component->Update(); break;
                case FrameHook::FixedUpdate: component->FixedUpdate(); break;
                case FrameHook::LateUpdate: component->LateUpdate(); break;
            }
        } catch (...) {
            HookFailures::ReportCurrent(typeid(*component), HookName(hook));
        }
    }
    --_iterating;
    CompactLists();
}

void World::RunEndOfFrameJobs() {
    while (!_endOfFrame.empty()) {
        auto jobs = std::move(_endOfFrame);
        _endOfFrame.clear();
        for (auto& job : jobs) job();
    }
}

void World::RunAtEndOfFrame(std::function<void()> job) { _endOfFrame.push_back(std::move(job)); }

void World::DestroyPending() {
    if (!_timedDestroy.empty()) {
        for (auto& [target, at] : _timedDestroy)
            if (target && at <= _time.GameTime) _pendingDestroy.push_back(target);
        std::erase_if(_timedDestroy, [this](auto& entry) { return !entry.first || entry.second <= _time.GameTime; });
    }
    // Destroy hooks may ask for more destruction; it happens in this same pass.
    for (size_t i = 0; i < _pendingDestroy.size(); ++i)
        if (Object* target = _pendingDestroy[i].Get()) DestroyImmediate(target);
    _pendingDestroy.clear();
    CompactObjects();
}

// ---------------------------------------------------------------------------------------------
// Objects

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    const int scene = parent ? parent->GetGameObject()._scene : _activeScene;
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), scene));
    GameObject* raw = object.get();
    raw->_worldIndex = static_cast<int>(_objects.size());
    _objects.push_back(std::move(object));
    ++_liveObjects;
    raw->InstallTransform(std::make_unique<Transform>());
    if (parent) {
        raw->_transform->SetParent(parent, false);
        raw->_activeInHierarchy = parent->GetGameObject()._activeInHierarchy;
    }
    return raw;
}

void World::Destroy(Object* target, float delay) {
    if (!target || target->_destroying) return;
    if (delay > 0) _timedDestroy.emplace_back(Ref<Object>(target), _time.GameTime + delay);
    else _pendingDestroy.emplace_back(target);
}

void World::DestroyImmediate(Object* target) {
    if (!target || target->_destroying) return;
    if (auto* object = dynamic_cast<GameObject*>(target)) DestroyObjectNow(*object);
    else if (auto* component = dynamic_cast<Component*>(target)) DestroyComponentNow(*component);
}

void World::CollectSubtree(GameObject& object, std::vector<GameObject*>& out, bool skipDestroying) {
    // In pre-order, by an explicit stack: a hierarchy may be far deeper than the call stack.
    std::vector<GameObject*> pending{&object};
    while (!pending.empty()) {
        GameObject* at = pending.back();
        pending.pop_back();
        out.push_back(at);
        const std::vector<Transform*>& children = at->_transform->_children;
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            if (!skipDestroying || !(*child)->GetGameObject()._destroying)
                pending.push_back(&(*child)->GetGameObject());
    }
}

void World::DestroyObjectNow(GameObject& object) {
    // Members already being destroyed belong to an outer destruction that a hook set off.
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree, true);
    for (GameObject* member : subtree) {
        member->_destroying = true;
        for (auto& component : member->_components) component->_destroying = true;
    }
    ++_destroyDepth;
    if (object._activeInHierarchy) Deactivate(object);
    // Children are told before their parents, as they go first.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject& member = **it;
        for (size_t i = 0; i < member._components.size(); ++i) {
            Component& component = *member._components[i];
            component._destroying = true;
            if (component._awoken) CallOnDestroy(component);
        }
    }
    object._transform->DetachFromParent();
    // Handles see the destroyed members as gone from here on, though they are freed later.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        for (auto& component : (*it)->_components) {
            RemoveFromLists(*component);
            component->_life->Alive = false;
        }
        (*it)->_life->Alive = false;
        _doomed.push_back(*it);
    }
    --_destroyDepth;
    // Nothing is freed while any destroy hook still runs, so a hook may destroy whatever it
    // likes, its own parent included; nor while any other hook runs, as the one that asked
    // for the destruction (an Awake destroying its own object) may still touch its members.
    if (_destroyDepth > 0) return;
    if (_hookDepth > 0) {
        _unloaded.insert(_unloaded.end(), _doomed.begin(), _doomed.end());
        _doomed.clear();
        return;
    }
    FreeDoomed();
    FreeUnloaded();
}

World::HookScope::~HookScope() {
    if (--_world._hookDepth == 0) _world.FreeUnloaded();
}

void World::FreeUnloaded() {
    if (_unloaded.empty() || _hookDepth > 0 || _destroyDepth > 0) return;
    _doomed.insert(_doomed.end(), _unloaded.begin(), _unloaded.end());
    _unloaded.clear();
    FreeDoomed();
    CompactObjects();
}

void World::FreeDoomed() {
    auto doomed = std::move(_doomed);
    _doomed.clear();
    for (GameObject* member : doomed) member->_transform->_children.clear();
    for (GameObject* member : doomed) {
        _objects[static_cast<size_t>(member->_worldIndex)].reset();
        --_liveObjects;
        _objectsDirty = true;
    }
}

void World::DestroyComponentNow(Component& component) {
    if (&component == component._gameObject->_transform) {
        Log::Error("A Transform cannot be destroyed; destroy its GameObject instead");
        return;
    }
    component._destroying = true;
    DisableComponent(component);
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) _routines.StopOwnedBy(behaviour);
    if (component._awoken) CallOnDestroy(component);
    RemoveFromLists(component);
    GameObject& owner = *component._gameObject;
    const bool hears = component.HearsContacts();
    if (std::erase_if(owner._components, [&](auto& owned) { return owned.get() == &component; }) > 0 && hears)
        --owner._contactHearers;
}

void World::CompactObjects() {
    if (!_objectsDirty || _iterating > 0 || _destroyDepth > 0) return;
    std::erase_if(_objects, [](auto& object) { return !object; });
    for (size_t i = 0; i < _objects.size(); ++i) _objects[i]->_worldIndex = static_cast<int>(i);
    _objectsDirty = false;
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    Transform& root = object->_transform->Root();
    if (&root != object->_transform)
        Log::Warning("DontDestroyOnLoad applies to the whole hierarchy of '" + root.GetGameObject().Name() + "'");
    std::vector<GameObject*> subtree;
    CollectSubtree(root.GetGameObject(), subtree);
    for (GameObject* member : subtree) member->_scene = 0;
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void World::OnComponentAdded(Component& component) {
    if (!component._gameObject->_activeInHierarchy) return;
    const HookScope hook(*this);
    Ref<Component> alive(&component);
    component._awoken = true;
    CallAwake(component);
    // Awake may have destroyed the component or its object.
    if (alive && !component._destroying && component.IsEnabledSelf() && component._gameObject->_activeInHierarchy)
        EnableComponent(component);
}

void World::OnActiveChanged(GameObject& object) {
    // An object destroyed meanwhile (a scene unloaded while its neighbours woke) stays asleep.
    if (object._destroying) return;
    const HookScope hook(*this);
    Transform* parent = object._transform->Parent();
    const bool parentActive = !parent || parent->GetGameObject()._activeInHierarchy;
    const bool nowActive = parentActive && object._activeSelf;
    if (nowActive == object._activeInHierarchy) return;
    if (nowActive) Activate(object);
    else Deactivate(object);
}

namespace {

// One object of a hierarchy walk and the children it has yet to visit.
struct WalkStep {
    Ref<GameObject> Object;
    std::vector<Ref<GameObject>> Children;
    size_t Next = 0;
};

// Lists that (de)activation walks borrow and give back empty, so that objects going in and
// out of pools allocate nothing once warm; walks nest when a hook (de)activates another
// object. Worlds run on one thread each and a list holds nothing between walks, so the
// thread's worlds share them. Only as many and as large as ordinary scenes need are kept: a
// freak hierarchy (a chain of thousands) does not keep its room for good.
constexpr size_t kMaxSpareLists = 64;
constexpr size_t kMaxSpareRoom = 1024;
thread_local std::vector<std::vector<WalkStep>> spareWalks;
thread_local std::vector<std::vector<Ref<GameObject>>> spareChildLists;

std::vector<WalkStep> TakeWalk() {
    if (spareWalks.empty()) return {};
    std::vector<WalkStep> walk = std::move(spareWalks.back());
    spareWalks.pop_back();
    return walk;
}

void GiveBack(WalkStep& step) {
    step.Children.clear();
    if (spareChildLists.size() < kMaxSpareLists && step.Children.capacity() <= kMaxSpareRoom)
        spareChildLists.push_back(std::move(step.Children));
}

void GiveBack(std::vector<WalkStep>& walk) {
    for (WalkStep& step : walk) GiveBack(step);
    walk.clear();
    if (spareWalks.size() < kMaxSpareLists && walk.capacity() <= kMaxSpareRoom) spareWalks.push_back(std::move(walk));
}

}  // namespace

void World::Activate(GameObject& object) {
    // The object's own components; false when a hook destroyed it or put it to sleep again.
    const auto wake = [this](GameObject& at) {
        Ref<GameObject> alive(&at);
        at._activeInHierarchy = true;
        // Indices, not iterators: Awake may add components to this object.
        for (size_t i = 0; i < at._components.size(); ++i) {
            Component& component = *at._components[i];
            if (!component._awoken) {
                component._awoken = true;
                CallAwake(component);
                if (!alive || !at._activeInHierarchy) return false;
            }
            if (component.IsEnabledSelf() && !component._destroying) EnableComponent(component);
            if (!alive || !at._activeInHierarchy) return false;
        }
        return true;
    };
    // Parents before children, by an explicit stack: a hierarchy may be far deeper than the
    // call stack. A child's hooks may destroy or deactivate any object above it, which ends
    // the walk of that object's remaining children.
    std::vector<WalkStep> path = TakeWalk();
    if (wake(object)) path.push_back({Ref<GameObject>(&object), ChildrenOf(object)});
    while (!path.empty()) {
        WalkStep& top = path.back();
        if (!top.Object || !top.Object->_activeInHierarchy || top.Next == top.Children.size()) {
            GiveBack(top);
            path.pop_back();
            continue;
        }
        const Ref<GameObject> child = top.Children[top.Next++];
        if (child && child->_activeSelf && !child->_activeInHierarchy && wake(*child))
            path.push_back({child, ChildrenOf(*child)});
    }
    GiveBack(path);
}

void World::Deactivate(GameObject& object) {
    // The object's own components; false when a disable hook destroyed it. Such a hook may
    // destroy components, this object or its parents at once.
    const auto sleep = [this](GameObject& at) {
        Ref<GameObject> alive(&at);
        at._activeInHierarchy = false;
        for (size_t i = 0; alive && i < at._components.size(); ++i) {
            Ref<Component> component(at._components[i].get());
            DisableComponent(*component);
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.Get())) _routines.StopOwnedBy(behaviour);
        }
        return static_cast<bool>(alive);
    };
    // Walked as Activate walks: an object a hook destroyed or woke again keeps its remaining
    // children as they are.
    std::vector<WalkStep> path = TakeWalk();
    if (sleep(object)) path.push_back({Ref<GameObject>(&object), ChildrenOf(object)});
    while (!path.empty()) {
        WalkStep& top = path.back();
        if (!top.Object || top.Object->_activeInHierarchy || top.Next == top.Children.size()) {
            GiveBack(top);
            path.pop_back();
            continue;
        }
        const Ref<GameObject> child = top.Children[top.Next++];
        if (child && child->_activeInHierarchy && sleep(*child)) path.push_back({child, ChildrenOf(*child)});
    }
    GiveBack(path);
}

std::vector<Ref<GameObject>> World::ChildrenOf(const GameObject& object) {
    // Handles: a child's hook may destroy or move its siblings while they are walked.
    std::vector<Ref<GameObject>> children;
    if (!spareChildLists.empty()) {
        children = std::move(spareChildLists.back());
        spareChildLists.pop_back();
    }
    children.reserve(object._transform->_children.size());
    for (Transform* child : object._transform->_children) children.emplace_back(&child->GetGameObject());
    return children;
}

void World::OnEnabledChanged(Component& component) {
    if (!component._gameObject->_activeInHierarchy || component._destroying) return;
    const HookScope hook(*this);
    if (component.IsEnabledSelf()) EnableComponent(component);
    else DisableComponent(component);
}

void World::EnableComponent(Component& component) {
    if (component._enabledState) return;
    component._enabledState = true;
    AddToLists(component);
    if (!component._started) _pendingStart.emplace_back(&component);
    HookFailures::Guard(typeid(component), "OnEnable", [&component] { component.OnEnable(); });
}

void World::DisableComponent(Component& component) {
    if (!component._enabledState) return;
    component._enabledState = false;
    RemoveFromLists(component);
    HookFailures::Guard(typeid(component), "OnDisable", [&component] { component.OnDisable(); });
}

void World::AddToLists(Component& component) {
    for (int list = 0; list < FrameHookCount; ++list) {
        if (!(component._hooks & HookBit(static_cast<FrameHook>(list))) || component._listIndex[list] >= 0) continue;
        component._listIndex[list] = static_cast<int>(_lists[static_cast<size_t>(list)].size());
        _lists[static_cast<size_t>(list)].push_back(&component);
    }
}

void World::RemoveFromLists(Component& component) {
    for (int list = 0; list < FrameHookCount; ++list) {
        int& index = component._listIndex[list];
        if (index < 0) continue;
        _lists[static_cast<size_t>(list)][static_cast<size_t>(index)] = nullptr;
        index = -1;
        _listsDirty = true;
    }
}

void World::CompactLists() {
    if (!_listsDirty || _iterating > 0) return;
    for (int list = 0; list < FrameHookCount; ++list) {
        auto& components = _lists[static_cast<size_t>(list)];
        std::erase(components, nullptr);
        for (size_t i = 0; i < components.size(); ++i) components[i]->_listIndex[list] = static_cast<int>(i);
    }
    _listsDirty = false;
}

// ---------------------------------------------------------------------------------------------
// Scenes

int World::CreateScene(std::string name, int buildIndex, std::string path) {
    const int handle = _nextSceneHandle++;
    _scenes.push_back({handle, std::move(name), buildIndex, std::move(path)});
    return handle;
}

const SceneInfo* World::FindScene(int handle) const {
    for (auto& scene : _scenes)
        if (scene.Handle == handle) return &scene;
    return nullptr;
}

const SceneInfo& World::ActiveScene() const { return *FindScene(_activeScene); }

void World::SetActiveScene(int handle) {
    if (FindScene(handle)) _activeScene = handle;
}

void World::UnloadAllScenes() {
    std::vector<Ref<GameObject>> roots;
    for (auto& object : _objects)
        if (object && object->_scene != 0 && !object->_transform->Parent()) roots.emplace_back(object.get());
    // Held as one destruction: nothing is freed while its hooks run, nor while the hook that
    // asked for the unload (if any) still runs.
    ++_destroyDepth;
    for (auto& root : roots)
        if (GameObject* object = root.Get()) DestroyImmediate(object);
    --_destroyDepth;
    if (_hookDepth > 0 || _destroyDepth > 0) {
        _unloaded.insert(_unloaded.end(), _doomed.begin(), _doomed.end());
        _doomed.clear();
    } else {
        FreeDoomed();
    }
    std::erase_if(_scenes, [](const SceneInfo& scene) { return scene.Handle != 0; });
    _activeScene = 0;
    CompactObjects();
}

// ---------------------------------------------------------------------------------------------
// Application

void World::Quit() {
    if (_quitting) return;
    const HookScope hook(*this);
    _quitting = true;
    ++_iterating;
    for (size_t i = 0; i < _objects.size(); ++i)
        NotifyComponents(_objects[i].get(), [](Component& c) {
            HookFailures::Guard(typeid(c), "OnApplicationQuit", [&c] { c.OnApplicationQuit(); });
        });
    --_iterating;
    std::vector<Ref<GameObject>> roots;
    for (auto& object : _objects)
        if (object && !object->_transform->Parent()) roots.emplace_back(object.get());
    for (auto& root : roots)
        if (GameObject* object = root.Get()) DestroyImmediate(object);
    _routines.StopAll();
    _pendingStart.clear();
    _pendingDestroy.clear();
    _timedDestroy.clear();
    CompactObjects();
}

void World::Pause(bool paused) {
    const HookScope hook(*this);
    ++_iterating;
    for (size_t i = 0; i < _objects.size(); ++i)
        NotifyComponents(_objects[i].get(), [paused](Component& c) {
            HookFailures::Guard(typeid(c), "OnApplicationPause", [&c, paused] { c.OnApplicationPause(paused); });
        });
    --_iterating;
    CompactObjects();
}

void World::Focus(bool focused) {
    const HookScope hook(*this);
    ++_iterating;
    for (size_t i = 0; i < _objects.size(); ++i)
        NotifyComponents(_objects[i].get(), [focused](Component& c) {
            HookFailures::Guard(typeid(c), "OnApplicationFocus", [&c, focused] { c.OnApplicationFocus(focused); });
        });
    --_iterating;
    CompactObjects();
}

template <class Hook>
void World::NotifyComponents(GameObject* object, Hook hook) {
    // A hook may destroy its object or add components: indices and a handle, re-checked.
    if (!object || object->_destroying || !object->_activeInHierarchy) return;
    Ref<GameObject> alive(object);
    for (size_t c = 0; alive && c < object->_components.size(); ++c) {
        Component& component = *object->_components[c];
        if (component._enabledState && !component._destroying) hook(component);
    }
}

}  // namespace engine
