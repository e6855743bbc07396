/*
 * Tests the registry through which an owner subscribes to the shared event bus, mostly by
 * publishing a numbered event and comparing the list of calls. A registry remembers its handlers,
 * can drop them together, and retires once its owner is destroyed or Destroy is called. Several
 * tests release a registry from its owner or end the world to see what happens when the lifetimes
 * of owner, registry and bus no longer match.
 */
#include "game/core/events/EventsSubscriber.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using Calls = std::vector<std::string>;

struct Ping {
    int Value = 0;
};

/// A component that keeps its subscriptions in a registry of its own.
class Owner : public engine::Behaviour {
public:
    std::string Label;
    Calls* Log = nullptr;
    // The owner holds its registry, so both go together unless a test calls release().
    std::unique_ptr<EventsSubscriber<Owner>> Events = std::make_unique<EventsSubscriber<Owner>>(this);

    void OnPing(const Ping& ping) { Log->push_back(Label + std::to_string(ping.Value)); }
    EventHandler<Ping> Handler() { return EventHandler<Ping>::Bind<&Owner::OnPing>(this); }
};

class EventsSubscriberTest : public ::testing::Test {
protected:
    Owner& Make(const std::string& label) {
        auto* owner = engine::GameObject::Create(label)->AddComponent<Owner>();
        owner->Label = label;
        owner->Log = &calls;
        return *owner;
    }
    // Goes straight to the bus, so it works whatever state a registry is in.
    void Publish(int value) { Manager<EventManager>::Instance()->Publish(Ping{value}); }

    engine::World world;
    Calls calls;
};

TEST_F(EventsSubscriberTest, RecordsAHandlerOnceAndOwnersRunInTheOrderTheySubscribed) {
    Owner& a = Make("A");
    Owner& b = Make("B");
    a.Events->Subscribe(a.Handler());
    b.Events->Subscribe(b.Handler());
    // The registry ignores an equal handler, so A is called once per event; the bus itself would
    // have added it twice.
    a.Events->Subscribe(a.Handler());
    EXPECT_EQ(a.Events->Count(), 1);
    Publish(1);
    EXPECT_EQ(calls, (Calls{"A1", "B1"}));

    a.Events->UnSubscribe(a.Handler());
    a.Events->UnSubscribe(a.Handler());  // no longer recorded: nothing happens
    Publish(2);
    // The list was not cleared, so only B2 is new.
    EXPECT_EQ(calls, (Calls{"A1", "B1", "B2"}));
}

TEST_F(EventsSubscriberTest, AnOwnerDestroyedWithoutDestroyIsNoticedOnceAndLeavesTheBus) {
    Owner& a = Make("A");
    Owner& b = Make("B");
    a.Events->Subscribe(a.Handler());
    b.Events->Subscribe(b.Handler());
    EventsSubscriber<Owner>* registry = b.Events.release();  // outlives its owner, as a leak would
    // Destroy only marks the object, and it stays valid until the frame ends; that is why it can
    // still be deactivated on the next line.
    engine::Destroy(&b.GetGameObject());
    b.GetGameObject().SetActive(false);
    world.RunFrame(0.01f);  // frees B at the end of the frame

    engine::LogCapture log;
    // The first publication finds the owner gone, logs it and empties the registry; the second
    // finds nothing left to report, so the message count stays at 1.
    Publish(1);
    Publish(2);
    EXPECT_EQ(calls, (Calls{"A1", "A2"}));
    EXPECT_EQ(log.Count("Already destroyed object, clear events"), 1);
    EXPECT_EQ(registry->Count(), 0);
    // The target is the living A, so the refusal comes from the retired registry and not from a
    // dead handler.
    registry->Subscribe(EventHandler<Ping>::Bind<&Owner::OnPing>(&a));  // retired: records nothing
    EXPECT_EQ(registry->Count(), 0);
    // After release() the test owns the registry and has to free it.
    delete registry;
}

TEST_F(EventsSubscriberTest, AFreedRegistryIsSkippedByTheBus) {
    Owner& a = Make("A");
    Owner& b = Make("B");
    a.Events->Subscribe(a.Handler());
    b.Events->Subscribe(b.Handler());
    engine::DestroyImmediate(&b.GetGameObject());  // the registry goes with its owner
    Publish(1);
    EXPECT_EQ(calls, (Calls{"A1"}));
}

TEST_F(EventsSubscriberTest, DestroyRetiresForGoodWhileUnSubscribeAllKeepsTheRegistryUsable) {
    Owner& a = Make("A");
    a.Events->Subscribe(a.Handler());
    // Drops the records without retiring the registry, so event 1 reaches no one and the later
    // Subscribe works again.
    a.Events->UnSubscribeAll();
    Publish(1);
    a.Events->Subscribe(a.Handler());
    Publish(2);
    EXPECT_EQ(calls, (Calls{"A2"}));

    a.Events->Destroy();
    // A second Destroy must be harmless.
    a.Events->Destroy();
    a.Events->Subscribe(a.Handler());
    // A retired registry publishes nothing even though its owner is alive; otherwise A's handler
    // would still be silent here, but event 4 confirms the bus holds nothing of A.
    a.Events->Publish(Ping{3});
    Publish(4);
    EXPECT_EQ(calls, (Calls{"A2"}));
    EXPECT_EQ(a.Events->Count(), 0);
}

TEST_F(EventsSubscriberTest, PublishesOnlyWhileItsOwnerLives) {
    Owner& a = Make("A");
    Owner& b = Make("B");
    a.Events->Subscribe(a.Handler());
    // A registry publishes to the whole bus, so B's event reaches A's handler.
    b.Events->Publish(Ping{1});
    EventsSubscriber<Owner>* registry = b.Events.release();
    engine::DestroyImmediate(&b.GetGameObject());
    // A is still subscribed and would note "A2" if this got through.
    registry->Publish(Ping{2});
    EXPECT_EQ(calls, (Calls{"A1"}));
    delete registry;
}

TEST_F(EventsSubscriberTest, APlainOwnerNeverRetiresByItself) {
    // Not an engine object, so there is no destroyed state for the registry to notice.
    struct Plain {
        Calls* Log;
        void OnPing(const Ping& ping) { Log->push_back("plain" + std::to_string(ping.Value)); }
    };
    auto plain = std::make_shared<Plain>(Plain{&calls});
    EventsSubscriber<Plain> registry(plain.get());
    // The handler is bound to the shared pointer, while the registry was given only the raw one.
    registry.Subscribe(EventHandler<Ping>::Bind<&Plain::OnPing>(plain));
    EXPECT_TRUE(registry.Check());
    Publish(1);
    EXPECT_EQ(calls, (Calls{"plain1"}));
}

TEST_F(EventsSubscriberTest, WhileQuittingDestroyOnlyClearsItsOwnRecords) {
    Owner& a = Make("A");
    Owner& b = Make("B");
    a.Events->Subscribe(a.Handler());
    b.Events->Subscribe(b.Handler());
    // A plain handler on the bus itself shows whether the bus still holds its lists.
    struct Direct {
        Calls* Log;
        void OnPing(const Ping& ping) { Log->push_back("direct" + std::to_string(ping.Value)); }
    };
    auto direct = std::make_shared<Direct>(Direct{&calls});
    EventManager* bus = Manager<EventManager>::Instance();
    bus->Subscribe(EventHandler<Ping>::Bind<&Direct::OnPing>(direct));
    // Starting at -1, a value neither check expects, shows whether the quit hook ran at all.
    int countAfter = -1, otherCountAfter = -1;
    struct Quitter : engine::Behaviour {
        Owner* Target = nullptr;
        Owner* Other = nullptr;
        EventManager* Bus = nullptr;
        int* CountAfter = nullptr;
        int* OtherCountAfter = nullptr;
        void OnApplicationQuit() override {
            // Destroying A's registry now must clear its own records and leave both B's registry
            // and the bus lists alone.
            Target->Events->Destroy();
            *CountAfter = Target->Events->Count();
            *OtherCountAfter = Other->Events->Count();
            Bus->Publish(Ping{1});  // the bus reads as gone, but its lists are as they were
        }
    };
    auto* quitter = engine::GameObject::Create("quitter")->AddComponent<Quitter>();
    quitter->Target = &a;
    quitter->Other = &b;
    quitter->Bus = bus;
    quitter->CountAfter = &countAfter;
    quitter->OtherCountAfter = &otherCountAfter;
    engine::LogCapture log;
    world.Quit();
    EXPECT_EQ(countAfter, 0);
    EXPECT_EQ(otherCountAfter, 1);         // another registry keeps its records
    EXPECT_EQ(calls, (Calls{"direct1"}));  // registries call nothing while quitting
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(EventsSubscriberTest, AHandlerOfAnotherObjectStopsWhenThatObjectIsDestroyed) {
    Owner& a = Make("A");
    Owner& b = Make("B");
    // The registry belongs to A but the handler's target is B. When B dies, A's registry is not
    // retired; the handler stops because its own target is gone.
    a.Events->Subscribe(b.Handler());
    Publish(1);
    engine::DestroyImmediate(&b.GetGameObject());
    Publish(2);
    EXPECT_EQ(calls, (Calls{"B1"}));
}

}  // namespace
