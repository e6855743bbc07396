/*
 * Checks how an operation is found by name for a component: its own type is asked first, then
 * other registered types it also is. The operations each write their word to `last`, and Call
 * returns it, so the word reveals which registration answered.
 */
#include "engine/core/Operations.h"

#include <gtest/gtest.h>
#include <string>
#include <typeindex>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace engine {
namespace {

class Base : public Behaviour {};
class Derived : public Base {};
class Other : public Behaviour {};

// Registered along with a type to tell whether a component also counts as T; derived types pass.
template <class T>
bool Is(const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
}

std::string last;
// Copies the word into the closure, which outlives this call.
Operation Says(std::string word) {
    return [word](Component&, const OperationArgument&) { last = word; };
}

std::string Call(Component& component, std::string_view name) {
    // Cleared so that an earlier answer cannot pass for this one.
    last.clear();
    const Operation* operation = Operations::Find(component, name);
    if (!operation) return "none";
    (*operation)(component, {});
    return last;
}

TEST(Operations, TheOwnTypeAnswersFirstThenATypeItAlsoIsAndAGivenNameKeepsItsFirstOperation) {
    Operations::Add(typeid(Base), &Is<Base>, "OperationsTest.Ping", Says("base ping"));
    Operations::Add(typeid(Base), &Is<Base>, "OperationsTest.Pong", Says("base pong"));
    Operations::Add(typeid(Derived), &Is<Derived>, "OperationsTest.Ping", Says("derived ping"));
    // A repeated type and name must not replace the first registration.
    Operations::Add(typeid(Derived), &Is<Derived>, "OperationsTest.Ping", Says("derived ping again"));

    World world;
    auto* object = GameObject::Create("holder");
    Derived& derived = *object->AddComponent<Derived>();
    Base& base = *object->AddComponent<Base>();
    Other& other = *object->AddComponent<Other>();

    EXPECT_EQ(Call(derived, "OperationsTest.Ping"), "derived ping");
    EXPECT_EQ(Call(derived, "OperationsTest.Pong"), "base pong");
    EXPECT_EQ(Call(base, "OperationsTest.Ping"), "base ping");
    EXPECT_EQ(Call(other, "OperationsTest.Ping"), "none");
    EXPECT_EQ(Call(derived, "OperationsTest.Missing"), "none");
}

}  // namespace
}  // namespace engine
