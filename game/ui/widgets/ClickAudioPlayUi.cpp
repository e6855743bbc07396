/*
 * Sends the configured sound to the audio manager on a click.
 */
#include "game/ui/widgets/ClickAudioPlayUi.h"

#include "game/core/audio/AudioManager.h"

void ClickAudioPlayUi::OnPointerClick(engine::PointerEventData&) {
    Manager<AudioManager>::Instance()->PlayOneShot(_audio);
}
