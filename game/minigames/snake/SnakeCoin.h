#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/utils/Pool.h"
#include "game/profile/WalletCurrencyType.h"

/// A coin or gem dropped where a snake died; any part of any snake takes it, only the player's
/// snake is credited.
class SnakeCoin : public engine::Behaviour {
public:
    void Init(Pool* pool, WalletCurrencyType type);
    void Take(bool player);

    WalletCurrencyType Type() const { return _type; }
    Pool* OwnPool() const { return _pool.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_walletIcons", _walletIcons);
        v("_render", _render);
    }

private:
    std::vector<std::shared_ptr<engine::Sprite>> _walletIcons;
    engine::Ref<engine::SpriteRenderer> _render;
    WalletCurrencyType _type = WalletCurrencyType::Gold;
    engine::Ref<Pool> _pool;
};
