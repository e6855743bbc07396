#pragma once

#include <memory>
#include <vector>

namespace engine {
class GameObject;
struct Sprite;
class Transform;
}  // namespace engine

/// What the New Year dressing needs of the home screen: the worms of its fruit.
class INewYearHomeScreen {
public:
    struct FruitWorm {
        engine::Transform* Worm = nullptr;
        /// Hidden while a festive worm stands in its place.
        engine::GameObject* Body = nullptr;
    };

    virtual ~INewYearHomeScreen() = default;
    virtual std::vector<FruitWorm> FruitWorms() const = 0;
};

/// What the New Year button needs of the home window: the home scene's background.
class INewYearHomeWindow {
public:
    virtual ~INewYearHomeWindow() = default;
    virtual void SetHomeBackground(const std::shared_ptr<engine::Sprite>& sprite) = 0;
};
