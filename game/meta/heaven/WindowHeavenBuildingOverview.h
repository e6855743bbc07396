#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/NotificationDot.h"

class WindowHeaven;

/// The bubble over one build place in build mode: it follows its place on screen, shows whether
/// the heaven level has unlocked the place and, when it has, opens the heaven shop for it.
class WindowHeavenBuildingOverview : public engine::Behaviour {
public:
    int Place = 0;
    /// The heaven level (0-based) that unlocks the place.
    int Level = 0;

    void Init(engine::Transform* placeTransform, int place, int level, WindowHeaven* heaven);
    void Show(bool on);
    void OnClickBubble();
    void ShowBubble(std::function<void()> onEnd);
    void HideBubble(std::function<void()> onEnd);
    engine::GameObject* BubbleRoot() const { return _bubbleRoot.Get(); }
    bool IsAvailable() const;

    template <class V>
    void Fields(V& v) {
        v("_bubbleRoot", _bubbleRoot);
        v("_availableContainer", _availableContainer);
        v("_titleLock", _titleLock);
        v("_noAvailableContainer", _noAvailableContainer);
        v("_notificationDot", _notificationDot);
    }

    void Update() override;

private:
    engine::Ref<engine::GameObject> _bubbleRoot;
    engine::Ref<engine::GameObject> _availableContainer;
    engine::Ref<engine::Text> _titleLock;
    engine::Ref<engine::GameObject> _noAvailableContainer;
    engine::Ref<NotificationDotExtendedBooleanListItem> _notificationDot;
    engine::Ref<engine::Transform> _placeTransform;
    engine::Ref<WindowHeaven> _heaven;
};
