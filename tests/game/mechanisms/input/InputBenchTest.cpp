// The input bench scene played by its script: the hook is dragged onto the left place, latches
// when let go, and a click on the place frees it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "game/mechanisms/input/AttachPlaceV2.h"
#include "game/mechanisms/input/AttacherV2.h"
#include "tests/support/LevelHarness.h"

namespace {

class InputBenchTest : public engine::LevelHarness {};

TEST_F(InputBenchTest, TheHookLatchesOnThePlaceAndAClickOnThePlaceFreesIt) {
    const auto script = engine::Assets::FilePath("Scenes/Test/InputBench", ".input.jsonl");
    // The path is dereferenced on the next line, so a script that is not found has to end the test
    // here.
    ASSERT_TRUE(script);
    StartScene("InputBench", *script);
    engine::GameObject* hookObject = engine::GameObject::Find("Hook");
    ASSERT_NE(hookObject, nullptr);
    auto* hook = hookObject->GetComponent<AttacherV2>();
    AttachPlaceV2* place = nullptr;
    for (AttachPlaceV2* candidate : engine::FindObjectsOfType<AttachPlaceV2>())
        if (candidate->GetTransform().Position().x < 0) place = candidate;
    ASSERT_TRUE(hook && place);
    std::vector<std::string> events;
    hook->OnAttachEvent.AddListener([&] { events.push_back("hook attach"); });
    hook->OnDeAttachEvent.AddListener([&] { events.push_back("hook deattach"); });
    place->OnAttachEvent.AddListener([&] { events.push_back("place attach"); });
    place->OnDeAttachEvent.AddListener([&] { events.push_back("place deattach"); });
    bool latched = false;

    const long long frames = RunUntil(
        [&] {
            // The hook is also unattached before it latches, so being free counts only once it has
            // been seen on this place.
            latched = latched || hook->AttachPlace() == place;
            return latched && !hook->IsAttached();
        },
        60 * 10);
    ASSERT_GT(frames, 0) << "events: " << events.size();
    // The two sides mirror each other: the place reports first on attaching and last on detaching,
    // with the hook's events in between. Comparing the whole list also rules out repeated events.
    EXPECT_EQ(events, (std::vector<std::string>{"place attach", "hook attach", "hook deattach", "place deattach"}));
    // Detaching must also take the hook off the place's own list.
    EXPECT_TRUE(place->AttachList.empty());
}

}  // namespace
