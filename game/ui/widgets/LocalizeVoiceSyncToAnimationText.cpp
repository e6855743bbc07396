/*
 * Starts a text's typewriter reveal with a duration taken from a voice line.
 */
#include "game/ui/widgets/LocalizeVoiceSyncToAnimationText.h"

#include "engine/core/GameObject.h"
#include "game/core/localization/TextUiLocalizer.h"

void LocalizeVoiceSyncToAnimationText::SyncTextToVoice() {
    if (!playLocalizeVoice || !animationText) return;
    // The text is refreshed before the animation starts, so that the reveal runs over the current
    // language's wording.
    if (auto* localizer = animationText->GetGameObject().GetComponent<TextUiLocalizer>()) localizer->Refresh();
    animationText->AnimateText(AnimationText::AnimateSpeedType::Duration, playLocalizeVoice->Duration() / 100 * 85);
}
