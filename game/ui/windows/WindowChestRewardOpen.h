/*
 * Init fills the list from the game data, while Fields exposes by name the two references it works
 * on.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/windows/WindowBase.h"

/// A list of the reward chest ladder's rewards.
class WindowChestRewardOpen : public WindowBase {
public:
    void Init();

    template <class V>
    void Fields(V& v) {
        v("_root", _root);
        v("_container", _container);
    }

private:
    engine::Ref<engine::RectTransform> _root;
    engine::Ref<engine::RectTransform> _container;
};
