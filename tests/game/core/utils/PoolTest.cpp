/*
 * Checks an object pool that is filled with copies of an original, hands copies out active and
 * takes them back inactive under its own object. The fixture makes the world, the pool and the
 * original; each test then calls Initialize before taking or returning anything. PoolSize is the
 * main witness, as it counts the entries now held rather than the copies ever made.
 */
#include "game/core/utils/Pool.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/serial/ComponentTypes.h"

namespace {

class Coin : public engine::Behaviour {};
// The comma expression registers the component while statics are initialised, before a test body
// can run, and yields true just to have a value to store.
const bool registered = (engine::ComponentTypes::Register<Coin>("PoolTest.Coin"), true);

class PoolTest : public ::testing::Test {
protected:
    // The world member is already built when this body runs, so the objects created here have a
    // world to live in.
    PoolTest() {
        pool = Pool::CreatePool("coins");
        original = engine::GameObject::Create("coin")->AddComponent<Coin>();
    }
    engine::World world;
    Pool* pool = nullptr;
    Coin* original = nullptr;
};

TEST_F(PoolTest, KeepsOnlyIdleCopiesUnderItsObject) {
    EXPECT_EQ(pool->GetGameObject().Name(), "coins_pool");
    pool->Initialize(10, *original);
    EXPECT_EQ(pool->PoolSize(), 10);
    std::vector<Coin*> taken;
    for (int i = 0; i < 3; ++i) taken.push_back(pool->FromPool<Coin>());
    EXPECT_EQ(pool->PoolSize(), 7);
    for (Coin* coin : taken) {
        ASSERT_NE(coin, nullptr);
        EXPECT_TRUE(coin->GetGameObject().ActiveSelf());
    }
    pool->ToPool(taken[0]);
    pool->ToPool(taken[0]);  // already idle: one entry
    // Ten copies less three taken leaves 7, and the two returns of the same coin add one entry: 8.
    EXPECT_EQ(pool->PoolSize(), 8);
    EXPECT_FALSE(taken[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(taken[0]->GetTransform().Parent(), &pool->GetTransform());
}

TEST_F(PoolTest, SkipsActiveEntriesAndDropsDestroyedOnes) {
    pool->Initialize(0, *original);
    EXPECT_EQ(pool->PoolSize(), 0);
    EXPECT_EQ(pool->FromPool<Coin>(), nullptr);

    pool->Initialize(2, *original);
    Coin* first = pool->FromPool<Coin>();
    pool->ToPool(first);
    first->GetGameObject().SetActive(true);  // active entries stay but are not handed out
    Coin* second = pool->FromPool<Coin>();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(pool->FromPool<Coin>(), nullptr);
    // The entry left is first: it still counts although it is active and was passed over twice.
    EXPECT_EQ(pool->PoolSize(), 1);

    pool->ToPool(second);
    engine::DestroyImmediate(&first->GetGameObject());
    // Two entries are held here, the destroyed first and the idle second. One call returns second
    // and also sheds the dead entry, so the size falls from 2 to 0.
    EXPECT_EQ(pool->FromPoolObject(), &second->GetGameObject());
    EXPECT_EQ(pool->PoolSize(), 0);
}

TEST_F(PoolTest, ClearDestroysOnlyIdleEntriesAndReturnsAreIgnoredWhileQuitting) {
    pool->Initialize(3, *original);
    Coin* out = pool->FromPool<Coin>();
    pool->Clear();
    // Children whose destruction waits for the frame to finish are gone before they are counted
    // below.
    world.RunFrame(0.01f);
    EXPECT_EQ(pool->PoolSize(), 0);
    EXPECT_EQ(pool->GetTransform().ChildCount(), 1);  // the one taken out stays where it was
    ASSERT_NE(engine::Ref<Coin>(out).Get(), nullptr);

    struct Returner : engine::Behaviour {
        Pool* Target = nullptr;
        Coin* Item = nullptr;
        void OnApplicationQuit() override { Target->ToPool(Item); }
    };
    auto* returner = engine::GameObject::Create("returner")->AddComponent<Returner>();
    returner->Target = pool;
    returner->Item = out;
    bool wasActive = false;  // seen after the return was asked for
    struct Probe : engine::Behaviour {
        Coin* Item = nullptr;
        bool* Active = nullptr;
        void OnApplicationQuit() override { *Active = Item->GetGameObject().ActiveSelf(); }
    };
    // Created after the returner because the check relies on the returner's quit hook running
    // first. The flag starts false, so a true value shows both that the probe ran and that the
    // coin was still active.
    auto* probe = engine::GameObject::Create("probe")->AddComponent<Probe>();
    probe->Item = out;
    probe->Active = &wasActive;
    world.Quit();
    EXPECT_TRUE(wasActive);
}

}  // namespace
