#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/serial/Fields.h"
#include "game/core/Manager.h"
#include "game/core/windows/WindowBase.h"
#include "game/core/windows/WindowShowSettings.h"

struct SettingsLanguageChangeEvent;

/// The window stack. Shows windows by type, making each from its template
/// ("Worm/Prefabs/Windows/<Type>Prefab") on first use and keeping it for reuse; stacks them by
/// canvas sorting order; stops game time while a pausing window is on top. Windows are children
/// of the manager's object, so they outlive scene loads until Clear.
class WindowManager : public Manager<WindowManager> {
public:
    using WindowSettings = ::WindowShowSettings;

    /// The canvas sorting order given to the window shown last: +1 per show, -1 when the top
    /// window closes, 0 after Clear.
    inline static int SortingOrder = 0;
    /// Set when the manager starts; nothing reads it.
    bool IsWideScreen = false;

    /// The window of type T, made on first use, reused afterwards. Throws when its template is
    /// missing (the counter has risen and the analytics event is sent by then).
    template <class T>
    T* Show(const WindowSettings& settings = {}) {
        return static_cast<T*>(ShowWindow(KindOf<T>(), nullptr, false, settings));
    }
    /// The window of type T, or null (logged) when it cannot be made, as when its template is
    /// missing: for callers that go on without it.
    template <class T>
    T* TryShow(const WindowSettings& settings = {}) {
        return static_cast<T*>(TryShowWindow(KindOf<T>(), settings));
    }
    /// The same for an instance the caller holds; null loads the bare type name's template.
    template <class T>
    T* Show(T* window, const WindowSettings& settings = {}) {
        return static_cast<T*>(ShowWindow(KindOf<T>(), window, true, settings));
    }

    /// Hides (or destroys) the window; lowers the counter when it is the top window.
    void Close(WindowBase* windowBase, bool withDestroy, bool withSound);
    /// Closes the top window if it is a T, else the first T in any state.
    template <class T>
    void Close(bool withDestroy, bool withSound) {
        CloseOfKind(KindOf<T>(), withDestroy, withSound);
    }
    /// The closing steps proper; nothing for an absent or closing window.
    void CloseWindow(WindowBase* window, bool withDestroy, bool withSound);

    /// The first open window that is a T, or null.
    template <class T>
    T* Get() const {
        // Found by type alone, without the kind's name, so that a check made every frame costs
        // no allocation.
        return static_cast<T*>(FindOfKind(WindowKind{{}, &IsA<T>}, true));
    }
    template <class T>
    bool IsOpen() const {
        return Get<T>() != nullptr;
    }
    template <class T>
    bool IsClosed() const {
        return Get<T>() == nullptr;
    }
    /// The open window with the highest sorting order (the earlier one on a tie), or null.
    WindowBase* GetActiveWindow() const;
    /// No other open window has a sorting order at or above this one's.
    bool IsCurrent(const WindowBase* window) const;
    std::vector<WindowBase*> GetAllWindowsWithLayerMore(int layer) const;
    /// Destroys every window but those whose canvas is tagged "UiWindowAboveAll" or
    /// "UiWindowSystem", and resets the counter.
    void Clear();
    void OnSceneDebuggerSwitchScene(const std::string& sceneName);
    void OnLanguageChange(const SettingsLanguageChangeEvent& data);

    /// Every window made and not destroyed, in order of first creation.
    std::vector<WindowBase*> Windows() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct WindowKind {
        std::string Name;
        bool (*IsInstance)(const WindowBase*);
    };
    template <class T>
    static WindowKind KindOf() {
        return {TypeNameOf<T>(), &IsA<T>};
    }
    template <class T>
    static bool IsA(const WindowBase* window) {
        return dynamic_cast<const T*>(window) != nullptr;
    }
    template <class T>
    static std::string TypeNameOf() {
        const engine::ComponentType* type = engine::ComponentTypes::Find(typeid(T));
        return type ? type->Name : engine::ReadableTypeName(typeid(T));
    }
    WindowBase* ShowWindow(const WindowKind& kind, WindowBase* given, bool callerHeld, const WindowSettings& settings);
    WindowBase* TryShowWindow(const WindowKind& kind, const WindowSettings& settings);
    WindowBase* Make(const WindowKind& kind, const std::string& path);
    void CloseOfKind(const WindowKind& kind, bool withDestroy, bool withSound);
    WindowBase* FindOfKind(const WindowKind& kind, bool activeOnly) const;
    /// The last open window of the list, optionally skipping closing ones.
    WindowBase* Top(bool skipClosing) const;
    static void Pause(bool pause);

    std::vector<engine::Ref<WindowBase>> _windows;
};
