#pragma once

// Small records keyed by a worm colour, kept inside scene components and shop data. A lookup
// takes the first record of the worm's colour; each user decides what none means.

#include <string>
#include <vector>

#include "game/profile/WormColorType.h"

struct DoubleMaterialWormColorContainer {
    std::string Material1;
    std::string Material2;
    WormColorType Color = WormColorType::Purple;

    template <class V>
    void Fields(V& v) {
        v("Material1", Material1);
        v("Material2", Material2);
        v("Color", Color);
    }
};

struct ObjectWormColorContainer {
    /// Template path of the scene object.
    std::string Obj;
    WormColorType Color = WormColorType::Purple;

    template <class V>
    void Fields(V& v) {
        v("Obj", Obj);
        v("Color", Color);
    }
};

struct SpriteWormColorTypeContainer {
    std::string Val;
    WormColorType Key = WormColorType::Purple;

    template <class V>
    void Fields(V& v) {
        v("Val", Val);
        v("Key", Key);
    }
};

struct StringWormColorContainer {
    std::string Str;
    WormColorType Color = WormColorType::Purple;

    template <class V>
    void Fields(V& v) {
        v("Str", Str);
        v("Color", Color);
    }
};

/// The first record of that colour, or null.
template <class Container>
const Container* FindByColor(const std::vector<Container>& list, WormColorType color) {
    for (const Container& entry : list) {
        if constexpr (requires { entry.Key; }) {
            if (entry.Key == color) return &entry;
        } else {
            if (entry.Color == color) return &entry;
        }
    }
    return nullptr;
}
