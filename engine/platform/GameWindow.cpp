/*
 * Opens an SDL window with an OpenGL 3.3 core context and maps between its pixels and a fixed
 * logical size. Open may shrink the window, but the logical size stays as asked. GameArea fits
 * that shape into the current drawable, and ToLogical uses this area to turn mouse positions into
 * logical ones. Poll passes these on with key and quit events, and Swap shows the finished frame.
 */
#include "engine/platform/GameWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

SDL_Window* AsWindow(void* window) { return static_cast<SDL_Window*>(window); }

}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(int logicalWidth, int logicalHeight, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        // The text is copied before any cleanup, because later SDL calls may replace it.
        error = SDL_GetError();
        return nullptr;
    }
    // SDL applies these attributes when the window and context are created, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // Shrink the window to fit a small screen, keeping the portrait shape; an off-screen
    // display has no size to fit.
    int width = logicalWidth, height = logicalHeight;
    SDL_Rect usable;
    const bool offscreen = SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0;
    if (!offscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.w > 0) {
        // The factor is capped at 1, so the window is never enlarged. For 540 by 960 on a usable
        // 1366 by 768, the width allows 2.40 and the height 0.72, which gives 388 by 691.
        const float fit = std::min({1.0f, usable.w * 0.95f / width, usable.h * 0.9f / height});
        width = std::max(1, static_cast<int>(width * fit));
        height = std::max(1, static_cast<int>(height * fit));
    }
    SDL_Window* window = SDL_CreateWindow("Pelgrin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = SDL_GetError();
        // SDL counts subsystem starts, so each failure from here on has to give back the one made
        // above.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Asks for swaps in step with the display. The result is ignored, so a driver that refuses
    // still gets a window.
    SDL_GL_SetSwapInterval(1);
    return std::unique_ptr<GameWindow>(new GameWindow(window, context, logicalWidth, logicalHeight));
}

GameWindow::~GameWindow() {
    // Released in reverse order of creation: the context needs its window, and the window needs
    // the video subsystem.
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    SDL_DestroyWindow(AsWindow(_window));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int GameWindow::DrawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(AsWindow(_window), &w, &h);
    return w;
}

int GameWindow::DrawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(AsWindow(_window), &w, &h);
    return h;
}

// The largest centred area of the logical shape, in drawable pixels. A 540 by 960 game in a 1920
// by 1080 drawable has scale 1.125 and gets 607 by 1080 at x 656, y 0. The sides are at least 1,
// so ToLogical can divide by them.
Rect GameWindow::GameArea() const {
    const float w = static_cast<float>(DrawableWidth()), h = static_cast<float>(DrawableHeight());
    const float scale = std::min(w / _logicalWidth, h / _logicalHeight);
    const float areaW = std::max(1.0f, std::floor(_logicalWidth * scale));
    const float areaH = std::max(1.0f, std::floor(_logicalHeight * scale));
    return {std::floor((w - areaW) / 2), std::floor((h - areaH) / 2), areaW, areaH};
}

Vector2 GameWindow::ToLogical(int x, int y) const {
    // Mouse positions come in window points, top-left origin; the drawable may be denser.
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(AsWindow(_window), &windowW, &windowH);
    const float density = static_cast<float>(DrawableWidth()) / std::max(windowW, 1);
    const Rect area = GameArea();
    // The y axis is flipped to a bottom-left origin. A mouse in the bars beside the area gives
    // values below 0 or beyond the logical size; they are not clamped.
    const float px = x * density, py = DrawableHeight() - y * density;
    return {(px - area.x) / area.width * _logicalWidth, (py - area.y) / area.height * _logicalHeight};
}

void GameWindow::Poll(const std::function<void(const WindowEvent&)>& handle) {
    SDL_Event event;
    // Empties the queue on each call, so input does not lag behind by frames.
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: handle({WindowEvent::Kind::Quit, {}, {}}); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                handle({event.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::Kind::PointerDown : WindowEvent::Kind::PointerUp,
                        ToLogical(event.button.x, event.button.y), {}});
                break;
            case SDL_MOUSEMOTION:
                handle({WindowEvent::Kind::PointerMove, ToLogical(event.motion.x, event.motion.y), {}});
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key is reported once, not again for each automatic repeat.
                if (event.key.repeat) break;
                handle({event.type == SDL_KEYDOWN ? WindowEvent::Kind::KeyDown : WindowEvent::Kind::KeyUp, {},
                        SDL_GetKeyName(event.key.keysym.sym)});
                break;
            default: break;
        }
    }
}

void GameWindow::Swap() { SDL_GL_SwapWindow(AsWindow(_window)); }

}  // namespace engine
