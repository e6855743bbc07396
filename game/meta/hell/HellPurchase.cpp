/*
 * Sells one hell building to the current player: the price is looked up and checked against the
 * wallet before the profile is asked to make the purchase, and the sound follows success only.
 */
#include "game/meta/hell/HellPurchase.h"

#include "game/core/audio/AudioManager.h"
#include "game/core/windows/WindowManager.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/data/ProviderManager.h"
#include "game/ui/windows/WindowNotEnoughsGold.h"

bool BuyHellBuilding(const std::shared_ptr<Data::HellBuilding>& building) {
    Core::Profile::Player* player = ProfilerController::Current();
    if (!building || !player) return false;
    const int price = Manager<ProviderManager>::Instance()->Data().HellData().GetBuildPrice(building.get());
    if (!player->Wallet.Has(WalletCurrencyType::Gold, price)) {
        if (Manager<WindowManager>::IsExist()) Manager<WindowManager>::Instance()->TryShow<WindowNotEnoughsGold>();
        return false;
    }
    // The profile may still refuse; then no window opens and no sound plays.
    if (!player->Hell.BuyBuilding(building)) return false;
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot("hell_build");
    return true;
}
