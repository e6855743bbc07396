/*
 * Checks a process-wide job queue that several threads post to and one thread drains. The tests
 * cover order, jobs posted by jobs, throwing jobs, clearing and posts made during exit. Because
 * the queue is shared, the fixture empties it before and after each test.
 */
#include "engine/core/MainThreadQueue.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

class MainThreadQueueTest : public ::testing::Test {
protected:
    void SetUp() override { MainThreadQueue::Clear(); }
    void TearDown() override { MainThreadQueue::Clear(); }
};

TEST_F(MainThreadQueueTest, RunsJobsFromSeveralThreadsOnTheDrainingThreadInPostOrder) {
    constexpr int threads = 4;
    constexpr int jobsPerThread = 2000;
    const std::thread::id mainThread = std::this_thread::get_id();
    // One list per poster. Jobs append to them on the draining thread, so the lists need no lock;
    // the atomic counter would reveal a job run elsewhere.
    std::vector<std::vector<int>> seen(threads);
    std::atomic<int> offMainThread{0};

    std::vector<std::thread> posters;
    for (int t = 0; t < threads; ++t)
        posters.emplace_back([&, t] {
            // The job copies `t` and `i`, since it may run after this loop has moved on or its
            // thread has ended.
            for (int i = 0; i < jobsPerThread; ++i)
                MainThreadQueue::Post([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) ++offMainThread;
                    seen[t].push_back(i);
                });
        });
    // Drain while the posters are still busy, as a frame would.
    std::size_t ran = 0;
    while (ran < threads * jobsPerThread) ran += MainThreadQueue::Drain();
    // All 8000 jobs have been posted and run by now, so the joins wait just for threads about to
    // return.
    for (auto& poster : posters) poster.join();

    EXPECT_EQ(ran, std::size_t(threads * jobsPerThread));
    EXPECT_EQ(offMainThread, 0);
    for (int t = 0; t < threads; ++t) {
        ASSERT_EQ(seen[t].size(), std::size_t(jobsPerThread));
        // Order is checked within each poster; how the threads interleave is left open.
        for (int i = 0; i < jobsPerThread; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
}

TEST_F(MainThreadQueueTest, JobsPostedDuringADrainRunAtTheNext) {
    std::vector<std::string> order;
    MainThreadQueue::Post([&] {
        order.push_back("first");
        MainThreadQueue::Post([&] { order.push_back("posted while draining"); });
        EXPECT_EQ(MainThreadQueue::Drain(), 0u);  // nested drains do nothing
    });
    MainThreadQueue::Post([&] { order.push_back("second"); });

    // Two and not three: the job posted meanwhile waits for the next drain, so a job that posts
    // itself again cannot keep one drain going forever.
    EXPECT_EQ(MainThreadQueue::Drain(), 2u);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(MainThreadQueue::Drain(), 1u);
    EXPECT_EQ(order.back(), "posted while draining");
    EXPECT_EQ(MainThreadQueue::Drain(), 0u);
}

TEST_F(MainThreadQueueTest, AThrowingJobIsLoggedAndTheRestStillRun) {
    LogCapture capture;
    int ran = 0;
    MainThreadQueue::Post([] { throw std::runtime_error("service reply malformed"); });
    // An int is no std::exception and carries no message, so it is logged as unknown.
    MainThreadQueue::Post([] { throw 42; });
    MainThreadQueue::Post([&] { ++ran; });

    // Jobs that threw still count as run.
    EXPECT_EQ(MainThreadQueue::Drain(), 3u);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(capture.Count(LogLevel::Error, "service reply malformed"), 1);
    EXPECT_EQ(capture.Count(LogLevel::Error, "unknown exception"), 1);
}

TEST_F(MainThreadQueueTest, ClearDropsPendingJobs) {
    bool ran = false;
    MainThreadQueue::Post([&] { ran = true; });
    MainThreadQueue::Clear();
    EXPECT_EQ(MainThreadQueue::Drain(), 0u);
    EXPECT_FALSE(ran);
}

// A worker that outlives main (a service's check at the end of a short run) may post and log
// while the exit handlers run; both must still take it.
TEST(MainThreadQueueExitTest, TakesAPostWhileTheProcessExits) {
    // The block ends its process, so it runs in a child process that must exit with code 0. Exit
    // handlers and static destructors run in reverse order, which puts the handler registered
    // first after the teardown of statics made later.
    EXPECT_EXIT(
        {
            std::atexit([] {
                MainThreadQueue::Post([] {});
                Log::Info("posted at exit");
            });
            // Made after the handler was registered, so a static queue would be torn down first.
            MainThreadQueue::Post([] {});
            Log::Info("posted before exit");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine
