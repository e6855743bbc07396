/*
 * Reveals a text by tweening its visible character count from zero to its length, over a duration
 * worked out from the chosen speed type.
 */
#include "game/ui/widgets/AnimationText.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

void AnimationText::OnEnable() {
    if (playOnAwake) AnimateText();
}

void AnimationText::AnimateText(AnimateSpeedType type, float value) {
    // Both values are kept, so a later reveal without arguments uses them again.
    animateSpeedType = type;
    speed = value;
    AnimateText();
}

void AnimationText::AnimateText() {
    if (!textComponent) return;
    engine::Text& text = *textComponent;
    const int length = text.Length();
    float duration = 0;
    switch (animateSpeedType) {
        case AnimateSpeedType::Duration: duration = speed; break;
        // At 0.05 per character, 40 characters take 2 seconds.
        case AnimateSpeedType::DelayByCharacter: duration = speed * static_cast<float>(length); break;
        default:
            engine::Log::Error("AnimationText: unknown speed type " +
                               std::to_string(static_cast<int>(animateSpeedType)));
            // Leaves before anything is touched, so a reveal already running carries on.
            return;
    }
    // Ends an earlier reveal first; otherwise two tweens would drive the same count.
    _textTween.Kill();
    text.SetMaxVisibleCharacters(0);
    _textTween = engine::Tweens::VisibleCharacters(text, length, duration);
    _textTween.SetEase(ease).OnStart([&text] { text.ForceMeshUpdate(); });
}
