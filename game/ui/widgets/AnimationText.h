#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"

/// A typewriter reveal of a text, character by character.
class AnimationText : public engine::Behaviour {
public:
    enum class AnimateSpeedType : int { Duration = 0, DelayByCharacter = 1 };

    /// From no character to the whole text; the speed is the whole reveal's seconds
    /// (Duration) or each character's (DelayByCharacter).
    void AnimateText();
    void AnimateText(AnimateSpeedType type, float speed);
    bool IsAnimating() const { return _textTween.IsActive(); }

    template <class V>
    void Fields(V& v) {
        v("textComponent", textComponent);
        v("animateSpeedType", animateSpeedType);
        v("speed", speed);
        v("ease", ease);
        v("playOnAwake", playOnAwake);
    }

    engine::Ref<engine::Text> textComponent;
    AnimateSpeedType animateSpeedType = AnimateSpeedType::Duration;
    float speed = 1;
    engine::Ease ease = engine::Ease::Linear;
    bool playOnAwake = false;

protected:
    void OnEnable() override;
    void OnDisable() override { _textTween.Kill(); }

private:
    engine::TweenHandle _textTween;
};
