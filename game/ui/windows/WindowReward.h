#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/windows/WindowBase.h"
#include "game/profile/PurchaseContainer.h"

namespace engine {
class GameObject;
}

/// Shows granted rewards one at a time. Rewards granted while one is on screen join the queue;
/// the close action runs once, after the last of them.
class WindowReward : public WindowBase {
public:
    /// Queues `items`, then shows the next reward; with nothing queued closes without the
    /// action. `onClose` replaces the action given before.
    void Init(const std::vector<PurchaseContainer>& items, std::function<void()> onClose);
    /// The next reward, or, after the last, the close action and the close.
    void OnClickClose();

    /// The rewards still to show, the one on screen not among them.
    const std::vector<PurchaseContainer>& Queue() const { return _items; }

    template <class V>
    void Fields(V& v) {
        v("_root", _root);
        v("_container", _container);
        v("_audio", _audio);
    }

private:
    engine::Ref<engine::GameObject> _root;
    engine::Ref<engine::RectTransform> _container;
    std::vector<std::string> _audio;
    std::vector<PurchaseContainer> _items;
    std::function<void()> _onClose;
};
