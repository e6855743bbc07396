/*
 * Forwards each question to the InputSystem of the current world and keeps no state itself. The
 * system is looked up anew on each call, so the answers follow a change of world. When there is
 * none, the methods fall back to false, zero or empty values.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {

// Exists is asked first, so Current is reached only when there is a world. The result can be null,
// which callers must check.
const InputSystem* System() { return World::Exists() ? World::Current().FindSystem<InputSystem>() : nullptr; }

// Keeps out-of-range numbers away from MouseKey; such a button reads as not pressed.
bool ValidButton(int button) { return button >= 0 && button < InputSystem::MouseButtonCount; }

}  // namespace

Vector3 Input::MousePosition() {
    const InputSystem* input = System();
    return input ? Vector3(input->MousePosition()) : Vector3();
}

bool Input::GetMouseButton(int button) {
    const InputSystem* input = System();
    return input && ValidButton(button) && input->Key(InputSystem::MouseKey(button));
}

bool Input::GetMouseButtonDown(int button) {
    const InputSystem* input = System();
    return input && ValidButton(button) && input->KeyDown(InputSystem::MouseKey(button));
}

bool Input::GetMouseButtonUp(int button) {
    const InputSystem* input = System();
    return input && ValidButton(button) && input->KeyUp(InputSystem::MouseKey(button));
}

int Input::TouchCount() {
    const InputSystem* input = System();
    return input ? input->TouchCount() : 0;
}

Touch Input::GetTouch(int index) {
    const InputSystem* input = System();
    // Asking for touch 0 while TouchCount is 0 logs an error too, so check the count first.
    if (!input || index < 0 || index >= input->TouchCount()) {
        Log::Error("Input::GetTouch(" + std::to_string(index) + ") asks for a touch that does not exist");
        return {};
    }
    return *input->PrimaryTouch();
}

bool Input::GetKey(KeyCode key) {
    const InputSystem* input = System();
    return input && input->Key(key);
}

bool Input::GetKeyDown(KeyCode key) {
    const InputSystem* input = System();
    return input && input->KeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    const InputSystem* input = System();
    return input && input->KeyUp(key);
}

bool Input::AnyKey() {
    const InputSystem* input = System();
    return input && input->AnyKey();
}

bool Input::AnyKeyDown() {
    const InputSystem* input = System();
    return input && input->AnyKeyDown();
}

const char* Input::InputString() {
    const InputSystem* input = System();
    // Not null in either case.
    return input ? input->InputString().c_str() : "";
}

}  // namespace engine
