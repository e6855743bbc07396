/*
 * Drives a chain of three tutorial hints inside a running level and checks when one hint may hand
 * over to the next. The chain comes from a JSON asset mounted for the test, and its links are kept
 * as handles, so a destroyed link can be told from one that is merely hidden. Time advances
 * through RunFor and taps go through the input system. MakeChain has to run first, since Shown
 * indexes the list it fills.
 */
#include "game/level/TutorialScene.h"

#include <gtest/gtest.h>

#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "game/level/LevelEvents.h"
#include "game/level/ToolsSelectTutorial.h"
#include "tests/game/level/LevelTestSupport.h"

namespace {

class TutorialSceneTest : public LevelTest::LevelFixture {
protected:
    TutorialSceneTest() { StartGame(); }

    /// A chain of three links, first to last; each link's shown object is its only child.
    void MakeChain() {
        // The parts refer to each other by id: Hint1's _next is 4, the TutorialScene on Hint2,
        // while its _root is 10, the object Root1. Hint3 has no _next, which ends the chain.
        const char* json = R"({"objects": [
            {"id": 100, "name": "Chain"},
            {"id": 1, "name": "Hint1", "parent": 100, "components": [{"type": "TutorialScene", "id": 2, "fields": {"_root": {"$ref": 10}, "_next": {"$ref": 4}}}]},
            {"id": 3, "name": "Hint2", "parent": 100, "components": [{"type": "TutorialScene", "id": 4, "fields": {"_root": {"$ref": 11}, "_next": {"$ref": 6}}}]},
            {"id": 5, "name": "Hint3", "parent": 100, "components": [{"type": "TutorialScene", "id": 6, "fields": {"_root": {"$ref": 12}}}]},
            {"id": 10, "name": "Root1", "parent": 1}, {"id": 11, "name": "Root2", "parent": 3}, {"id": 12, "name": "Root3", "parent": 5}]})";
        engine::Assets::Mount("Test/HintChain", json);
        engine::GameObject* chain = engine::Instantiate("Test/HintChain");
        ASSERT_NE(chain, nullptr);
        for (const char* name : {"Hint1", "Hint2", "Hint3"})
            links.emplace_back(chain->GetTransform().Find(name)->GetGameObject().GetComponent<TutorialScene>());
    }
    void Tap() {
        engine::InputSystem::Current().Feed(engine::InputEvent::PointerDown({10, 10}));
        RunFrames(1);
        engine::InputSystem::Current().Feed(engine::InputEvent::PointerUp({10, 10}));
        RunFrames(1);
    }
    // The handle of a destroyed link tests false, so such a link counts as not shown and is not
    // dereferenced.
    bool Shown(size_t i) { return links[i] && links[i]->IsShown(); }

    std::vector<engine::Ref<TutorialScene>> links;
};

TEST_F(TutorialSceneTest, AChainShowsOneLinkAtATimeAndATapMovesOnOnlyAfterItsPlayTime) {
    MakeChain();
    RunFor(0.6);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(Shown(2)) << "a disabled link never shows on its own";
    Tap();
    EXPECT_TRUE(Shown(0)) << "a tap before the play time has run out does nothing";
    RunFor(2);
    Tap();
    EXPECT_FALSE(links[0]) << "the first link is gone";
    EXPECT_TRUE(Shown(1));
    Manager<EventManager>::Instance()->Publish(LevelEndEvent{});
    EXPECT_FALSE(Shown(1)) << "the level's end hides the shown link";
    // Longer than the wait after which the first link gave way, so a countdown still running would
    // let this tap remove the second link.
    RunFor(3);
    Tap();
    EXPECT_TRUE(links[1]) << "a hidden link's countdown stands still";
}

}  // namespace
