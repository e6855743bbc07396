/*
 * Checks that a callback list tolerates changes made by its own listeners while it is being
 * invoked, up to the destruction of the object that holds it.
 */
#include "engine/core/CallbackList.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace engine {
namespace {

class Owner : public Behaviour {
public:
    CallbackList<int> Changed;
};

TEST(CallbackList, ListenersMayAddRemoveAndDestroyTheOwnerWhileInvoked) {
    World world;
    auto* owner = GameObject::Create("owner")->AddComponent<Owner>();
    std::vector<std::string> calls;
    int second = 0;
    // Captures `second` by reference, because that id is assigned after this listener is added.
    owner->Changed.AddListener([&](int value) {
        calls.push_back("first " + std::to_string(value));
        owner->Changed.RemoveListener(second);
        owner->Changed.AddListener([&](int) { calls.push_back("added"); });
    });
    second = owner->Changed.AddListener([&](int) { calls.push_back("second"); });
    owner->Changed.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    owner->Changed.Invoke(2);
    EXPECT_EQ(calls.back(), "added");

    owner->Changed.RemoveAllListeners();
    // Ends the owner in the middle of Invoke, so afterwards the test consults `ref` and `calls`
    // and leaves `owner` alone.
    owner->Changed.AddListener([&](int) { DestroyImmediate(&owner->GetGameObject()); });
    owner->Changed.AddListener([&](int) { calls.push_back("after destroy"); });
    Ref<Owner> ref(owner);
    owner->Changed.Invoke(3);
    EXPECT_FALSE(ref);
    EXPECT_NE(calls.back(), "after destroy");
}

}  // namespace
}  // namespace engine
