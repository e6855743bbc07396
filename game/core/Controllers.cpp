/*
 * Builds the controllers from the Slots table and passes both start-up rounds on to them. A slot
 * left empty by the constructor is skipped in each round.
 */
#include "game/core/Controllers.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/serial/ComponentTypes.h"

Controllers::Controllers() {
    for (size_t i = 0; i < Slots.size(); ++i) {
        if (!engine::ComponentTypes::Find(Slots[i].TypeName)) {
            engine::Log::Debug(std::string("Controllers: no ") + std::string(Slots[i].TypeName) + " in this build");
            continue;
        }
        engine::GameObject* object = engine::GameObject::Create(std::string(Slots[i].ObjectName));
        engine::DontDestroyOnLoad(object);
        // The registry is asked by name only, so the cast leaves the slot null if that type is not
        // a Controller.
        _slots[i] = dynamic_cast<Controller*>(engine::ComponentTypes::AddTo(*object, Slots[i].TypeName));
    }
}

void Controllers::Initialize() {
    for (auto& slot : _slots)
        if (Controller* controller = slot.Get()) controller->Initialize();
}

void Controllers::LateInitialize() {
    for (auto& slot : _slots)
        if (Controller* controller = slot.Get()) controller->LateInitialize();
}
