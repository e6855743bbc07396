/*
 * Holds the parts of the bus that need no record type: removing a handler and turning a handler's
 * exception into one log line. Publish calls LogFailure from its catch blocks, so the failure ends
 * there and the next handler still runs.
 */
#include "game/core/events/EventManager.h"

#include <algorithm>
#include <string>

#include "engine/core/HookFailures.h"
#include "engine/core/Log.h"
#include "engine/serial/Fields.h"
#include "game/core/Provided.h"
#include "game/core/scenes/ISceneManager.h"

void EventManager::Unsubscribe(std::type_index type, const EventHandlerBase& eventAction) {
    if (!eventAction) return;
    auto found = _events.find(type);
    if (found == _events.end()) return;
    auto& list = found->second;
    // One call removes one entry, so a handler subscribed twice still runs once afterwards. A
    // publication under way walks its own snapshot, which this erase does not touch.
    if (auto entry = std::find(list.begin(), list.end(), eventAction); entry != list.end()) list.erase(entry);
}

void EventManager::LogFailure(std::string_view failure) {
    ISceneManager* scenes = Provided<ISceneManager>::Instance();
    const std::string scene = scenes ? scenes->CurrentSceneName() : std::string();
    std::string text = "[FATAL] Error on publish event, scene ";
    text += scene.empty() ? "None" : scene;
    text += " + is exit ";
    text += scenes ? "No" : "Yes";
    text += " ";
    text += failure;
    engine::Log::Error(text);
    engine::HookFailures::Note(text);
}

std::string EventManager::Describe(const std::exception& error) {
    // typeid on a reference to a polymorphic object gives the thrown class, not std::exception.
    return engine::ReadableTypeName(typeid(error)) + ": " + error.what();
}
