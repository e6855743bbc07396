#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <thread>

/// The main thread's synchronisation context and a token cancelled when the application quits,
/// for work that leaves the main thread. Nothing of the game reads them yet.
class ThreadingUtility {
public:
    /// Where work meant for the main thread is handed over.
    struct SynchronizationContext {
        std::thread::id Thread;
        /// Runs `job` on the main thread at its next drain of posted work; safe from any thread.
        void Post(std::function<void()> job) const;
    };

    /// On the main thread: records it as MainThreadContext and has QuitToken cancelled when the
    /// application quits.
    static void MainThreadInitialize();
    /// Cancelled once the application quits; its source is made when the class is first used.
    static std::stop_token QuitToken();
    static const std::optional<SynchronizationContext>& MainThreadContext() { return Context(); }
    static void SetMainThreadContext(std::optional<SynchronizationContext> context) { Context() = context; }

private:
    static std::optional<SynchronizationContext>& Context();
    static std::stop_source& QuitSource();
};
