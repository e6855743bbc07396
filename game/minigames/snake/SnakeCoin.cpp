/*
 * Gives a dropped coin its currency and icon, and on pickup adds one unit to the wallet if the
 * player took it, then returns the coin to its pool or, without one, deactivates it.
 */
#include "game/minigames/snake/SnakeCoin.h"

#include "game/core/IGameRoot.h"
#include "game/core/Provided.h"
#include "game/profile/Player.h"

void SnakeCoin::Init(Pool* pool, WalletCurrencyType type) {
    _pool.Reset(pool);
    _type = type;
    const auto index = static_cast<size_t>(type);
    if (engine::SpriteRenderer* render = _render.Get(); render && index < _walletIcons.size())
        render->SetSprite(_walletIcons[index]);
}

void SnakeCoin::Take(bool player) {
    if (player)
        if (IGameRoot* root = Provided<IGameRoot>::Instance()) root->CurrentPlayer().Wallet.Add(_type, 1);
    if (Pool* pool = _pool.Get()) pool->ToPool(this);
    else GetGameObject().SetActive(false);
}
