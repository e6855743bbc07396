/*
 * Opens an SDL window with an OpenGL 3.3 core context and turns SDL's events into the game's own
 * input events. Three measures are in play: window points, in which the mouse reports; drawable
 * pixels, in which GL draws; and the fixed logical size the game works in. GameArea fits the
 * logical shape into the drawable, and ToLogical runs a mouse position back through that same
 * rectangle, so the drawing must use GameArea for touches to land where things appear. Sizes are
 * asked of SDL on each call, so resizing needs no bookkeeping.
 */
#include "engine/app/GameWindow.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

// The header keeps its handles as void pointers and so needs no SDL include; the casts back happen
// in this file.
SDL_Window* AsWindow(void* window) { return static_cast<SDL_Window*>(window); }

}  // namespace

// Each failure undoes the steps that had succeeded before returning null, because no GameWindow
// exists yet whose destructor could do it. SDL's message is copied before that clean-up, which
// could replace it.
std::unique_ptr<GameWindow> GameWindow::Open(int logicalWidth, int logicalHeight, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // SDL reads these attributes when it makes the window and the context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // the UI's masks

    // Shrink the window to fit a small screen, keeping the portrait shape; an off-screen
    // display has no size to fit.
    int width = logicalWidth, height = logicalHeight;
    SDL_Rect usable;
    const bool offscreen = SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0;
    if (!offscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.w > 0) {
        // The smallest ratio wins and 1 keeps the window from growing. For 540x960 on a usable
        // 1280x800 the ratios are about 2.25 and 0.75, so the window becomes 405x720.
        const float fit = std::min({1.0f, usable.w * 0.95f / width, usable.h * 0.9f / height});
        width = std::max(1, static_cast<int>(width * fit));
        height = std::max(1, static_cast<int>(height * fit));
    }
    SDL_Window* window = SDL_CreateWindow("Pelgrin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = SDL_GetError();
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
    // Asks for swaps in step with the display's refresh. The result is not checked, so a driver
    // that refuses does not stop the start.
    SDL_GL_SetSwapInterval(1);
    // The unshrunk logical size is passed on, so game coordinates stay the same on a small screen.
    return std::unique_ptr<GameWindow>(new GameWindow(window, context, logicalWidth, logicalHeight));
}

// Releases in the reverse order of Open: the context belongs to the window, and the window to the
// video subsystem.
GameWindow::~GameWindow() {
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

Rect GameWindow::GameArea() const {
    const float w = static_cast<float>(DrawableWidth()), h = static_cast<float>(DrawableHeight());
    // The tighter axis sets the scale. A 1920x1080 drawable with a 540x960 game gives 1.125, an
    // area of 607x1080 and a left edge at 656, all rounded down to whole pixels.
    const float scale = std::min(w / _logicalWidth, h / _logicalHeight);
    // At least one pixel remains even for a tiny drawable, because ToLogical divides by the area's
    // size.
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
    // Subtracting from the drawable's height turns the top-left origin into a bottom-left one.
    // With a density of 2 and a 1920x1080 drawable, the mouse at (480, 270) becomes pixel (960,
    // 540). Points on the bars are not clamped and give values outside the logical size.
    const float px = x * density, py = DrawableHeight() - y * density;
    return {(px - area.x) / area.width * _logicalWidth, (py - area.y) / area.height * _logicalHeight};
}

namespace {

std::optional<KeyCode> KeyOf(SDL_Keycode key) {
    // The offset from the first key is carried over, so SDLK_c lands two past KeyCode::A. This
    // relies on KeyCode listing letters, digits and function keys without gaps and in order.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return std::nullopt;
    }
}

// SDL counts left, middle, right from 1, while the game has right as 1 and middle as 2. Other
// buttons give -1, which Poll drops.
int ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

// Empties the queue even after a close request, so events queued behind it still reach the game.
// The request is not remembered: a later call returns true again unless a new one arrives.
bool GameWindow::Poll(const std::function<void(const InputEvent&)>& feed) {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: open = false; break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const int button = ButtonOf(event.button.button);
                if (button < 0) break;
                const Vector2 at = ToLogical(event.button.x, event.button.y);
                feed(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::PointerDown(at, button)
                                                       : InputEvent::PointerUp(at, button));
                break;
            }
            case SDL_MOUSEMOTION: feed(InputEvent::PointerMove(ToLogical(event.motion.x, event.motion.y))); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Holding a key makes the system send further key-down events; dropping them
                // leaves one KeyDown per press. Repeated characters still arrive as text input.
                if (event.key.repeat) break;
                if (const auto key = KeyOf(event.key.keysym.sym))
                    feed(event.type == SDL_KEYDOWN ? InputEvent::KeyDown(*key) : InputEvent::KeyUp(*key));
                break;
            case SDL_TEXTINPUT: feed(InputEvent::Typed(event.text.text)); break;
            // Focus and minimising stand for a phone's app switch: the game loses the focus, then
            // goes to the background; it comes back, then takes the focus again.
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST: feed(InputEvent::Focused(false)); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: feed(InputEvent::Focused(true)); break;
                    case SDL_WINDOWEVENT_MINIMIZED: SetBackground(true, feed); break;
                    case SDL_WINDOWEVENT_RESTORED: SetBackground(false, feed); break;
                    default: break;
                }
                break;
            // Mobile systems announce the switch with these events; they share SetBackground with
            // minimising, so both together still give a single pause.
            case SDL_APP_WILLENTERBACKGROUND: SetBackground(true, feed); break;
            case SDL_APP_DIDENTERFOREGROUND: SetBackground(false, feed); break;
            default: break;
        }
    }
    return open;
}

void GameWindow::SetBackground(bool background, const std::function<void(const InputEvent&)>& feed) {
    // A window restored from being maximised was never away.
    if (background == _inBackground) return;
    _inBackground = background;
    feed(InputEvent::Paused(background));
}

void GameWindow::Swap() { SDL_GL_SwapWindow(AsWindow(_window)); }

}  // namespace engine
