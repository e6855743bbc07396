/*
 * Presses an element that has the tap effect and checks that it shrinks to 0.95 of its scale and
 * springs back, also when presses overlap.
 */
#include "game/ui/widgets/TapTweenEffect.h"

#include <algorithm>
#include <gtest/gtest.h>

#include "engine/ui/PointerEventData.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

class TapTweenEffectTest : public engine::testing::TweenFixture {
protected:
    /// The smallest scale x over `seconds` of frames.
    float SmallestOver(float seconds) {
        float smallest = T().LocalScale().x;
        // The small margin keeps rounding in the running sum from adding an extra frame.
        for (float t = 0; t < seconds - 1e-4f; t += 0.01f) {
            world.RunFrame(0.01f);
            smallest = std::min(smallest, T().LocalScale().x);
        }
        return smallest;
    }
    engine::PointerEventData press;
};

TEST_F(TapTweenEffectTest, APressSqueezesTheElementAndLetsItSpringBack) {
    T().SetLocalScale({2, 2, 2});
    TapTweenEffect* tap = object->AddComponent<TapTweenEffect>();
    tap->OnPointerDown(press);
    Play(0.1f);  // half the eased sequence: at the bottom
    // The squeeze is relative to the element's own scale: 2 * 0.95 = 1.9.
    EXPECT_NEAR(T().LocalScale().x, 1.9f, 1e-3f);
    Play(0.1f);
    EXPECT_NEAR(T().LocalScale().x, 2.0f, 1e-4f);
    EXPECT_FALSE(engine::Tweens::IsTweening(&T()));
}

TEST_F(TapTweenEffectTest, PressesInARowSqueezeFromTheOriginalScaleOnly) {
    TapTweenEffect* tap = object->AddComponent<TapTweenEffect>();
    tap->OnPointerDown(press);
    Play(0.05f);
    tap->OnPointerDown(press);
    Play(0.05f);
    tap->OnPointerDown(press);
    // The third press comes while the element is still squeezed. Taking that scale as the new base
    // could go down to 0.95 * 0.95 = 0.9025.
    EXPECT_NEAR(SmallestOver(0.3f), 0.95f, 1e-3f);
    EXPECT_NEAR(T().LocalScale().x, 1.0f, 1e-4f);
}

}  // namespace
