/*
 * Turns the primary button's press and release into calls on one clickable. A press that is not
 * over the UI takes the first hit with a clickable on its object or an ancestor, and remembers it.
 * The release goes to that remembered object, wherever the pointer is by then.
 */
#include "game/mechanisms/input/ObjectsClicker.h"

#include "engine/input/Input.h"

void ObjectsClicker::Awake() { _gameCamera.Reset(engine::Camera::Main()); }

void ObjectsClicker::Update() {
    if (engine::Input::GetMouseButtonDown(0)) TryDownClick();
    if (engine::Input::GetMouseButtonUp(0)) Up();
}

void ObjectsClicker::TryDownClick() {
    if (PointerHits::OverUi()) return;
    _hits.Cast(_gameCamera.Get());
    for (size_t i = 0; i < _hits.Count(); ++i)
        if (IClickable* clickable = _hits.CandidateAt<IClickable>(i)) {
            Down(clickable);
            return;
        }
}

void ObjectsClicker::Down(IClickable* clickable) {
    // A second press without a release between lets go of the old object first, so two are never
    // held at once.
    if (IClickable* previous = _clickedObject.Get(); previous && previous != clickable) {
        previous->TryUpClick();
        _clickedObject.Reset();
    }
    _clickedObject.Reset(clickable);
    // A failing object must not stop the clicker; it still hears its release.
    try {
        clickable->TryDownClick();
    } catch (...) {}
}

void ObjectsClicker::Up() {
    IClickable* clicked = _clickedObject.Get();
    if (!clicked) return;
    try {
        clicked->TryUpClick();
    } catch (...) {}
    _clickedObject.Reset();
}
