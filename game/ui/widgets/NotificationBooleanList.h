#pragma once

#include <string>
#include <string_view>

#include "engine/serial/InsertionMap.h"
#include "game/ui/widgets/Notification.h"

struct HeavenViewBuildingEvent;
struct HellViewBuildEvent;

/// A badge over a list of items, each viewed or not; viewed when every item is.
class NotificationBooleanList : public Notification {
public:
    engine::InsertionMap<bool> Items;

    bool Has(std::string_view itemId) const { return Items.Contains(itemId); }
    /// A new id enters as not viewed (the flag is not read); no change is announced.
    void Add(std::string_view itemId, bool b = false);
    /// Stores the value of a listed id; an id not listed is added as not viewed, whatever
    /// `viewed` says. Announces the change.
    void Update(std::string_view itemId, bool viewed);
    /// False for an id that is not listed.
    bool IsView(std::string_view itemId) const;
    void CalculateAll() override;

    template <class V>
    void Fields(V& v) {
        v("Items", Items);
        Notification::Fields(v);
    }
};

/// The heaven buildings open at the player's heaven level, by level as decimal text.
class NotificationBooleanListHeaven : public NotificationBooleanList {
public:
    ~NotificationBooleanListHeaven() override;
    void OnSubscribe() override;
    void OnUnSubscribe() override;
    void Refresh();
    /// Refreshes when the heaven scene has loaded.
    void OnSceneLoad(const std::string& from, const std::string& to);
    void OnViewBuilding(const HeavenViewBuildingEvent& event);

private:
    int _sceneListener = 0;
    bool _subscribed = false;
};

/// The hell buildings open at the player's hell level, by id.
class NotificationBooleanListHell : public NotificationBooleanList {
public:
    ~NotificationBooleanListHell() override;
    void OnInitialize() override { Refresh(); }
    void OnSubscribe() override;
    void OnUnSubscribe() override;
    void Refresh();
    /// Refreshes when the hell scene has loaded.
    void OnSceneLoad(const std::string& from, const std::string& to);
    void OnViewBuilding(const HellViewBuildEvent& event);

private:
    int _sceneListener = 0;
    bool _subscribed = false;
};
