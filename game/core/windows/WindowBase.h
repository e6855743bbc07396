#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "game/core/windows/WindowShowSettings.h"

/// The base of every window: a component at the root of a window template, on the object that
/// carries the window's own canvas. The window manager shows, stacks and closes it; the hooks
/// below are what each window type refines.
class WindowBase : public engine::Behaviour {
public:
    /// The canvas on the window's own object; its sorting order is the window's place in the stack.
    engine::Ref<engine::Canvas> Canvas;
    /// True from OnClose until the next OnShow.
    bool IsClosing = false;
    /// Set by the first show; never cleared.
    bool IsReady = false;
    /// The settings of the last OnShow.
    WindowShowSettings Settings;

    /// Hides the window (kept for reuse) with the close sound.
    virtual void Close();
    /// Called on every window, hidden ones too, when the language changes.
    virtual void RefreshLanguage() {}
    /// Called when the window is made or reactivated by a show.
    virtual void OnShow(const WindowShowSettings& settings);
    /// Called when a show finds the window already open, or a close leaves it on top.
    virtual void OnBecameCurrent();
    virtual void OnClose() { IsClosing = true; }
    /// Runs when the window's object is created, before any show.
    virtual void OnCreated();
    virtual void Ready();
    /// Runs on every show, after IsReady is set.
    virtual void OnReady() {}

    /// No other open window stands at or above this one.
    bool IsCurrent() const;
    /// Gives the canvas the UI camera (the object tagged "UiCamera"), else the main camera.
    void RefreshCamera();

    /// Where the world point shows on this window's canvas (the origin without a canvas).
    engine::Vector3 GetWorldToUi(const engine::Vector3& pos) const;

    /// The window type's registered name ("WindowLoading"): its template and analytics name.
    std::string TypeName() const;

    void Awake() override { OnCreated(); }
    /// A canvas still without a camera tries again after every frame's updates.
    void LateUpdate() override;
};
