/*
 * Checks that both registration lists can be run again without replacing an entry, and that
 * interfaces asked for through Provided resolve to the game's own objects. The first test compares
 * the type pointers found before and after a second call; the second starts from a fresh World, so
 * it can ask about existence before anything has created a manager.
 */
#include "game/app/RegisterGameTypes.h"

#include <gtest/gtest.h>

#include "engine/app/RegisterEngineTypes.h"
#include "engine/core/World.h"
#include "engine/serial/ComponentTypes.h"
#include "game/app/scenes/SceneManager.h"
#include "game/core/IAnalyticsEvents.h"
#include "game/core/Provided.h"
#include "game/core/audio/IAudioSettings.h"
#include "game/core/localization/ILanguageAssets.h"
#include "game/core/scenes/ISceneManager.h"
#include "game/core/windows/WindowPreloader.h"
#include "game/services/AnalyticsEvents.h"

namespace {

// The test main has registered both modules already.
TEST(RegisterGameTypes, ASecondCallOfEitherListChangesNothing) {
    const engine::ComponentType* button = engine::ComponentTypes::Find("Button");
    const engine::ComponentType* preloader = engine::ComponentTypes::Find("WindowPreloader");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(preloader, nullptr);
    engine::RegisterEngineTypes();
    RegisterGameTypes();
    EXPECT_EQ(engine::ComponentTypes::Find("Button"), button);
    EXPECT_EQ(engine::ComponentTypes::Find("WindowPreloader"), preloader);
    EXPECT_EQ(engine::ComponentTypes::Find(typeid(WindowPreloader)), preloader);
}

TEST(RegisterGameTypes, WiresTheBaseToTheManagersThatImplementItAndAsksWithoutCreating) {
    engine::World world;
    // These checks must come before the first Instance() call, which creates the manager. The last
    // one shows that asking through the interface did not create a SceneManager behind it.
    EXPECT_FALSE(Provided<ISceneManager>::IsExist());
    EXPECT_FALSE(Provided<IAudioSettings>::IsExist());
    EXPECT_FALSE(Provided<ILanguageAssets>::IsExist());
    EXPECT_FALSE(Manager<SceneManager>::IsExist());

    ISceneManager* scenes = Provided<ISceneManager>::Instance();
    ASSERT_NE(scenes, nullptr);
    EXPECT_EQ(scenes, static_cast<ISceneManager*>(Manager<SceneManager>::Instance()));
    EXPECT_TRUE(Provided<ISceneManager>::IsExist());
    EXPECT_EQ(&scenes->LoadEvent(), &Manager<SceneManager>::Instance()->OnLoadEvent);

    // AnalyticsEvents has its own static Instance(), so Provided must return the address of that
    // same object.
    EXPECT_EQ(Provided<IAnalyticsEvents>::Instance(), &AnalyticsEvents::Instance());
}

}  // namespace
