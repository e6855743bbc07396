/*
 * Implements the badge base class and the list of handlers told about its changes. SetView and
 * Reset write the flag first and then notify, so a handler reads the new state. Initialize runs
 * the subclass hooks in a fixed order, and the subscription hooks are skipped when there is no
 * event bus.
 */
#include "game/ui/widgets/Notification.h"

#include <algorithm>
#include <exception>
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/serial/RecordTypes.h"
#include "game/core/events/EventManager.h"

int NotificationChangeList::AddListener(Handler handler) {
    // Tokens are counted up from 1 and not reused, so zero can stand for no listener.
    _handlers.push_back({++_nextToken, std::move(handler)});
    return _nextToken;
}

void NotificationChangeList::RemoveListener(int token) {
    // An unknown token, or one already removed, matches nothing and is ignored.
    std::erase_if(_handlers, [token](const Entry& entry) { return entry.Token == token; });
}

void NotificationChangeList::Invoke(std::string_view action, std::string_view badge) const {
    // A handler may add or remove handlers (a dot destroyed by its owner): run the ones listed
    // when the change began that are still listed when their turn comes, each from a copy.
    std::vector<int> tokens;
    // The tokens are copied, not the handlers: one added during this run is first called at the
    // next change.
    tokens.reserve(_handlers.size());
    for (const Entry& entry : _handlers) tokens.push_back(entry.Token);
    for (const int token : tokens) {
        const auto listed = std::find_if(_handlers.begin(), _handlers.end(),
                                         [token](const Entry& entry) { return entry.Token == token; });
        if (listed == _handlers.end()) continue;
        // The copy keeps the function alive if the handler removes itself, or grows the list,
        // while it runs.
        const Handler call = listed->Call;
        std::string failure;
        try {
            call();
            // Success goes on to the next token; the lines after the catch blocks run for a
            // failure.
            continue;
        } catch (const std::exception& error) {
            failure = error.what();
        } catch (...) {
            failure = "unknown failure";
        }
        std::string line(action);
        // The badge name replaces the placeholder: "Reset {0}" becomes "Reset
        // NotificationBooleanHell". An action without one is logged unchanged.
        if (const auto at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, badge);
        engine::Log::Info(line + failure);
    }
}

void Notification::SetView() {
    if (!IsCanSetView()) return;
    Viewed = true;
    NotifyChange("Set view {0}");
}

void Notification::Reset() {
    Viewed = false;
    NotifyChange("Reset {0}");
}

void Notification::Initialize() {
    if (_isInitialized) return;
    // Set before the hooks run, so a nested call from one of them returns at once.
    _isInitialized = true;
    Subscribe();
    OnInitialize();
    OnCheck();
}

void Notification::Subscribe() {
    if (Manager<EventManager>::IsExist()) OnSubscribe();
}

void Notification::UnSubscribe() {
    if (Manager<EventManager>::IsExist()) OnUnSubscribe();
}

void Notification::Clear() {
    UnSubscribe();
    OnClear();
}

std::string_view Notification::TypeName() const {
    // Looked up by the dynamic type, so a subclass gives its own registered name; an unregistered
    // one falls back to the base name below.
    if (const auto* entry = engine::RecordTypes::Find(typeid(Notification), typeid(*this))) {
        std::string_view name = entry->Name;
        // "Notifications.NotificationBooleanHell, Pelgrin" prints as its class.
        name = name.substr(0, name.find(','));
        if (const auto dot = name.rfind('.'); dot != std::string_view::npos) name.remove_prefix(dot + 1);
        return name;
    }
    return "Notification";
}
