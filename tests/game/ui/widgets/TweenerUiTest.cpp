/*
 * Builds one element from JSON, a rectangle with a tweener that plays a scale preset on it, and
 * reads its x scale as frames pass. Tweener() mounts the preset and the template before
 * instantiating, because the template names the preset by its path. Each test then runs frames to
 * see when the preset starts and when its tweens stop.
 */
#include "game/ui/widgets/TweenerUi.h"

#include <gtest/gtest.h>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

class TweenerUiTest : public engine::testing::TweenFixture {
protected:
    ~TweenerUiTest() override { engine::Assets::ClearMounts(); }

    /// An element squeezed by its own tweener of the given activation type.
    TweenerUi& Tweener(int type) {
        engine::Assets::Mount("Test/Tweeners/Press", R"({"$type": "TweenerDataScaleChange"})");
        engine::Assets::Mount("Test/TweenerUi", R"({"objects": [{"id": 1, "name": "Element", "components": [
            {"type": "RectTransform", "id": 3},
            {"type": "TweenerUi", "id": 2, "fields": {"_type": )" +
                                                    std::to_string(type) + R"(,
              "_data": "Test/Tweeners/Press", "_transform": {"$ref": 3}}}]}]})");
        element = engine::Instantiate("Test/TweenerUi");
        return *element->GetComponent<TweenerUi>();
    }
    float X() { return element->GetTransform().LocalScale().x; }

    engine::GameObject* element = nullptr;
};

TEST_F(TweenerUiTest, AStartTweenerPlaysAtItsFirstFrame) {
    Tweener(0);
    // At its default speed the preset squeezes for 0.2 seconds and takes 0.2 off the scale, so 1.0
    // has become 0.8 here.
    Play(0.2f);
    EXPECT_NEAR(X(), 0.8f, 1e-3f);
}

TEST_F(TweenerUiTest, ATriggerTweenerWaitsToBeActivated) {
    TweenerUi& tweener = Tweener(1);
    Play(0.2f);
    EXPECT_FLOAT_EQ(X(), 1.0f);
    tweener.Activate();
    Play(0.2f);
    EXPECT_NEAR(X(), 0.8f, 1e-3f);
}

TEST_F(TweenerUiTest, DestroyingTheTweenerStopsItsElementsTweens) {
    Tweener(0);
    // Half of the squeeze, so a tween is still running when the component goes.
    Play(0.1f);
    engine::DestroyImmediate(element->GetComponent<TweenerUi>());
    EXPECT_FALSE(engine::Tweens::IsTweening(&element->GetTransform()));
}

}  // namespace
