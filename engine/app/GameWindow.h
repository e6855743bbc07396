#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/input/InputEvent.h"

namespace engine {

/// The game's portrait window with its GL context. The game keeps its logical size and is
/// letterboxed into whatever the window becomes; high-DPI screens draw at full resolution.
class GameWindow {
public:
    /// Null (and `error`) when no window or GL 3.3 context can be made.
    static std::unique_ptr<GameWindow> Open(int logicalWidth, int logicalHeight, std::string& error);
    ~GameWindow();

    /// Hands every pending mouse, key and text event to `feed`, positions in the game's logical
    /// pixels from the bottom left of its area, and the window's focus changes and minimising as
    /// the application's focus and pause; false once the window was asked to close.
    bool Poll(const std::function<void(const InputEvent&)>& feed);
    void Swap();

    int DrawableWidth() const;
    int DrawableHeight() const;
    /// The part of the drawable the game fills, in drawable pixels.
    Rect GameArea() const;

private:
    GameWindow(void* window, void* context, int logicalWidth, int logicalHeight)
        : _window(window), _context(context), _logicalWidth(logicalWidth), _logicalHeight(logicalHeight) {}
    Vector2 ToLogical(int x, int y) const;
    void SetBackground(bool background, const std::function<void(const InputEvent&)>& feed);

    void* _window;
    void* _context;
    int _logicalWidth;
    int _logicalHeight;
    bool _inBackground = false;
};

}  // namespace engine
