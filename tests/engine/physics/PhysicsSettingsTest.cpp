/*
 * Checks the physics settings used when no asset is mounted, and that a mounted asset reaches both
 * the static Physics calls and the current world's settings. Mounts are global, so the order
 * matters: mount, create the world, check, let the world go, then clear the mounts for the tests
 * that follow.
 */
#include "engine/physics/PhysicsSettings.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

TEST(PhysicsSettingsTest, DefaultsWithoutTheAsset) {
    const PhysicsSettings settings = PhysicsSettings::Load();
    EXPECT_EQ(settings.gravity, Vector3(0, -9.81f, 0));
    // Layers 0 and 31 are the two ends of a 32-bit row.
    EXPECT_FALSE(settings.GetIgnoreLayerCollision(0, 31));
}

TEST(PhysicsSettingsTest, TheAssetSetsGravityAndTheMatrixSymmetrically) {
    // Row 3 leaves out layer 5 (bit 5); row 5 says nothing about it.
    Assets::Mount("Settings/Physics", R"({
        "gravity": [0, -20, 0],
        "layerCollisionMatrix": [4294967295, 4294967295, 4294967295, 4294967263,
            4294967295, 4294967295, 4294967295, 4294967295, 4294967295, 4294967295, 4294967295,
            4294967295, 4294967295, 4294967295, 4294967295, 4294967295, 4294967295, 4294967295,
            4294967295, 4294967295, 4294967295, 4294967295, 4294967295, 4294967295, 4294967295,
            4294967295, 4294967295, 4294967295, 4294967295, 4294967295, 4294967295, 4294967295],
        "defaultMaterial": {"dynamicFriction": 0.2, "bounciness": 0.5}
    })");
    {
        // Created after the mount because its settings come from the asset; the inner scope ends
        // it before the mounts are cleared.
        World world;
        EXPECT_EQ(Physics::Gravity(), Vector3(0, -20, 0));
        // 4294967263 is 4294967295 - 32, so row 3 has bit 5 clear.
        EXPECT_TRUE(Physics::GetIgnoreLayerCollision(3, 5));
        // Row 5 has bit 3 set, yet the pair is still ignored: the clear bit in row 3 decides for
        // both orders.
        EXPECT_TRUE(Physics::GetIgnoreLayerCollision(5, 3));
        EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
        EXPECT_FLOAT_EQ(PhysicsWorld::Current().Settings().defaultMaterial.bounciness, 0.5f);
    }
    Assets::ClearMounts();
}

}  // namespace
}  // namespace engine
