/*
 * Follows one application run in which the main thread registers itself, another thread posts work
 * to it, and quitting cancels the shared stop token.
 */
#include "game/core/storage/ThreadingUtility.h"

#include <gtest/gtest.h>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/World.h"

namespace {

TEST(ThreadingUtility, KnowsTheMainThreadAndCancelsItsTokenWhenTheApplicationQuits) {
    engine::World world;
    ThreadingUtility::MainThreadInitialize();
    ThreadingUtility::MainThreadInitialize();  // a second call arranges nothing twice
    int watchers = 0;
    world.ForEachObject([&](const engine::GameObject& object) { watchers += object.Name() == "ThreadingUtility"; });
    EXPECT_EQ(watchers, 1);
    ASSERT_TRUE(ThreadingUtility::MainThreadContext().has_value());
    EXPECT_EQ(ThreadingUtility::MainThreadContext()->Thread, std::this_thread::get_id());

    int ran = 0;
    // Joining first guarantees that the post has happened, so a count of 0 means the work is
    // queued for the main thread, not that it is late.
    std::thread([&] { ThreadingUtility::MainThreadContext()->Post([&] { ++ran; }); }).join();
    EXPECT_EQ(ran, 0);
    engine::MainThreadQueue::Drain();
    EXPECT_EQ(ran, 1);

    // Taken before the quit: a token shares its source's stop state, so this copy sees the later
    // request.
    const std::stop_token token = ThreadingUtility::QuitToken();
    EXPECT_FALSE(token.stop_requested());
    world.Quit();
    EXPECT_TRUE(token.stop_requested());
    // The context is static state, so it is cleared for whatever runs next in the process.
    ThreadingUtility::SetMainThreadContext(std::nullopt);
}

}  // namespace
