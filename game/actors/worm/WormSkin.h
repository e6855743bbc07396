#pragma once

#include "game/actors/SkinOverlay.h"

/// The bone kinds a worm skin's pieces attach to.
enum class WormSkinBoneType : int {
    None = 0,
    BrowLeft = 1,
    BrowRight = 2,
    Nose = 3,
    Mouth1 = 4,
    EyeLidLeft = 5,
    EyeLidRight = 6,
    Mouth2 = 7,
    Hear = 8,
};

namespace Characters::Worm {
class Worm;
}

using WormPart = SkinBodyPart<WormSkinBoneType>;
using WormSkinPart = SkinOverlayPart<WormSkinBoneType>;

/// The component on each worm-skin template.
class WormSkin : public SkinOverlay<Characters::Worm::Worm, WormSkinBoneType> {};
