/*
 * Instantiates the mechanism templates and checks that their components refer to each other as the
 * code expects, so that a broken template shows up here and not in play. Attachers share one
 * parameterised test, the attach place has its own, and a last test reads the layer matrix that
 * sensors rely on.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Template.h"
#include "engine/physics/Physics.h"
#include "game/mechanisms/input/AttachPlaceV2.h"
#include "game/mechanisms/input/AttachPlaceV2HighLighter.h"
#include "game/mechanisms/input/AttacherV2.h"
#include "game/mechanisms/input/AttacherV2HighLight.h"
#include "game/mechanisms/input/ClickHandlerV2.h"
#include "game/mechanisms/input/DragHandlerV2.h"
#include "game/mechanisms/input/Interaction.h"
#include "tests/game/mechanisms/input/InputScene.h"

namespace InputTest {
namespace {

class TemplatesTest : public InputScene, public ::testing::WithParamInterface<std::string> {};

TEST_P(TemplatesTest, AnAttacherTemplateIsWiredToItsHandlersAndSensor) {
    engine::GameObject* root = engine::Instantiate("Worm/Prefabs/Mechanisms/" + GetParam());
    ASSERT_NE(root, nullptr);
    auto* attacher = root->GetComponent<AttacherV2>();
    ASSERT_NE(attacher, nullptr);
    EXPECT_EQ(attacher->Drag(), root->GetComponent<DragHandlerV2>());
    EXPECT_EQ(attacher->Click(), root->GetComponent<ClickHandlerV2>());
    ASSERT_NE(attacher->GetInteraction(), nullptr);
    // The sensor must lead back to the template's root, whichever object it sits on.
    EXPECT_EQ(attacher->GetInteraction()->Owner(), root);
    EXPECT_EQ(attacher->GetInteraction()->GetGameObject().Layer(), static_cast<int>(LayerType::InteractionLayer));
    EXPECT_EQ(attacher->AttachPoint(), root->GetComponent<engine::Rigidbody>());
    EXPECT_EQ(root->Layer(), static_cast<int>(LayerType::MouseLayer));
    EXPECT_NE(root->GetComponent<AttacherV2HighLight>(), nullptr);
}

// Each value serves twice, as the last part of the template path and as the test's name, so it
// must be unique and hold just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Attachers, TemplatesTest, ::testing::Values("Hook", "Catcher", "AttachSphere"),
                         [](const auto& tested) { return tested.param; });

class AttachPlaceTemplateTest : public InputScene {};

TEST_F(AttachPlaceTemplateTest, APlaceTemplateIsSolidSensedAndOutlinedWhenLit) {
    engine::GameObject* root = engine::Instantiate("Worm/Prefabs/Mechanisms/AttachPlace");
    ASSERT_NE(root, nullptr);
    auto* place = root->GetComponent<AttachPlaceV2>();
    ASSERT_NE(place, nullptr);
    ASSERT_NE(place->GetInteraction(), nullptr);
    EXPECT_EQ(place->GetInteraction()->Owner(), root);
    EXPECT_EQ(root->GetComponent<engine::Rigidbody>()->Constraints(), engine::RigidbodyConstraints::FreezeAll);
    Frame();
    auto* outline = root->GetComponentInChildren<engine::Outline>();
    ASSERT_NE(outline, nullptr);
    // The outline component is there lit or unlit; its width alone tells the two states apart.
    EXPECT_EQ(outline->Width, 0);
    root->GetComponent<AttachPlaceV2HighLighter>()->HightLightOn();
    EXPECT_GT(outline->Width, 0);
    root->GetComponent<AttachPlaceV2HighLighter>()->HightLightOff();
    EXPECT_EQ(outline->Width, 0);
}

TEST(LayerMatrixTest, SensorsMeetOnlySensors) {
    engine::World world;
    // The query tells whether a pair is ignored, so false means that the two layers do meet.
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(11, 11));
    for (int layer : {0, 2, 5, 8, 16, 24}) {
        EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(11, layer)) << layer;
        // Layer 8 is the counterpart: it meets each layer listed, itself included, yet 11 against
        // 8 is ignored.
        EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(8, layer)) << layer;
    }
}

}  // namespace
}  // namespace InputTest
