/*
 * Keeps a list of the windows it made, hidden ones included, and a counter that gives each show
 * the next sorting order. A show reuses a listed window of the wanted kind or instantiates its
 * template. A close hides or destroys the window, then makes the one left on top current. Pausing
 * follows the windows' settings along the way, and Clear drops all but the system windows.
 */
#include "game/core/windows/WindowManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceFacts.h"
#include "game/core/IAnalyticsEvents.h"
#include "game/core/Paths.h"
#include "game/core/Provided.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/events/ClockEvents.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/WindowEvents.h"
#include "game/core/time/TimeManager.h"

namespace {

// A closed window stays listed but inactive, so the active flag tells the two apart. Null counts
// as not open, which lets callers pass a list entry unchecked.
bool IsOpenWindow(const WindowBase* window) { return window && window->GetGameObject().ActiveSelf(); }

int OrderOf(const WindowBase* window) {
    const engine::Canvas* canvas = window->Canvas.Get();
    return canvas ? canvas->SortingOrder() : 0;
}

void SetOrder(WindowBase* window, int order) {
    if (engine::Canvas* canvas = window->Canvas.Get()) canvas->SetSortingOrder(order);
}

// The tag is read from the canvas's object, or from the window's own when it has no canvas. Clear
// keeps the windows that match.
bool IsSystemWindow(const WindowBase* window) {
    const engine::Canvas* canvas = window->Canvas.Get();
    const engine::GameObject& object = canvas ? canvas->GetGameObject() : window->GetGameObject();
    return object.CompareTag("UiWindowAboveAll") || object.CompareTag("UiWindowSystem");
}
}  // namespace

WindowBase* WindowManager::ShowWindow(const WindowKind& kind, WindowBase* given, bool callerHeld,
                                      const WindowSettings& settings) {
    const int order = ++SortingOrder;
    // Sent before anything changes, so it still names the previous top window.
    if (IAnalyticsEvents* analytics = Provided<IAnalyticsEvents>::Instance())
        analytics->CustomEvent("ShowWindow_" + kind.Name);
    // A caller that holds its own window gets no search: `given` is used as it is, and null leads
    // to a new one. Otherwise hidden windows are searched too, which is how a closed one is
    // reused.
    WindowBase* window = callerHeld ? given : FindOfKind(kind, false);
    if (!window) {
        // For a kind named "WindowLoading" the path ends in "WindowLoadingPrefab", or in
        // "WindowLoading" when the caller holds the window.
        window = Make(kind, Paths::ResourcesWindows + kind.Name + (callerHeld ? "" : "Prefab"));
        SetOrder(window, order);
        // Listed before OnShow, so code run by that hook or its event already finds the window in
        // the manager.
        _windows.emplace_back(window);
        window->OnShow(settings);
    } else {
        window->GetTransform().SetAsLastSibling();
        SetOrder(window, order);
        if (window->GetGameObject().ActiveSelf()) {
            window->OnBecameCurrent();  // an open window keeps the settings it was shown with
        } else {
            window->GetGameObject().SetActive(true);
            window->OnShow(settings);
        }
    }
    // This only turns the pause on; showing a window without the setting leaves a running pause
    // alone.
    if (settings.Pause) Pause(true);
    return window;
}

WindowBase* WindowManager::TryShowWindow(const WindowKind& kind, const WindowSettings& settings) {
    try {
        // Make throws on an unusable template; here that becomes a log entry and null, so callers
        // must test the result.
        return ShowWindow(kind, nullptr, false, settings);
    } catch (const std::exception& error) {
        engine::Log::Error("Window " + kind.Name + " not shown: " + error.what());
        return nullptr;
    }
}

WindowBase* WindowManager::Make(const WindowKind& kind, const std::string& path) {
    engine::GameObject* object = engine::Instantiate(path, &GetTransform());
    // A root that destroyed itself while waking leaves nothing to show.
    if (!object) throw std::runtime_error("window template '" + path + "' destroyed itself while waking");
    WindowBase* window = object->GetComponent<WindowBase>();
    if (!window || !kind.IsInstance(window)) {
        // Instantiate has already put the object under the manager, so a template of the wrong
        // kind is removed before the throw.
        engine::DestroyImmediate(object);
        throw std::runtime_error("window template '" + path + "' holds no " + kind.Name);
    }
    return window;
}

void WindowManager::Close(WindowBase* windowBase, bool withDestroy, bool withSound) {
    // Tested before CloseWindow, which changes what is on top. With windows listed at orders 1, 2
    // and 3, closing the third frees its number, so the next show gets 3 again; closing the second
    // keeps the counter, and the next show gets 4.
    if (WindowBase* top = Top(false); top && top == windowBase) --SortingOrder;
    CloseWindow(windowBase, withDestroy, withSound);
}

void WindowManager::CloseOfKind(const WindowKind& kind, bool withDestroy, bool withSound) {
    // An instance on top is preferred to the first one in the list, which the fallback below would
    // pick.
    if (WindowBase* top = Top(false); top && kind.IsInstance(top)) {
        --SortingOrder;
        CloseWindow(top, withDestroy, withSound);
        return;
    }
    CloseWindow(FindOfKind(kind, false), withDestroy, withSound);
}

void WindowManager::CloseWindow(WindowBase* window, bool withDestroy, bool withSound) {
    // Null arrives here when CloseOfKind finds no match. The closing flag makes a second close of
    // the same window do nothing until it is shown again.
    if (!window || window->IsClosing) return;
    if (IAnalyticsEvents* analytics = Provided<IAnalyticsEvents>::Instance())
        analytics->CustomEvent("CloseWindow_" + window->TypeName());
    // Lifted first and set again below if the window left on top pauses too, so the state ends up
    // following that window.
    if (window->Settings.Pause) Pause(false);
    if (withSound)
        if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot("close");
    window->OnClose();
    const engine::Ref<WindowBase> closed(window);
    if (withDestroy) {
        // Taken off the list before it is destroyed, so the search for the new top cannot return
        // it.
        std::erase_if(_windows, [window](const engine::Ref<WindowBase>& entry) { return entry.Get() == window; });
        engine::Destroy(&window->GetGameObject());
    } else {
        window->GetGameObject().SetActive(false);
    }
    if (WindowBase* top = Top(true)) {
        if (top->Settings.Pause) Pause(true);
        top->OnBecameCurrent();
    }
    // Published last, when the new top is current and the pause is settled.
    if (EventManager* events = Manager<EventManager>::Instance()) events->Publish(WindowCloseEvent{closed});
}

WindowBase* WindowManager::FindOfKind(const WindowKind& kind, bool activeOnly) const {
    for (const auto& entry : _windows) {
        WindowBase* window = entry.Get();
        if (window && kind.IsInstance(window) && (!activeOnly || IsOpenWindow(window))) return window;
    }
    return nullptr;
}

// Walks back from the newest list entry, passing over hidden windows and, on request, those
// already closing.
WindowBase* WindowManager::Top(bool skipClosing) const {
    for (auto it = _windows.rbegin(); it != _windows.rend(); ++it) {
        WindowBase* window = it->Get();
        if (IsOpenWindow(window) && !(skipClosing && window->IsClosing)) return window;
    }
    return nullptr;
}

WindowBase* WindowManager::GetActiveWindow() const {
    WindowBase* best = nullptr;
    for (const auto& entry : _windows) {
        WindowBase* window = entry.Get();
        // The strict comparison keeps the earlier listed window when two share an order.
        if (IsOpenWindow(window) && (!best || OrderOf(window) > OrderOf(best))) best = window;
    }
    return best;
}

bool WindowManager::IsCurrent(const WindowBase* window) const {
    if (!window) return false;
    for (const auto& entry : _windows) {
        const WindowBase* other = entry.Get();
        // A tie counts against the window: of two open ones at order 4, neither is current. The
        // window's own open state is not tested.
        if (other != window && IsOpenWindow(other) && OrderOf(other) >= OrderOf(window)) return false;
    }
    return true;
}

std::vector<WindowBase*> WindowManager::GetAllWindowsWithLayerMore(int layer) const {
    std::vector<WindowBase*> found;
    for (const auto& entry : _windows)
        if (WindowBase* window = entry.Get(); IsOpenWindow(window) && OrderOf(window) > layer) found.push_back(window);
    return found;
}

std::vector<WindowBase*> WindowManager::Windows() const {
    std::vector<WindowBase*> windows;
    for (const auto& entry : _windows)
        if (WindowBase* window = entry.Get()) windows.push_back(window);
    return windows;
}

void WindowManager::Clear() {
    bool pausing = false;
    std::erase_if(_windows, [&pausing](const engine::Ref<WindowBase>& entry) {
        WindowBase* window = entry.Get();
        // Entries whose window is already gone are dropped as well.
        if (!window) return true;
        if (IsSystemWindow(window)) return false;
        // A pausing window that goes with the scene must not leave the next one frozen.
        pausing = pausing || (IsOpenWindow(window) && !window->IsClosing && window->Settings.Pause);
        engine::Destroy(&window->GetGameObject());
        return true;
    });
    if (pausing) Pause(false);
    SortingOrder = 0;
}

void WindowManager::OnSceneDebuggerSwitchScene(const std::string&) { Clear(); }

void WindowManager::OnLanguageChange(const SettingsLanguageChangeEvent&) {
    // Windows() returns a fresh list, so a hook that shows or closes windows does not disturb this
    // loop.
    for (WindowBase* window : Windows()) window->RefreshLanguage();
}

void WindowManager::Start() {
    const float width = static_cast<float>(engine::DeviceFacts::ScreenWidth());
    const float height = static_cast<float>(engine::DeviceFacts::ScreenHeight());
    // Compares how far the long and short sides exceed 1920 by 1080. A portrait 1080 by 2400
    // screen gives 1.25 against 1 and is wide; 1536 by 2048 gives about 1.07 against 1.42 and is
    // not. Exactly 16:9 counts as wide.
    IsWideScreen = engine::DeviceFacts::Orientation() == engine::ScreenOrientation::Portrait
                       ? height / 1920.0f >= width / 1080.0f
                       : width / 1920.0f >= height / 1080.0f;
    if (EventManager* events = Manager<EventManager>::Instance())
        events->Subscribe(EventHandler<SettingsLanguageChangeEvent>::Bind<&WindowManager::OnLanguageChange>(this));
}

void WindowManager::OnDestroy() {
    // Existence is tested first because the event manager may be gone before this object during
    // teardown.
    if (Manager<EventManager>::IsExist())
        Manager<EventManager>::Instance()->Unsubscribe(
            EventHandler<SettingsLanguageChangeEvent>::Bind<&WindowManager::OnLanguageChange>(this));
}

void WindowManager::Pause(bool pause) {
    if (TimeManager* time = Manager<TimeManager>::Instance()) time->SetPause(pause);
}
