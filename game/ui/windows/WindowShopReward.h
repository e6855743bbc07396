#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/windows/WindowBase.h"
#include "game/profile/PurchaseContainer.h"

namespace engine {
class GameObject;
}

/// A list of rewards, each as a small cell; kinds without a look are left out.
class WindowShopReward : public WindowBase {
public:
    void Init(const std::vector<PurchaseContainer>& items);

    template <class V>
    void Fields(V& v) {
        v("_root", _root);
        v("_container", _container);
    }

private:
    engine::Ref<engine::GameObject> _root;
    engine::Ref<engine::RectTransform> _container;
};
