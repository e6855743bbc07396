/*
 * Answers which object lies under a touch from the event system's pointer data, and caches the
 * scene's module in a static reference that is looked up on demand.
 */
#include "game/mechanisms/input/InputModuleV2.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

void InputModuleV2::Awake() {
    engine::EventSystem::Current();
    // The waking module stays; the others go with their whole objects, including whatever else
    // sits on them.
    for (InputModuleV2* other : engine::FindObjectsOfType<InputModuleV2>(true))
        if (other != this) engine::Destroy(&other->GetGameObject());
}

void InputModuleV2::OnDestroy() {
    // A module that is not the cached one must not clear the reference.
    if (currentInput == this) currentInput.Reset();
}

InputModuleV2* InputModuleV2::CurrentInput() {
    if (!currentInput) currentInput.Reset(engine::FindObjectOfType<InputModuleV2>());
    if (!currentInput) engine::Log::Error("Missing InputModuleV2.");
    return currentInput.Get();
}

engine::GameObject* InputModuleV2::ObjectUnderPointer(int) const {
    const engine::EventSystem& events = engine::EventSystem::Current();
    for (int i = 0; i < engine::Input::TouchCount(); ++i)
        if (const engine::PointerEventData* data = events.GetPointerData(engine::Input::GetTouch(i).fingerId))
            return data->PointerEnter.Get();
    return nullptr;
}

bool InputModuleV2::ObjectUnderPointer(const engine::GameObject* object) const {
    return object && ObjectUnderPointer() == object;
}
