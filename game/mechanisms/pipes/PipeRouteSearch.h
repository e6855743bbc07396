#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

/// A network as the route search sees it, copied on the main thread: piece i's neighbours are
/// the owners of its ends' partners, in end order (-1 for an open end).
struct PipeGraph {
    std::vector<std::vector<int>> Neighbours;
    int Source = -1;

    bool HasConnection(int piece, int other) const;
};

/// One route request, shared by the network's cache and the worker: the network may drop it
/// while the worker still runs.
struct PipeRouteRequest {
    PipeGraph Graph;
    int From = -1;
    /// The pieces from `From` to the source; the worker's until `Done`.
    std::vector<int> Path;
    std::atomic<bool> Done{false};
    std::atomic<bool> Cancelled{false};

    /// The finished route, or nothing while the search runs or once it was cancelled.
    const std::vector<int>* Result() const;
};

/// The depth-first search from a piece to the source and the pruning of its detours.
class PipeRouteSearch {
public:
    /// Runs a search job somewhere; the default starts one detached, low-priority thread per job
    /// that waits `Pause` first. Tests run the jobs where and when they like.
    using Executor = std::function<void(std::function<void()> job)>;
    static constexpr std::chrono::milliseconds Pause{100};

    static void SetExecutor(Executor executor);
    static void ResetExecutor();
    static void Start(const std::shared_ptr<PipeRouteRequest>& request);

    /// Searches, prunes and publishes the result; stops early once cancelled.
    static void Run(PipeRouteRequest& request);
    /// The first path found, `from` first and the source last; false when none exists or the
    /// request was cancelled.
    static bool GetSourceRecursion(const PipeRouteRequest& request, int from, std::vector<char>& blocked,
                                   std::vector<int>& pathLocal);
    /// Drops the pieces between an entry and a later one it touches directly.
    static void Prune(const PipeGraph& graph, std::vector<int>& path);

private:
    static Executor& CurrentExecutor();
};
