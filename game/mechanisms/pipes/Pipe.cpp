/*
 * Keeps a pipe piece's fill and connection state and finds the roads through it. SetConnection
 * stores the network's fill and recomputes this piece alone, while Refresh and SetEnableSource run
 * the network's callback first; all of them end by raising OnRefreshEvent. For a route, both
 * lookups take the end nearest a position and match it against the roads, giving a road's own list
 * when it runs forward and a reversed copy when it runs backward.
 */
#include "game/mechanisms/pipes/Pipe.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/core/Provided.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/scenes/ISceneManager.h"
#include "game/mechanisms/pipes/PipeLink.h"
#include "game/mechanisms/pipes/PipeSystem.h"

namespace {

// Copies the references rather than the positions, so the road's own list keeps its order and the
// copy still follows moving points.
SharedPipePoints Reversed(const PipePoints& points) {
    return std::make_shared<const PipePoints>(points.rbegin(), points.rend());
}

}  // namespace

void Pipe::Awake() {
    if (ExecutableBool* signal = _executable.Get()) signal->Subscribe(*this, &Pipe::SetEnableSource);
}

void Pipe::Init(PipeSystem* sys, std::function<void()> onRefresh) {
    SetSystem(sys);
    _onRefresh = std::move(onRefresh);
}

void Pipe::SetSystem(PipeSystem* sys) { _system.Reset(sys); }

void Pipe::InvokeRefresh() const {
    if (_onRefresh) _onRefresh();
}

void Pipe::SetEnableSource(bool s) {
    _isSource = s;
    _isFill = s;
    // Both flags are set before the callback, so whatever it recomputes sees the new state.
    InvokeRefresh();
    RefreshInner();
}

void Pipe::Refresh() {
    InvokeRefresh();
    RefreshInner();
}

void Pipe::RefreshInner() {
    // One live end with a partner is enough; empty references count as unconnected.
    _isConnected = std::any_of(_links.begin(), _links.end(),
                               [](const engine::Ref<PipeLink>& link) { return link && link->Connected(); });
    OnRefreshEvent.Invoke();
}

void Pipe::SetConnection(bool connection) {
    // The network's callback is not run here, since the fill comes from the network and would only
    // start another recompute. A source still reports itself filled after false, because IsFill
    // also tests _isSource.
    _isFill = connection;
    RefreshInner();
}

bool Pipe::HasConnection(const Pipe* pipeSegment) const {
    return std::any_of(_links.begin(), _links.end(), [&](const engine::Ref<PipeLink>& link) {
        const PipeLink* partner = link ? link->Connected() : nullptr;
        return partner && partner->Owner() == pipeSegment;
    });
}

PipeLink* Pipe::NearestLink(engine::Vector3 pos) const {
    PipeLink* nearest = nullptr;
    float best = 0;
    for (const engine::Ref<PipeLink>& link : _links) {
        PipeLink* end = link.Get();
        if (!end) continue;
        const float distance = engine::Vector3::Distance(end->GetTransform().Position(), pos);
        // The null test accepts the first live end at whatever distance, so the starting value of
        // best is never compared.
        if (!nearest || distance < best) {
            nearest = end;
            best = distance;
        }
    }
    return nearest;
}

SharedPipePoints Pipe::GetPath(engine::Vector3 pos, const Pipe* seg) const {
    const PipeLink* entry = NearestLink(pos);
    const PipeLink* exit = nullptr;
    // The exit is the first end whose partner belongs to the next piece; it stays null when the
    // two pieces do not touch.
    for (const engine::Ref<PipeLink>& link : _links) {
        const PipeLink* partner = link ? link->Connected() : nullptr;
        if (partner && seg && partner->Owner() == seg) {
            exit = link.Get();
            break;
        }
    }
    for (const Road& road : _roads) {
        if (road.From.Get() == entry && road.To.Get() == exit) return road.Points;
        // One stored road serves both directions: points a, b, c come back as c, b, a when entered
        // from its To end.
        if (road.To.Get() == entry && road.From.Get() == exit) return Reversed(*road.Points);
    }
    if (seg != this) return std::make_shared<const PipePoints>();
    // A route that begins in the source piece itself: any road out of the entry end.
    for (const Road& road : _roads)
        if (road.From.Get() == entry) return road.Points;
    for (const Road& road : _roads)
        if (road.To.Get() == entry) return Reversed(*road.Points);
    return nullptr;
}

SharedPipePoints Pipe::GetRoadCloses(engine::Vector3 transformPosition) const {
    try {
        const PipeLink* entry = NearestLink(transformPosition);
        if (!entry) return std::make_shared<const PipePoints>();
        // Forward roads are all tried before a reversed one: entering at B with roads A to B and B
        // to C gives the second road, not the first one backward.
        for (const Road& road : _roads)
            if (road.From.Get() == entry) return road.Points;
        for (const Road& road : _roads)
            if (road.To.Get() == entry) return Reversed(*road.Points);
        // The throw goes to the handler below, which logs it with the scene and piece names and
        // returns an empty list.
        if (!entry->Point()) throw std::runtime_error("the end " + entry->GetGameObject().Name() + " has no point");
        return std::make_shared<const PipePoints>(PipePoints{engine::Ref<engine::Transform>(entry->Point())});
    } catch (const std::exception& error) {
        ISceneManager* scenes = Provided<ISceneManager>::Instance();
        engine::Log::Error("Error on get road " + (scenes ? scenes->CurrentSceneName() : std::string()) + ":" +
                           GetGameObject().Name() + ":" + error.what());
        return std::make_shared<const PipePoints>();
    }
}

void Pipe::SetRoads(PipeLink* upperLink, PipeLink* lowerLink, PipePoints points) {
    // Each call adds a road with a point list of its own. Callers share ownership of the lists
    // they were given, so those outlive a ClearRoad.
    Road& road = _roads.emplace_back();
    road.From.Reset(upperLink);
    road.To.Reset(lowerLink);
    *road.Points = std::move(points);
}

void Pipe::Catch(AttachPlaceV2* pl) {
    // A piece without a network ignores the catch.
    if (PipeSystem* system = _system.Get()) system->Catch(this, pl);
}

void Pipe::OnMoveSound() {
    if (AudioManager* audio = Manager<AudioManager>::Instance())
        audio->PlayOneShotRandom({"rotationShelf_1", "rotationShelf_2"});
}
