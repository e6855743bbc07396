#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "game/ui/widgets/NotificationType.h"

/// The handlers told after each change of a badge. Each runs inside a guard of its own, so a
/// failing one is logged and the rest (the saving among them) still run.
class NotificationChangeList {
public:
    using Handler = std::function<void()>;

    /// Returns a token for RemoveListener.
    int AddListener(Handler handler);
    void RemoveListener(int token);
    int ListenerCount() const { return static_cast<int>(_handlers.size()); }
    /// `action` names the change in the log line of a failing handler ("Set view {0}").
    void Invoke(std::string_view action, std::string_view badge) const;

private:
    struct Entry {
        int Token;
        Handler Call;
    };
    std::vector<Entry> _handlers;
    int _nextToken = 0;
};

/// A saved flag that says whether the player has seen something new; the red dots show it
/// while it is not viewed. A plain object owned by the notification controller.
class Notification {
public:
    virtual ~Notification() = default;

    NotificationType Id = NotificationType::None;
    /// False while the dot shows.
    bool Viewed = false;
    NotificationChangeList OnChange;

    /// Marks it viewed when allowed, and tells its handlers even when it already was.
    virtual void SetView();
    /// Shows it again.
    virtual void Reset();
    virtual bool IsCanSetView() const { return true; }
    virtual void OnInitialize() {}
    virtual void OnCheck() {}
    virtual void OnClear() {}
    virtual void OnSubscribe() {}
    virtual void OnUnSubscribe() {}
    virtual void CalculateAll() {}
    virtual void OnSetView() {}

    /// Once per run: subscriptions, then its own set-up and check.
    void Initialize();
    /// Only while the event bus exists.
    void Subscribe();
    void UnSubscribe();
    void Check() { OnCheck(); }
    void Clear();

    /// The class's name, as the log lines print it.
    std::string_view TypeName() const;

    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("Viewed", Viewed);
    }

protected:
    void NotifyChange(std::string_view action) const { OnChange.Invoke(action, TypeName()); }

private:
    bool _isInitialized = false;
};
