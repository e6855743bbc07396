#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/audio/PlayLocalizeVoice.h"
#include "game/ui/widgets/AnimationText.h"

/// Makes a typewriter text reveal itself in step with a voice line; bound to a scene event such
/// as the voice's start list.
class LocalizeVoiceSyncToAnimationText : public engine::Behaviour {
public:
    /// The text in the current language, revealed over 85 % of the voice line.
    void SyncTextToVoice();

    template <class V>
    void Fields(V& v) {
        v("playLocalizeVoice", playLocalizeVoice);
        v("animationText", animationText);
    }

    engine::Ref<PlayLocalizeVoice> playLocalizeVoice;
    engine::Ref<AnimationText> animationText;
};
