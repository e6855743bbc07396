#pragma once

#include "game/actors/SkinOverlay.h"

/// The bone kinds a fruit skin's pieces attach to (the worm's without the ear).
enum class FruitSkinBoneType : int {
    None = 0,
    BrowLeft = 1,
    BrowRight = 2,
    Nose = 3,
    Mouth1 = 4,
    EyeLidLeft = 5,
    EyeLidRight = 6,
    Mouth2 = 7,
};

namespace Fruit {
class Fruit;
}

using FruitPart = SkinBodyPart<FruitSkinBoneType>;
using FruitSkinPart = SkinOverlayPart<FruitSkinBoneType>;

/// The component on each fruit-skin template.
class FruitSkin : public SkinOverlay<Fruit::Fruit, FruitSkinBoneType> {};
