#pragma once

#include <memory>

#include "game/profile/data/Level.h"

namespace Dto::Profile {
struct Level;
}

namespace Core::Profile {

/// One level of a stage as the player has played it.
class Level {
public:
    explicit Level(std::shared_ptr<Data::Level> data) : Static(std::move(data)) {}
    Level(const Dto::Profile::Level& record, std::shared_ptr<Data::Level> data);

    /// The authored level; rebound by position at load, not saved.
    std::shared_ptr<Data::Level> Static;
    bool IsCompleted = false;

    /// Completes it and, unless noSave, saves the profile.
    void Complete(bool noSave = false);
    void Save();
};

}  // namespace Core::Profile
