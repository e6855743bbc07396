#include "game/mechanisms/pipes/PipeRouteSearch.h"

#include <algorithm>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/ThreadPriority.h"

bool PipeGraph::HasConnection(int piece, int other) const {
    if (piece < 0 || piece >= static_cast<int>(Neighbours.size())) return false;
    const std::vector<int>& around = Neighbours[static_cast<size_t>(piece)];
    return std::find(around.begin(), around.end(), other) != around.end();
}

const std::vector<int>* PipeRouteRequest::Result() const {
    if (!Done.load(std::memory_order_acquire) || Cancelled.load(std::memory_order_relaxed)) return nullptr;
    return &Path;
}

namespace {

constexpr char OnPath = 2;

void RunOnThread(std::function<void()> job) {
    try {
        std::thread([job = std::move(job)] {
            engine::LowerCurrentThreadPriority();
            std::this_thread::sleep_for(PipeRouteSearch::Pause);
            job();
        }).detach();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Pipe route search not started: ") + error.what());
    }
}

}  // namespace

PipeRouteSearch::Executor& PipeRouteSearch::CurrentExecutor() {
    static Executor executor = RunOnThread;
    return executor;
}

void PipeRouteSearch::SetExecutor(Executor executor) { CurrentExecutor() = std::move(executor); }

void PipeRouteSearch::ResetExecutor() { CurrentExecutor() = RunOnThread; }

void PipeRouteSearch::Start(const std::shared_ptr<PipeRouteRequest>& request) {
    CurrentExecutor()([request] { Run(*request); });
}

void PipeRouteSearch::Run(PipeRouteRequest& request) {
    try {
        if (request.Cancelled.load(std::memory_order_acquire)) {
            request.Done.store(true, std::memory_order_release);
            return;
        }
        std::vector<char> blocked(request.Graph.Neighbours.size(), 0);
        std::vector<int> path;
        if (request.From >= 0 && request.From < static_cast<int>(blocked.size()) &&
            GetSourceRecursion(request, request.From, blocked, path))
            Prune(request.Graph, path);
        else path.clear();
        request.Path = std::move(path);
    } catch (...) {
        // A failed search ends silently with what it held.
    }
    request.Done.store(true, std::memory_order_release);
}

bool PipeRouteSearch::GetSourceRecursion(const PipeRouteRequest& request, int from, std::vector<char>& blocked,
                                         std::vector<int>& pathLocal) {
    if (request.Cancelled.load(std::memory_order_relaxed)) return false;
    const PipeGraph& graph = request.Graph;
    pathLocal.push_back(from);
    // Marked while on the path, so that a piece on it is skipped in one lookup; a dead end is
    // marked 1 for good below.
    blocked[static_cast<size_t>(from)] = OnPath;
    for (const int next : graph.Neighbours[static_cast<size_t>(from)]) {
        if (next < 0 || blocked[static_cast<size_t>(next)]) continue;
        if (next == graph.Source) {
            pathLocal.push_back(next);
            return true;
        }
        if (GetSourceRecursion(request, next, blocked, pathLocal)) return true;
        if (request.Cancelled.load(std::memory_order_relaxed)) return false;
    }
    blocked[static_cast<size_t>(from)] = 1;
    pathLocal.pop_back();
    return false;
}

// Where a piece touches one two or more steps before it directly, the whole run between them
// goes, so the route stays a chain of touching pieces. Removing one entry per shortcut while
// the index walks on (the other reading of this step) cuts pieces out of the middle of the
// route and leaves gaps the carry would jump.
//
// Walking down from the route's end, a piece keeps the earliest piece before it that touches it
// (two or more steps back) and drops the run between; the pieces below it are untouched so far,
// so the earliest one is found among the pieces that list it as a neighbour, by their place on
// the route: linear in the route and the network's ends.
void PipeRouteSearch::Prune(const PipeGraph& graph, std::vector<int>& path) {
    const int count = static_cast<int>(path.size());
    if (count < 3) return;
    const size_t pieces = graph.Neighbours.size();
    std::vector<int> place(pieces, -1);
    for (int k = 0; k < count; ++k) {
        const int piece = path[static_cast<size_t>(k)];
        if (piece >= 0 && static_cast<size_t>(piece) < pieces) place[static_cast<size_t>(piece)] = k;
    }
    // For each piece on the route, the earliest route place of a route piece that lists it.
    std::vector<int> earliest(pieces, -1);
    for (int k = 0; k < count; ++k) {
        const int piece = path[static_cast<size_t>(k)];
        if (piece < 0 || static_cast<size_t>(piece) >= pieces) continue;
        for (const int next : graph.Neighbours[static_cast<size_t>(piece)]) {
            if (next < 0 || static_cast<size_t>(next) >= pieces || place[static_cast<size_t>(next)] < 0) continue;
            int& first = earliest[static_cast<size_t>(next)];
            if (first < 0 || k < first) first = k;
        }
    }
    std::vector<int> kept;
    int i = count - 1;
    while (i >= 2) {
        kept.push_back(path[static_cast<size_t>(i)]);
        const int piece = path[static_cast<size_t>(i)];
        const int first = piece >= 0 && static_cast<size_t>(piece) < pieces ? earliest[static_cast<size_t>(piece)] : -1;
        i = first >= 0 && first <= i - 2 ? first : i - 1;
    }
    path.resize(static_cast<size_t>(i) + 1);
    path.insert(path.end(), kept.rbegin(), kept.rend());
}
