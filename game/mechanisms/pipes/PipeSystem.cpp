/*
 * Keeps the list of a network's pieces and works out which of them the source reaches. Awake lists
 * the container's pieces and gives each a callback into Refresh; AddPipe and RemovePipe change the
 * list and then refresh as well. Refresh drops the route requests, settles the source and lets
 * Fill walk the links. GetPath copies the network into a graph of indices for a search that may
 * run on another thread, and Collect later turns the indices back into pieces. `_list` and
 * `_listed` must change together.
 */
#include "game/mechanisms/pipes/PipeSystem.h"

#include <algorithm>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/mechanisms/input/AttacherV2.h"
#include "game/mechanisms/pipes/IPipeTrain.h"
#include "game/mechanisms/pipes/PipeLink.h"

void PipeSystem::Awake() {
    Pool* pool = Pool::CreatePool("pipe_attacher_pool", GetTransform());
    _attachPool.Reset(pool);
    if (_pipeCatchPrefab.IsSet() && engine::Assets::Exists(_pipeCatchPrefab.Path)) {
        for (int i = 0; i < PoolSize; ++i)
            if (engine::GameObject* copy = engine::Instantiate(_pipeCatchPrefab.Path, &pool->GetTransform()))
                if (AttacherV2* attacher = copy->GetComponent<AttacherV2>()) pool->ToPool(attacher);
    }
    _list.clear();
    _listed.clear();
    _catched.clear();
    if (engine::Transform* container = _container.Get()) {
        int counter = 0;
        for (int i = 0; i < container->ChildCount(); ++i) {
            engine::GameObject& child = container->GetChild(i)->GetGameObject();
            Pipe* pipe = child.GetComponent<Pipe>();
            if (!pipe) continue;
            _list.emplace_back(pipe);
            _listed[pipe].Reset(pipe);
            // Each source replaces the one before it, so of several the last child stays, and
            // Refresh keeps it for as long as it is still a source.
            if (pipe->IsSource()) _source.Reset(pipe);
            pipe->Init(this, [self = engine::Ref<PipeSystem>(this)] {
                if (self) self->Refresh();
            });
            child.SetName(child.Name() + "_" + std::to_string(counter));
            ++counter;
        }
    }
    Refresh();
}

void PipeSystem::OnDestroy() { CancelSearches(); }

void PipeSystem::CancelSearches() {
    // Clearing the cache alone would not stop a worker, which may still be running on the shared
    // request; the flag tells it to give up.
    for (PathCatch& request : _pathCatch)
        if (request.thread) request.thread->Cancelled.store(true, std::memory_order_release);
    _pathCatch.clear();
}

void PipeSystem::Refresh() {
    CancelSearches();
    // A source that has stopped being one is let go, so that the loop below picks another; one
    // that still holds is not exchanged.
    if (_source && !_source->IsSource()) _source.Reset(nullptr);
    _sourceCount = 0;
    if (!_source) {
        // The loop does not stop at the first hit, because it also counts: with sources at places
        // 2 and 5, place 5 becomes `_source` and `_sourceCount` is 2.
        for (const engine::Ref<Pipe>& pipe : _list)
            if (pipe && pipe->IsSource()) {
                _source = pipe;
                ++_sourceCount;
            }
        // `_lastWorkState` still holds the previous refresh's result here, so it may only be
        // updated after these two tests, which look for a change.
        if (_lastWorkState && !_source) _onEndFlow.Invoke();
        if (!_lastWorkState && _source) _onStartFlow.Invoke();
        if (!_source) {
            // Boxes in the pipe drop; worms (trains) already inside keep going. Finished carries are
            // left alone: their attachers may carry something else by now.
            for (const std::shared_ptr<Attach>& record : std::vector<std::shared_ptr<Attach>>(_catched)) {
                // The loop runs over a copy, since Destroy calls end and destroy actions that may
                // change `_catched` meanwhile.
                if (record->IsDestroyed()) continue;
                const engine::GameObject* held = record->HeldObject();
                if (held && held->GetComponent<IPipeTrainPart>()) continue;
                record->DeAttach();
                record->Destroy();
            }
            for (const engine::Ref<Pipe>& pipe : _list)
                if (pipe) pipe->SetConnection(false);
            _lastWorkState = false;
            return;
        }
        _lastWorkState = _sourceCount > 0;
    } else {
        for (const engine::Ref<Pipe>& pipe : _list)
            if (pipe && pipe->IsSource()) ++_sourceCount;
    }
    // Reached pieces are connected first and only the rest are disconnected afterwards, so a piece
    // that stays filled is not switched off in between.
    std::vector<Pipe*> reached;
    reached.reserve(_list.size());
    PipeSet reachedSet(_list.size());
    Fill(_source.Get(), reached, reachedSet);
    for (const engine::Ref<Pipe>& pipe : _list)
        if (Pipe* piece = pipe.Get(); piece && !reachedSet.Contains(piece)) piece->SetConnection(false);
    // A source that is not in `_list` was missed by the count above, yet the fill started from it,
    // so it counts as one.
    if (_sourceCount == 0 && _source) _sourceCount = 1;
    _lastWorkState = _sourceCount > 0;
}

// Pieces already in `l` seed the set, so they are neither walked nor appended again; if `prev` is
// among them, nothing happens.
void PipeSystem::Activate(Pipe* prev, std::vector<Pipe*>& l) {
    PipeSet reached(l.size() + _list.size());
    for (const Pipe* piece : l) reached.Insert(piece);
    Fill(prev, l, reached);
}

// Depth first from `prev`, each piece filled as it is first reached, in the order of its ends;
// walked with a stack of its own, so that a long line of pieces cannot run out of call stack,
// and with a set of the pieces reached, so that the walk is linear in the network. Everything
// is local: a piece's refresh listeners may refresh the network again.
void PipeSystem::Fill(Pipe* prev, std::vector<Pipe*>& l, PipeSet& reached) {
    // Pieces are marked when reached, not when left; otherwise a ring of pieces would be walked
    // without end.
    if (!prev || !reached.Insert(prev)) return;
    l.push_back(prev);
    prev->SetConnection(true);
    // The stack holds a Ref because listeners run by SetConnection may destroy a waiting piece,
    // whose step is then just popped.
    struct Step {
        engine::Ref<Pipe> Piece;
        size_t NextLink;
    };
    std::vector<Step> walk;
    walk.reserve(_list.size() + 1);
    walk.push_back({engine::Ref<Pipe>(prev), 0});
    while (!walk.empty()) {
        Step& at = walk.back();
        const Pipe* piece = at.Piece.Get();
        if (!piece || at.NextLink >= piece->Links().size()) {
            walk.pop_back();
            continue;
        }
        // The index moves on before the partner is examined, so returning to this piece continues
        // with its next end: with ends to A and B, all that lies behind A is walked before B. `at`
        // must not be used after the push below, which may move the vector's storage.
        const PipeLink* link = piece->Links()[at.NextLink++].Get();
        const PipeLink* partner = link ? link->Connected() : nullptr;
        Pipe* next = partner ? partner->Owner() : nullptr;
        if (!next || !reached.Insert(next)) continue;
        l.push_back(next);
        next->SetConnection(true);
        walk.push_back({engine::Ref<Pipe>(next), 0});
    }
}

void PipeSystem::AddPipe(Pipe* p) {
    if (!p) {
        engine::Log::Error("no pipe");
        return;
    }
    // This precedes the duplicate check, so adding a listed piece again still sets its system, but
    // neither lists it twice nor refreshes.
    p->SetSystem(this);
    // A listed piece freed since may have left its address to this one.
    engine::Ref<Pipe>& listed = _listed[p];
    if (listed) return;
    listed.Reset(p);
    _list.emplace_back(p);
    p->SetEvent([self = engine::Ref<PipeSystem>(this)] {
        if (self) self->Refresh();
    });
    Refresh();
}

void PipeSystem::RemovePipe(Pipe* p) {
    const auto listed =
        std::find_if(_list.begin(), _list.end(), [&](const engine::Ref<Pipe>& entry) { return entry.Get() == p; });
    if (listed == _list.end()) return;
    _list.erase(listed);
    _listed.erase(p);
    Refresh();
}

void PipeSystem::SpeedUpAll() {
    for (const std::shared_ptr<Attach>& record : _catched) record->SetSpeed(SpeedUpSpeed);
}

Pipe* PipeSystem::Create(Pipe::PipeType t) {
    const auto index = static_cast<size_t>(t);
    // The kind's number is the index, so the templates must stand in the order of the enum; a kind
    // without a template gives null.
    if (index >= _segmentPrefabs.size() || !_segmentPrefabs[index].IsSet()) return nullptr;
    engine::GameObject* copy = engine::Instantiate(_segmentPrefabs[index].Path, _container.Get());
    return copy ? copy->GetComponent<Pipe>() : nullptr;
}

void PipeSystem::Clear() {
    // The loop relies on the child leaving the container at once, as it ends only when the count
    // falls to 0.
    if (engine::Transform* container = _container.Get())
        while (container->ChildCount() > 0) engine::DestroyImmediate(&container->GetChild(0)->GetGameObject());
    _list.clear();
    _listed.clear();
}

PipeGraph PipeSystem::Snapshot(std::vector<engine::Ref<Pipe>>& pieces) const {
    // This copy fixes the numbering: index i means `pieces[i]`, whatever happens to `_list` while
    // the search runs.
    pieces = _list;
    PipeGraph graph;
    graph.Neighbours.resize(pieces.size());
    // The first place of each live piece, as a search through the list would find it.
    std::unordered_map<const Pipe*, int> places;
    places.reserve(pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i)
        if (const Pipe* pipe = pieces[i].Get()) places.emplace(pipe, static_cast<int>(i));
    auto indexOf = [&](const Pipe* pipe) {
        const auto found = pipe ? places.find(pipe) : places.end();
        return found == places.end() ? -1 : found->second;
    };
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Pipe* pipe = pieces[i].Get();
        // A dead piece keeps its number with no neighbours, since leaving it out would shift the
        // indices after it.
        if (!pipe) continue;
        for (const engine::Ref<PipeLink>& link : pipe->Links()) {
            const PipeLink* partner = link ? link->Connected() : nullptr;
            // Open ends are recorded too, so a position in the row is the number of the end: links
            // to piece 4, nothing and piece 7 give {4, -1, 7}.
            graph.Neighbours[i].push_back(partner ? indexOf(partner->Owner()) : -1);
        }
    }
    graph.Source = indexOf(_source.Get());
    return graph;
}

std::vector<engine::Ref<Pipe>> PipeSystem::GetPath(Pipe* from) {
    PathCatch& request = _pathCatch.emplace_back();
    request.from.Reset(from);
    request.to = _source;
    // The source is its own route and needs no search. Without the null test a null `from` would
    // match a missing source.
    if (from && from == _source.Get()) {
        request.path.emplace_back(from);
        request.collected = true;
        return request.path;
    }
    auto search = std::make_shared<PipeRouteRequest>();
    search->Graph = Snapshot(request.pieces);
    for (size_t i = 0; i < request.pieces.size(); ++i)
        if (from && request.pieces[i].Get() == from) search->From = static_cast<int>(i);
    request.thread = search;
    PipeRouteSearch::Start(search);
    // An executor that runs the job at once has the route ready here; with the default one the
    // path is still empty, and a later GetFinalPath collects it.
    Collect(request);
    return request.path;
}

void PipeSystem::Collect(PathCatch& request) {
    if (request.collected || !request.thread) return;
    const std::vector<int>* found = request.thread->Result();
    // `collected` stays false while there is no result, so the next call asks again.
    if (!found) return;
    request.collected = true;
    for (const int index : *found) request.path.push_back(request.pieces[static_cast<size_t>(index)]);
}
