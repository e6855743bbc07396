/*
 * Runs the UI tweens for rectangles, images, canvas groups and text on the shared fixture, then
 * reads the component properties they write. Several tweens act on one object at the same time,
 * which also shows that each changes its own property only.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

using UiTweensTest = testing::TweenFixture;

TEST_F(UiTweensTest, RectanglesGraphicsAndGroupsTween) {
    auto* image = object->AddComponent<Image>();
    RectTransform& rect = image->Rect();
    rect.SetSizeDelta({100, 20});
    Tweens::AnchorPosX(rect, -200.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Width(rect, 300.0f, 1.0f).SetEase(Ease::Linear);
    image->SetFillAmount(0.0f);
    Tweens::Fill(*image, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Fade(*image, 0.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(UpdateType::RealTime);
    auto* group = object->AddComponent<CanvasGroup>();
    Tweens::Fade(*group, 0.5f, 1.0f).SetEase(Ease::Linear);

    world.Time().TimeScale = 0.0f;  // a fade on real time runs through a pause
    Play(0.5f);
    EXPECT_NEAR(image->Alpha(), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0f);
    world.Time().TimeScale = 1.0f;
    // One second has passed in real time but only half a second of scaled time. The image's fade
    // is therefore finished, while the others are halfway: -100, width 100 to 300 at 200, fill 0.5
    // and group alpha 1 to 0.5 at 0.75.
    Play(0.5f);
    EXPECT_NEAR(rect.AnchoredPosition().x, -100.0f, 1e-3f);
    EXPECT_NEAR(rect.SizeDelta().x, 200.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rect.SizeDelta().y, 20.0f);
    EXPECT_NEAR(image->FillAmount(), 0.5f, 1e-4f);
    EXPECT_NEAR(group->Alpha(), 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(image->Alpha(), 0.0f);
}

TEST_F(UiTweensTest, VisibleCharactersRevealTheText) {
    auto* text = object->AddComponent<Text>();
    text->SetText("<color=red>Hello</color> world");
    const int length = text->VisibleCharacterCount();
    text->SetMaxVisibleCharacters(0);
    // Markup is not counted, so 11 characters over 1.1 s appear at ten a second: five after 0.5 s.
    Tweens::VisibleCharacters(*text, length, 1.1f).SetEase(Ease::Linear);
    Play(0.5f);
    EXPECT_EQ(text->VisibleText(), "Hello");
    Play(0.6f);
    EXPECT_EQ(text->VisibleText(), "Hello world");
}

}  // namespace
}  // namespace engine
