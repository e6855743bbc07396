/*
 * Exercises the event bus through small listener components that append their label and the
 * event's value to one shared list, so a single comparison checks who was called, in what order
 * and for which publication. A listener can also run an action inside its handler, which lets the
 * tests throw, publish, subscribe or destroy objects in the middle of a publication. The last test
 * leaves the bus aside and checks the constructors of some event records.
 */
#include "game/core/events/EventManager.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/HookFailures.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/events/ClockEvents.h"
#include "game/level/LevelEvents.h"
#include "game/profile/Level.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/Stage.h"

namespace {

using Calls = std::vector<std::string>;

// The value tells publications apart: label A with value 2 is noted as "A2".
struct Ping {
    int Value = 0;
};

/// A subscriber component that notes each call and may run an action on it.
class Listener : public engine::Behaviour {
public:
    std::string Label;
    Calls* Log = nullptr;
    std::function<void(const Ping&)> Action;

    // The call is noted before the action runs, so a handler that throws still appears in the
    // list.
    void OnPing(const Ping& ping) {
        Log->push_back(Label + std::to_string(ping.Value));
        if (Action) Action(ping);
    }
    // Builds a new handler on each call; the bus treats two of them as equal when they bind the
    // same listener and method, so none has to be kept for unsubscribing.
    EventHandler<Ping> Handler() { return EventHandler<Ping>::Bind<&Listener::OnPing>(this); }
};

class EventManagerTest : public ::testing::Test {
protected:
    Listener& Make(const std::string& label) {
        auto* listener = engine::GameObject::Create(label)->AddComponent<Listener>();
        listener->Label = label;
        listener->Log = &calls;
        return *listener;
    }
    EventManager& Bus() { return *Manager<EventManager>::Instance(); }

    engine::World world;
    Calls calls;
};

TEST_F(EventManagerTest, HandlersRunInSubscriptionOrderAndEqualHandlersRemoveTheEarliest) {
    Listener& a = Make("A");
    Listener& b = Make("B");
    Bus().Subscribe(a.Handler());
    Bus().Subscribe(b.Handler());
    Bus().Subscribe(a.Handler());  // no duplicate check
    Bus().Publish(Ping{1});
    EXPECT_EQ(calls, (Calls{"A1", "B1", "A1"}));

    calls.clear();
    // The list was A, B, A. Dropping the first A leaves B, A, which is why B comes first in the
    // next publication.
    Bus().Unsubscribe(a.Handler());  // built afresh: equal to the first subscription
    Bus().Publish(Ping{2});
    EXPECT_EQ(calls, (Calls{"B2", "A2"}));
}

TEST_F(EventManagerTest, AFailingHandlerIsLoggedOnceAndTheOthersStillRun) {
    Listener& a = Make("A");
    Listener& b = Make("B");
    Listener& c = Make("C");
    b.Action = [](const Ping&) { throw std::runtime_error("boom"); };
    const engine::ExpectHookFailures failing;
    for (Listener* l : {&a, &b, &c}) Bus().Subscribe(l->Handler());

    engine::LogCapture log;
    Bus().Publish(Ping{1});
    EXPECT_EQ(calls, (Calls{"A1", "B1", "C1"}));
    // One error for three handlers: the bus catches the exception around the single call, then
    // goes on to C.
    ASSERT_EQ(log.Count(engine::LogLevel::Error, "[FATAL] Error on publish event, scene "), 1);
    EXPECT_TRUE(log.Contains("scene Untitled + is exit No std::runtime_error: boom"));
}

TEST_F(EventManagerTest, ChangesDuringAPublicationTakeEffectAtTheNextOne) {
    Listener& a = Make("A");
    Listener& b = Make("B");
    Listener& c = Make("C");
    Listener& d = Make("D");
    a.Action = [&](const Ping& ping) {
        // Only the first publication changes the list; without this guard the second would
        // subscribe D again.
        if (ping.Value != 1) return;
        Bus().Unsubscribe(c.Handler());
        Bus().Subscribe(d.Handler());
    };
    for (Listener* l : {&a, &b, &c}) Bus().Subscribe(l->Handler());

    Bus().Publish(Ping{1});
    // C was removed and D added while A ran, yet this walk still calls C and leaves D out.
    EXPECT_EQ(calls, (Calls{"A1", "B1", "C1"}));
    calls.clear();
    Bus().Publish(Ping{2});
    EXPECT_EQ(calls, (Calls{"A2", "B2", "D2"}));
}

TEST_F(EventManagerTest, AHandlerMayPublishTheSameTypeAgain) {
    Listener& a = Make("A");
    Listener& b = Make("B");
    a.Action = [&](const Ping& ping) {
        // The check on 1 ends the recursion, as the nested event carries 2. The nested publication
        // finishes for both handlers before the outer one reaches B, hence A1, A2, B2, B1.
        if (ping.Value == 1) Bus().Publish(Ping{2});
    };
    Bus().Subscribe(a.Handler());
    Bus().Subscribe(b.Handler());
    Bus().Publish(Ping{1});
    EXPECT_EQ(calls, (Calls{"A1", "A2", "B2", "B1"}));
}

TEST_F(EventManagerTest, HandlersOfDestroyedOwnersAreSkippedAndDropped) {
    Listener& a = Make("A");
    Listener& b = Make("B");
    Listener& c = Make("C");
    // A runs before B, so B's owner is already gone when the same walk reaches its handler. The
    // bus has to look at the owner just before each call, not only when the walk starts.
    a.Action = [&](const Ping&) { engine::DestroyImmediate(&b.GetGameObject()); };
    for (Listener* l : {&a, &b, &c}) Bus().Subscribe(l->Handler());

    Bus().Publish(Ping{1});  // B dies during the walk: it is not called
    EXPECT_EQ(calls, (Calls{"A1", "C1"}));
    // This time the owner dies between two publications, and no one unsubscribes it.
    engine::DestroyImmediate(&a.GetGameObject());
    calls.clear();
    Bus().Publish(Ping{2});
    EXPECT_EQ(calls, (Calls{"C2"}));
}

TEST_F(EventManagerTest, EventCountsCountsTypesEverSubscribed) {
    Listener& a = Make("A");
    // A baseline, so the checks that follow measure only what this test adds.
    const int before = Bus().EventCounts();
    Bus().Publish(SecondsTickEvent{});  // publishing never creates a list
    EXPECT_EQ(Bus().EventCounts(), before);
    Bus().Subscribe(a.Handler());
    Bus().Unsubscribe(a.Handler());
    // Unsubscribing empties the list for the type but keeps it, so the type still counts.
    EXPECT_EQ(Bus().EventCounts(), before + 1);

    Bus().Subscribe(a.Handler());
    Bus().UnsubscribeAndClearAllEvents();
    Bus().Publish(Ping{1});
    EXPECT_TRUE(calls.empty());
    // Clearing everything forgets the types too, unlike unsubscribing a last handler.
    EXPECT_EQ(Bus().EventCounts(), 0);
}

TEST_F(EventManagerTest, NullHandlersAreIgnored) {
    Bus().Subscribe(EventHandler<Ping>());
    Bus().Unsubscribe(EventHandler<Ping>());
    // The null handler is turned away before a list is made for its type.
    EXPECT_EQ(Bus().EventCounts(), 0);
}

TEST_F(EventManagerTest, AFailureWhileQuittingNamesNoSceneAndTheExit) {
    Listener& a = Make("A");
    a.Action = [](const Ping&) { throw std::logic_error("late"); };
    const engine::ExpectHookFailures failing;
    // Fetched before quitting and kept by reference, since a lookup from the quit hook would find
    // no manager.
    EventManager& bus = Bus();
    bus.Subscribe(a.Handler());
    engine::LogCapture log;
    // During quitting every manager reads as absent; the bus object is still alive here.
    struct Quitter : engine::Behaviour {
        EventManager* Target = nullptr;
        // Publishes from inside the quit hook, the moment at which the log must read "scene None"
        // and "exit Yes".
        void OnApplicationQuit() override { Target->Publish(Ping{1}); }
    };
    engine::GameObject::Create("quitter")->AddComponent<Quitter>()->Target = &bus;
    world.Quit();
    EXPECT_TRUE(log.Contains("[FATAL] Error on publish event, scene None + is exit Yes std::logic_error: late"));
}

TEST(EventRecords, ConstructorsFillTheFieldsOfTheSameName) {
    engine::World world;
    auto* master = engine::GameObject::Create("master")->AddComponent<LevelMaster>();
    auto* ui = engine::GameObject::Create("ui")->AddComponent<GameSceneUi>();
    auto stage = std::make_shared<Core::Profile::Stage>();
    auto level = std::make_shared<Core::Profile::Level>(std::make_shared<Data::Level>("Level_1_1", LevelType::Usual));
    stage->Levels.push_back(level);
    // Both level records take the same four arguments in the same order, so each field is compared
    // with its own argument to catch a swap.
    const LevelStartEvent start(master, ui, stage, level);
    EXPECT_EQ(start.Master.Get(), master);
    EXPECT_EQ(start.Ui.Get(), ui);
    EXPECT_EQ(start.Stage, stage);
    EXPECT_EQ(start.Level, level);
    const LevelPrepareEvent prepare(master, ui, stage, level);
    EXPECT_EQ(prepare.Master.Get(), master);
    EXPECT_EQ(prepare.Ui.Get(), ui);
    EXPECT_EQ(prepare.Stage, stage);
    EXPECT_EQ(prepare.Level, level);

    // The amounts deliberately do not add up (10 + 25 is not 0): the record stores what it is
    // given and computes nothing.
    const CurrencyChangeEvent change(WalletCurrencyType::Gem, 10, 25, 0);
    EXPECT_EQ(change.Type, WalletCurrencyType::Gem);
    EXPECT_EQ(change.CurrencyWas, 10);
    EXPECT_EQ(change.CurrencyChange, 25);
    EXPECT_EQ(change.CurrencyBecome, 0);
}

}  // namespace
