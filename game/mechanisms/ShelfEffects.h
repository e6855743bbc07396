#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "game/core/audio/AudioManager.h"

/// A shelf's snap: its effect a little in front of the place, and one of its two knocks.
inline void PlayShelfSnap(const engine::TemplateRef& effect, engine::Vector3 at) {
    if (effect.IsSet() && engine::Assets::Exists(effect.Path))
        engine::Instantiate(effect.Path, at + engine::Vector3{0, 0, -2}, engine::Quaternion::Identity());
    if (AudioManager* audio = Manager<AudioManager>::Instance())
        audio->PlayOneShotRandom({"rotationShelf_1", "rotationShelf_2"});
}
