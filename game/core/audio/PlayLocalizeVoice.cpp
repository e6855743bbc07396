/*
 * Ties a voice line to the component's enabled state; the start list is invoked even when no audio
 * manager exists.
 */
#include "game/core/audio/PlayLocalizeVoice.h"

#include "engine/core/Ref.h"
#include "game/core/audio/AudioManager.h"

float PlayLocalizeVoice::Duration() const {
    AudioManager* audio = Manager<AudioManager>::Instance();
    return audio ? audio->GetCurrentVoiceDuration() : 0.0f;
}

void PlayLocalizeVoice::OnEnable() {
    if (AudioManager* audio = Manager<AudioManager>::Instance()) {
        engine::Ref<PlayLocalizeVoice> self(this);
        // The completion call can come after this component is gone, so it holds a Ref and checks
        // it.
        audio->PlayVoice(voiceKeyName, [self] {
            if (PlayLocalizeVoice* live = self.Get()) live->OnPlayComplete();
        });
    }
    onStartAction.Invoke();
}

void PlayLocalizeVoice::OnDisable() {
    if (Manager<AudioManager>::IsExist()) Manager<AudioManager>::Instance()->StopVoice();
}
