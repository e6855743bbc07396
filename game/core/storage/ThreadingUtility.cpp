/*
 * Records which thread is the main one and ties a process-wide stop source to the application's
 * quit. MainThreadInitialize stores the calling thread's id and puts a QuitWatch on an object that
 * outlives scene changes. On quit the watcher requests the stop that holders of QuitToken see.
 */
#include "game/core/storage/ThreadingUtility.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/World.h"

namespace {

/// Cancels the quit token when the application quits.
class QuitWatch : public engine::Behaviour {
public:
    // MainThreadInitialize replaces this with a copy of QuitSource; copies of a stop_source share
    // one state, so stopping either stops both.
    std::stop_source Source;
    void OnApplicationQuit() override { Source.request_stop(); }
};

}  // namespace

void ThreadingUtility::SynchronizationContext::Post(std::function<void()> job) const {
    engine::MainThreadQueue::Post(std::move(job));
}

std::optional<ThreadingUtility::SynchronizationContext>& ThreadingUtility::Context() {
    static std::optional<SynchronizationContext> context;
    return context;
}

std::stop_source& ThreadingUtility::QuitSource() {
    static std::stop_source source;
    return source;
}

std::stop_token ThreadingUtility::QuitToken() { return QuitSource().get_token(); }

void ThreadingUtility::MainThreadInitialize() {
    SetMainThreadContext(SynchronizationContext{std::this_thread::get_id()});
    // A repeated call renews the context but keeps the watcher already there.
    if (engine::FindObjectOfType<QuitWatch>(true)) return;
    engine::GameObject* object = engine::GameObject::Create("ThreadingUtility");
    engine::DontDestroyOnLoad(object);
    object->AddComponent<QuitWatch>()->Source = QuitSource();
}
