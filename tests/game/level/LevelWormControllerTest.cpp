// The profile worms a level's worms receive: righteousness, colour, wanted posters and skins by
// what the stage's freed worms already carry. Draws are random, so every rule is checked over
// many seeds.

#include "game/level/LevelWormController.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/actors/worm/GameSceneWorm.h"
#include "game/app/GameApp.h"
#include "game/profile/Level.h"
#include "game/profile/Stage.h"
#include "game/profile/Worm.h"
#include "game/profile/data/Level.h"
#include "game/profile/data/ProviderManager.h"
#include "tests/support/GameEnvironment.h"

namespace {

using Core::Profile::Stage;

// Checks which profile worms a level set-up gives to its scene worms. The fixture puts three scene
// worms and one controller in a bare world, and each test builds a stage whose freed worms pose
// one case. ForSeeds then repeats the set-up for seeds 1 to 40 and passes each bound worm to the
// test's lambda, 120 calls in all. Rules about a single worm are asserted inside the lambda; rules
// about the spread of draws are gathered in captured sets or read from the worms after the last
// seed.
class LevelWormControllerTest : public ::testing::Test {
protected:
    LevelWormControllerTest() {
        SetUpGameWorld(world);
        // The result is dropped because the call is made for its effect: the provider has to exist
        // before the controller sets worms up.
        Manager<ProviderManager>::Instance();
        for (int i = 0; i < 3; ++i) worms.push_back(engine::GameObject::Create("Worm")->AddComponent<GameSceneWorm>());
        controller = engine::GameObject::Create("Controller")->AddComponent<LevelWormController>();
        // Comes after the worms are created, since it is handed no list of them.
        controller->CollectWorms();
    }

    /// Two usual levels and the bonus level; `freed` are the stage's worms awaiting judgement.
    std::shared_ptr<Stage> MakeStage(std::vector<std::shared_ptr<Core::Profile::Worm>> freed = {}) {
        auto stage = std::make_shared<Stage>();
        // The first element spells out std::pair so that the loop can deduce the type of the bare
        // braces after it. Order matters: index 1 is the last usual level even though the bonus
        // level follows it at index 2.
        for (auto [scene, type] : {std::pair{"Level_1_1", LevelType::Usual},
                                   {"Level_1_2", LevelType::Usual},
                                   {"Level_1_Bonus", LevelType::Bonus}})
            stage->Levels.push_back(std::make_shared<Core::Profile::Level>(std::make_shared<Data::Level>(scene, type)));
        stage->Worms = std::move(freed);
        return stage;
    }
    static std::shared_ptr<Core::Profile::Worm> Freed(bool righteous, std::string wanted, std::string skin = {}) {
        auto worm = std::make_shared<Core::Profile::Worm>(righteous);
        worm->SetWanted(std::move(wanted));
        worm->SetSkin(std::move(skin));
        return worm;
    }
    /// Runs the set-up once per seed and hands every bound profile worm to `check`.
    template <class F>
    void ForSeeds(const std::shared_ptr<Stage>& stage, size_t level, F check) {
        // Nothing is reset between seeds except the generator, so one stage object serves all 40
        // runs.
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            engine::Random::Seed(seed);
            controller->SetupWorms(stage, stage ? stage->Levels[level] : nullptr);
            for (GameSceneWorm* worm : worms) {
                // A fatal assertion returns from the enclosing function, which therefore has to
                // return void.
                ASSERT_NE(worm->Worm(), nullptr);
                check(*worm->Worm(), *worm);
            }
        }
    }

    engine::GameEnvironment environment;
    engine::World world;
    // Plain pointers to components of objects in the world; the fixture never deletes them.
    std::vector<GameSceneWorm*> worms;
    LevelWormController* controller = nullptr;
};

// The shipped posters: "wanted_1" and the silhouette "wanted_2".
bool IsShippedPoster(const std::string& id) { return id == "wanted_1" || id == "wanted_2"; }

TEST_F(LevelWormControllerTest, WithoutAStageEveryWormIsUnrighteousAndPlain) {
    ForSeeds(nullptr, 0, [](const Core::Profile::Worm& worm, const GameSceneWorm&) {
        EXPECT_FALSE(worm.IsRighteous);
        EXPECT_TRUE(worm.WantedId.empty() && worm.SkinId.empty());
    });
}

TEST_F(LevelWormControllerTest, TheFirstLevelBeforeTheJudgementTutorialGivesNoPostersOrSkinsButAnyColour) {
    std::set<WormColorType> colours;
    std::set<bool> righteous;
    ForSeeds(MakeStage(), 0, [&](const Core::Profile::Worm& worm, const GameSceneWorm& scene) {
        EXPECT_TRUE(worm.WantedId.empty() && worm.SkinId.empty());
        EXPECT_EQ(scene.Color(), worm.Color);  // the scene worm is drawn in its profile worm's colour
        colours.insert(worm.Color);
        righteous.insert(worm.IsRighteous);
    });
    // Exact count, so a colour added to the draw would need this number changed.
    EXPECT_EQ(colours.size(), 4u);
    EXPECT_EQ(righteous.size(), 2u);
}

TEST_F(LevelWormControllerTest, OnTheLastUsualLevelEveryWormGetsAPosterAndTheOneSkinGoesOnce) {
    ForSeeds(MakeStage(), 1, [](const Core::Profile::Worm& worm, const GameSceneWorm&) {
        EXPECT_TRUE(IsShippedPoster(worm.WantedId));
    });
    // The worms still hold what seed 40 gave them, so this counts the skin within a single set-up.
    int skinned = 0;
    for (GameSceneWorm* worm : worms) skinned += worm->Worm()->SkinId == "WormSkinDefault";
    EXPECT_EQ(skinned, 1);
}

TEST_F(LevelWormControllerTest, TwoWantedWormsAlreadyFreedStopNewPosters) {
    // Both carry the same poster, so it takes two wanted worms, not two different posters, to stop
    // new ones.
    const auto stage = MakeStage({Freed(true, "wanted_1"), Freed(false, "wanted_1")});
    ForSeeds(stage, 1,
             [](const Core::Profile::Worm& worm, const GameSceneWorm&) { EXPECT_TRUE(worm.WantedId.empty()); });
}

TEST_F(LevelWormControllerTest, NewWormsTakeTheOppositeRighteousnessOfTheFirstWantedWorm) {
    for (bool first : {true, false}) {
        // The pair differs in righteousness, so only its order can decide: with a righteous worm
        // first, each new worm must be unrighteous.
        const auto stage = MakeStage({Freed(first, "wanted_1"), Freed(!first, "wanted_1")});
        ForSeeds(stage, 1,
                 [&](const Core::Profile::Worm& worm, const GameSceneWorm&) { EXPECT_EQ(worm.IsRighteous, !first); });
    }
}

TEST_F(LevelWormControllerTest, ASkinAFreedWormWearsIsNotGivenAgain) {
    const auto stage = MakeStage({Freed(false, "", "WormSkinDefault")});
    ForSeeds(stage, 1, [](const Core::Profile::Worm& worm, const GameSceneWorm&) {
        EXPECT_TRUE(IsShippedPoster(worm.WantedId));
        EXPECT_TRUE(worm.SkinId.empty());
    });
}

TEST_F(LevelWormControllerTest, TheLookupsReadTheStagesFreedWorms) {
    const auto stage = MakeStage({Freed(true, "wanted_1"), Freed(false, ""), Freed(false, "unknown")});
    controller->SetupWorms(stage, stage->Levels[0]);
    const auto posters = controller->GetExistWanted();
    ASSERT_NE(posters, nullptr);
    // Of the three freed worms only "wanted_1" resolves to a poster, while the next count is 2
    // because it includes the worm with the id "unknown".
    EXPECT_EQ(posters->size(), 1u);
    EXPECT_EQ(controller->GetExistWormsWithWanted()->size(), 2u);
    ASSERT_NE(controller->GetRandomWanted(), nullptr);
    // The argument lists skins to leave out; with the only one excluded, the result is an empty
    // id.
    EXPECT_EQ(controller->GetRandomSkin({"WormSkinDefault"}), "");
    EXPECT_EQ(controller->GetRandomSkin({}), "WormSkinDefault");
}

}  // namespace
