/*
 * Checks how an executor passes a call on to its receivers: in which order, with which value, and
 * which entries it leaves out. Build makes the objects from scene text and adds a logging listener
 * to each receiver, so it has to come first in a test. The test then fires a sender or a signal by
 * its id and compares the whole log, which shows order and repeats as well as presence. Execute
 * without a value uses the plain and stored-state lists, Execute with one uses the pass-through
 * list.
 */
#include "game/mechanisms/Executor.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/mechanisms/Executable.h"
#include "game/mechanisms/ExecutableBool.h"

namespace {

using engine::Json;

// Senders and receivers as a level scene wires them. Ids: objects 1.., components 10..
// Receivers: "Plain" (Executable 11), "A" (ExecutableBool 21), "B" (ExecutableBool 31).
// The sender lists entries out of firing order, with missing entries and a missing receiver.
constexpr const char* WiredScene = R"({"objects": [
  {"id": 1, "name": "Plain", "components": [{"type": "Executable", "id": 11}]},
  {"id": 2, "name": "A", "components": [{"type": "ExecutableBool", "id": 21}]},
  {"id": 3, "name": "B", "components": [{"type": "ExecutableBool", "id": 31}]},
  {"id": 4, "name": "Sender", "components": [{"type": "Executor", "id": 41, "fields": {
    "_executableBool": [{"Item": {"$ref": 21}, "State": true}, null, {"Item": null, "State": true},
                        {"Item": {"$ref": 31}, "State": false}, {"Item": {"$ref": 21}, "State": false}],
    "_executable": [null, {"Item": {"$ref": 11}}, {"Item": null}, {"Item": {"$ref": 11}}],
    "_executablePassBool": [{"Item": {"$ref": 31}}, null, {"Item": {"$ref": 21}}]}}]},
  {"id": 5, "name": "Empty", "components": [{"type": "Executor", "id": 51}]}
]})";

class ExecutorTest : public ::testing::Test {
protected:
    // Goes through all built objects and picks the receivers by cast; objects and senders match
    // neither cast and are passed over. A plain receiver logs its object's name, a bool one its
    // name with " on" or " off".
    void Build(const char* text) {
        built = engine::BuildObjects(Json::parse(text), "Test/Wired");
        for (auto& [id, object] : built.ById) {
            if (auto* plain = dynamic_cast<Executable*>(object)) {
                const std::string name = plain->GetGameObject().Name();
                plain->OnExecute.AddListener([this, name] { log.push_back(name); });
            }
            if (auto* signal = dynamic_cast<ExecutableBool*>(object)) {
                const std::string name = signal->GetGameObject().Name();
                signal->OnExecuteBool.AddListener(
                    [this, name](bool state) { log.push_back(name + (state ? " on" : " off")); });
            }
        }
    }
    // An unknown id throws from at(), while an id of another type gives null, so T has to match
    // the type named in the scene text.
    template <class T>
    T* Get(long long id) {
        return dynamic_cast<T*>(built.ById.at(id));
    }

    // Declared first and so destroyed last, after the world and the objects whose listeners write
    // to it.
    std::vector<std::string> log;
    engine::World world;
    engine::BuiltObjects built;
};

// The plain list goes first although the scene names it second, and its receiver fires twice
// because it is listed twice. The stored states follow as 21 true, 31 false, 21 false. Had the
// pass-through list fired too, B and A would appear once more.
TEST_F(ExecutorTest, ExecuteFiresPlainThenStoredStatesInListOrderAndNeverThePassThroughList) {
    Build(WiredScene);
    Get<Executor>(41)->Execute();
    // A is listed on then off: it ends off whoever fired the sender.
    EXPECT_EQ(log, (std::vector<std::string>{"Plain", "Plain", "A on", "B off", "A off"}));
}

// The pass-through list names 31 before 21, so B comes before A for both values, and the missing
// entry between them is skipped.
TEST_F(ExecutorTest, ExecuteWithAValuePassesItOnlyToThePassThroughList) {
    Build(WiredScene);
    Get<Executor>(41)->Execute(true);
    Get<Executor>(41)->Execute(false);
    EXPECT_EQ(log, (std::vector<std::string>{"B on", "A on", "B off", "A off"}));
}

// No Execute runs before the save, so building the scene is enough to clean the lists. An entry
// goes when it is null itself or when its Item is: four plain entries become 2, five stored ones 3
// and three pass-through ones 2.
TEST_F(ExecutorTest, CheckDropsMissingEntriesAndReceiversKeepingTheOrder) {
    Build(WiredScene);
    const Json saved = engine::SaveObjects({&Get<Executor>(41)->GetGameObject()});
    const Json& fields = saved["objects"][0]["components"][1]["fields"];
    EXPECT_EQ(fields["_executable"].size(), 2u);
    ASSERT_EQ(fields["_executableBool"].size(), 3u);
    EXPECT_EQ(fields["_executableBool"][0]["State"], true);
    // The second entry left is B's with false; a wrong order or a lost state would show here.
    EXPECT_EQ(fields["_executableBool"][1]["State"], false);
    EXPECT_EQ(fields["_executablePassBool"].size(), 2u);
}

TEST_F(ExecutorTest, ASenderWithEmptyListsDoesNothing) {
    Build(WiredScene);
    // The capture starts after Build, so it holds just what the two calls write.
    engine::LogCapture capture;
    Get<Executor>(51)->Execute();
    Get<Executor>(51)->Execute(true);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(ExecutorTest, AReceiverDestroyedAfterWiringIsSkippedSilently) {
    Build(WiredScene);
    // By now the lists have been cleaned, so the entries for A remain and the sender has to notice
    // at each call that their receiver is gone. A drops out of both kinds of call, and the others
    // keep their order.
    engine::DestroyImmediate(&Get<ExecutableBool>(21)->GetGameObject());
    engine::LogCapture capture;
    Get<Executor>(41)->Execute();
    Get<Executor>(41)->Execute(true);
    EXPECT_EQ(log, (std::vector<std::string>{"Plain", "Plain", "B off", "B on"}));
    EXPECT_TRUE(capture.Lines().empty());
}

// A control chained to another: "A"'s scene callbacks fire sender 2 with A's value (pass-through)
// and "Plain"'s fire sender 3 without one (its plain and stored-state lists). Scene callbacks
// run before the code listeners of the same signal.
TEST_F(ExecutorTest, SceneBindingsChainSendersThroughOneExecuteOperation) {
    Build(R"({"objects": [
      {"id": 1, "name": "Plain", "components": [{"type": "Executable", "id": 11, "fields": {
        "OnExecute": {"bindings": [{"target": {"$ref": 71}, "operation": "Execute"}]}}}]},
      {"id": 2, "name": "A", "components": [{"type": "ExecutableBool", "id": 21, "fields": {
        "OnExecuteBool": {"bindings": [{"target": {"$ref": 61}, "operation": "Execute"}]}}}]},
      {"id": 3, "name": "B", "components": [{"type": "ExecutableBool", "id": 31}]},
      {"id": 6, "name": "Second", "components": [{"type": "Executor", "id": 61, "fields": {
        "_executableBool": [{"Item": {"$ref": 31}, "State": true}],
        "_executablePassBool": [{"Item": {"$ref": 31}}]}}]},
      {"id": 7, "name": "Third", "components": [{"type": "Executor", "id": 71, "fields": {
        "_executableBool": [{"Item": {"$ref": 31}, "State": true}],
        "_executablePassBool": [{"Item": {"$ref": 31}}]}}]}
    ]})");
    // The false goes from A through sender 61 to B, giving "B off" before A's own listener logs.
    // Without the value, sender 61 would have used its stored true and logged "B on".
    Get<ExecutableBool>(21)->Execute(false);
    // Plain has no value to give, so sender 71 uses its stored true. The binding names the same
    // operation as A's; the kind of signal decides which Execute runs.
    Get<Executable>(11)->Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"B off", "A off", "B on", "Plain"}));
}

// Stands for a component driven by signals. Its log pointer is null until the test sets it, which
// has to happen before a signal fires.
struct Driven : engine::Behaviour {
    std::vector<std::string>* log = nullptr;
    void Switch(bool state) { log->push_back(state ? "driven on" : "driven off"); }
    void Transfer() { log->push_back("driven"); }
};

TEST_F(ExecutorTest, ADrivenComponentHearsItsSignalOnlyWhileItLives) {
    Build(WiredScene);
    engine::GameObject* object = engine::GameObject::Create("Driven");
    auto* driven = object->AddComponent<Driven>();
    driven->log = &log;
    // Subscribed after Build added the logging listeners, so each "driven" line follows the line
    // of the receiver that caused it.
    Get<ExecutableBool>(21)->Subscribe(*driven, &Driven::Switch);
    Get<Executable>(11)->Subscribe(*driven, &Driven::Transfer);
    Get<Executor>(41)->Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"Plain", "driven", "Plain", "driven", "A on", "driven on", "B off",
                                             "A off", "driven off"}));
    // The subscriptions are not taken back by hand: they end with the component. The second run
    // must log what it would without them, and must not call into the destroyed object.
    engine::DestroyImmediate(object);
    log.clear();
    Get<Executor>(41)->Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"Plain", "Plain", "A on", "B off", "A off"}));
}

}  // namespace
