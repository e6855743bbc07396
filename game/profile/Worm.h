#pragma once

#include <string>

#include "game/profile/WormColorType.h"

namespace Dto::Profile {
struct Worm;
}

namespace Core::Profile {

/// A worm freed in a stage and waiting for its judgement.
class Worm {
public:
    explicit Worm(bool isRighteous = false);
    explicit Worm(const Dto::Profile::Worm& record);

    WormColorType Color = WormColorType::Purple;
    /// The wanted poster it belongs to; empty for none.
    std::string WantedId;
    /// The skin it wears; empty for none.
    std::string SkinId;
    bool IsRighteous = false;
    /// A random number from 0 to 998 as text, drawn anew at every load; not saved.
    std::string Name;

    void SetColor(WormColorType color) { Color = color; }
    void SetSkin(std::string skinId) { SkinId = std::move(skinId); }
    void SetWanted(std::string wantedId) { WantedId = std::move(wantedId); }
};

}  // namespace Core::Profile
