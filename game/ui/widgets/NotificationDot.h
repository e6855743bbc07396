#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/NotificationType.h"

class Notification;
class NotificationBooleanList;
struct HellLevelUpEvent;

/// A red dot on a button, with an optional number; its owner switches it.
class NotificationDot : public engine::Behaviour {
public:
    /// Set by the first Show or the creation step.
    bool IsInitialized = false;

    virtual void Show(bool state, int number);
    virtual void Show(bool state);
    void Check() { OnCheck(); }

    template <class V>
    void Fields(V& v) {
        v("_dot", _dot);
        v("_title", _title);
    }

protected:
    virtual void OnCheck() {}
    virtual void OnAwake() {}

    void Awake() override;
    void Start() override { OnCheck(); }

    engine::Ref<engine::GameObject> _dot;
    engine::Ref<engine::Text> _title;
};

/// A dot bound to one badge of the notification controller: shown while the badge is not viewed.
class NotificationDotExtended : public NotificationDot {
public:
    template <class V>
    void Fields(V& v) {
        NotificationDot::Fields(v);
        v("_key", _key);
    }

protected:
    virtual void GetNotification();
    virtual void OnInitialize() {}
    virtual void OnUnSubscribe() {}
    virtual void OnSubscribe() {}
    virtual void OnChange();

    void OnAwake() override { Initialize(); }
    void OnDestroy() override;
    /// The badge's flag; true when no badge is bound.
    bool BadgeViewed() const;

    NotificationType _key = NotificationType::None;
    std::shared_ptr<Notification> _notification;

private:
    void Initialize();

    int _changeToken = 0;
};

/// Shows the count of a number badge (0 for any other badge).
class NotificationDotExtendedNumber : public NotificationDotExtended {
public:
    void Show(bool state, int number) override;
    using NotificationDotExtended::Show;

    template <class V>
    void Fields(V& v) {
        NotificationDotExtended::Fields(v);
        v("_number", _number);
        v("_numberNotification", _numberNotification);
    }

protected:
    void OnInitialize() override { OnChange(); }
    void OnChange() override;

private:
    engine::Ref<engine::Text> _number;
    engine::Ref<engine::GameObject> _numberNotification;
};

/// The hell dot: also runs its check on a hell level-up.
class NotificationDotHell : public NotificationDotExtended {
protected:
    void OnInitialize() override;
    void OnSubscribe() override;
    void OnUnSubscribe() override;

private:
    void OnHellLevelUp(const HellLevelUpEvent&) { OnCheck(); }
};

/// A dot over a whole building list badge.
class NotificationDotExtendedBooleanList : public NotificationDotExtended {};

/// A dot over one item of a building list badge; shown while the item is not viewed.
class NotificationDotExtendedBooleanListItem : public NotificationDotExtended {
public:
    void SetId(std::string itemId);

    template <class V>
    void Fields(V& v) {
        NotificationDotExtended::Fields(v);
        v("_itemId", _itemId);
    }

protected:
    void GetNotification() override;
    void OnInitialize() override { OnChange(); }
    void OnChange() override;

private:
    std::string _itemId;
    NotificationBooleanList* _booleanList = nullptr;
};
