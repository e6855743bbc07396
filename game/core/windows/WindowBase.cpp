/*
 * Ties a window to its canvas, the window manager and the event manager. OnCreated looks up the
 * canvas that the camera and conversion methods use, so an override has to call it. Closing and
 * the test for the current window are passed to the manager; without one, Close does nothing and
 * IsCurrent is false.
 */
#include "game/core/windows/WindowBase.h"

#include "engine/core/GameObject.h"
#include "engine/serial/ComponentTypes.h"
#include "engine/serial/Fields.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/WindowEvents.h"
#include "game/core/utils/Utils.h"
#include "game/core/windows/WindowManager.h"

namespace {

template <class Event>
void Announce(WindowBase* window) {
    if (EventManager* events = Manager<EventManager>::Instance()) events->Publish(Event{window});
}
}  // namespace

void WindowBase::Close() {
    if (WindowManager* manager = Manager<WindowManager>::Instance()) manager->Close(this, false, true);
}

void WindowBase::OnShow(const WindowShowSettings& settings) {
    Settings = settings;
    RefreshCamera();
    // CloseWindow ignores a window marked as closing, so a reused window could not be closed again
    // without this reset.
    IsClosing = false;
    Ready();
    // Published last, so listeners get a window whose settings, camera and ready hook are done.
    Announce<WindowOpenEvent>(this);
}

void WindowBase::OnBecameCurrent() { Announce<WindowBecomeCurrentEvent>(this); }

void WindowBase::OnCreated() { Canvas = GetGameObject().GetComponent<engine::Canvas>(); }

void WindowBase::Ready() {
    IsReady = true;
    OnReady();
}

bool WindowBase::IsCurrent() const {
    WindowManager* manager = Manager<WindowManager>::Instance();
    return manager && manager->IsCurrent(this);
}

void WindowBase::RefreshCamera() {
    if (engine::Canvas* canvas = Canvas.Get()) Utils::RefreshCanvasCamera(*canvas);
}

void WindowBase::LateUpdate() {
    if (engine::Canvas* canvas = Canvas.Get(); canvas && !canvas->WorldCamera()) RefreshCamera();
}

engine::Vector3 WindowBase::GetWorldToUi(const engine::Vector3& pos) const {
    const engine::Canvas* canvas = Canvas.Get();
    return canvas ? Utils::WorldToUISpace(*canvas, pos) : engine::Vector3::Zero();
}

std::string WindowBase::TypeName() const {
    // typeid on the object gives its most derived type, so each window reports its own name; an
    // unregistered type falls back to a readable form.
    const engine::ComponentType* type = engine::ComponentTypes::Find(typeid(*this));
    return type ? type->Name : engine::ReadableTypeName(typeid(*this));
}
