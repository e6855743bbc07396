/*
 * Shows, hides and queries a bubble through its handle, and plays the click sound. With an empty
 * handle SetShown does nothing and IsShown answers false; without an audio manager the click is
 * silent.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/audio/AudioManager.h"

// What the heaven and hell assistants do with their bubbles.
namespace AssistantBubbles {

inline void SetShown(const engine::Ref<engine::RectTransform>& bubble, bool shown) {
    if (engine::RectTransform* rect = bubble.Get()) rect->GetGameObject().SetActive(shown);
}

inline bool IsShown(const engine::Ref<engine::RectTransform>& bubble) {
    const engine::RectTransform* rect = bubble.Get();
    return rect && rect->GetGameObject().ActiveSelf();
}

inline void PlayClick() {
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayClick();
}

}  // namespace AssistantBubbles
