/*
 * Draws the parts common to currency cells and works out a pack's price text. Both the price and
 * the sale part go through the shop controller, which may be absent; the cell is then drawn with
 * what the pack itself knows.
 */
#include "game/ui/windows/ShopCellLook.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/profile/ShopController.h"

void SetPictureNativeSize(engine::Image* image, const std::string& picture) {
    if (!image) return;
    image->SetSprite(picture);
    image->SetNativeSize();
}

std::string PackPriceText(const ShopPack& pack) {
    // A pack sold for gems or gold has no store price: its in-game price is what it costs.
    if (!pack.RealPurchase() && !pack.LocalPrice().empty()) {
        // Just the first local price is shown, and every currency other than gems is labelled as
        // gold.
        const CurrencyContainer& price = pack.LocalPrice().front();
        const char* key = price.Type == WalletCurrencyType::Gem ? "gem" : "gold";
        LocalizationManager* localization = Manager<LocalizationManager>::Instance();
        // Without a localization manager the raw key stands in, as in "50 gem".
        return std::to_string(price.Amount) + " " + (localization ? localization->GetLocaleWithoutFont(key) : key);
    }
    const ShopController* shop = ShopController::Find();
    return shop ? shop->GetProductPriceString(pack) : std::string();
}

void ShopCurrencyLook::Draw(const ShopPack& pack) const {
    const ShopController* shop = ShopController::Find();
    if (Price) Price->SetText(PackPriceText(pack));
    if (Title) Title->SetText(std::to_string(pack.Count()));
    SetPictureNativeSize(Image, pack.Picture());
    const bool sale = pack.Sale() > 0;
    if (SaleLabel) SaleLabel->SetActive(sale);
    if (OldPriceContainer) OldPriceContainer->SetActive(sale);
    if (sale && OldPrice && shop) {
        // The old price is made up from the current one and loses its fraction: 4.00 becomes 5,
        // and 3.99 becomes 4.98, shown as 4.
        const auto whole = static_cast<long long>(std::floor(shop->GetProductPriceFloat(pack) * 1.25f));
        OldPrice->SetText(std::to_string(whole) + " " + shop->GetProductCurrencyCode(pack));
    }
}
