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
    for (const int next : graph.Neighbours[static_cast<size_t>(from)]) {
        if (next < 0 || blocked[static_cast<size_t>(next)]) continue;
        if (std::find(pathLocal.begin(), pathLocal.end(), next) != pathLocal.end()) continue;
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
void PipeRouteSearch::Prune(const PipeGraph& graph, std::vector<int>& path) {
    int i = static_cast<int>(path.size()) - 1;
    while (i >= 2) {
        int at = i;
        for (int j = i - 2; j >= 0; --j) {
            if (!graph.HasConnection(path[static_cast<size_t>(j)], path[static_cast<size_t>(at)])) continue;
            path.erase(path.begin() + j + 1, path.begin() + at);
            at = j + 1;
        }
        i = at - 1;
    }
}
