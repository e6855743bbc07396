#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/profile/data/ShopOffer.h"

/// What the shop sells: packs, offers that present packs in steps, and the road-map points at
/// which a level start offers removing ads. Lookups scan in authored order; first match wins.
class ShopData : public DataAsset {
public:
    struct AdsBuyRequest {
        std::string Id;
        /// The stage's number.
        int Stage = 0;
        /// The level's 0-based position in its stage.
        int Level = 0;

        template <class V>
        void Fields(V& v) {
            v("Id", Id);
            v("Stage", Stage);
            v("Level", Level);
        }
    };

    using DataAsset::DataAsset;
    ShopData(std::vector<std::shared_ptr<ShopPack>> packs, std::vector<std::shared_ptr<ShopOffer>> offers,
             std::vector<AdsBuyRequest> adsRequests = {})
        : _offer(std::move(offers)), _packs(std::move(packs)), _adsRequests(std::move(adsRequests)) {}

    const std::vector<std::shared_ptr<ShopOffer>>& Offers() const { return _offer; }
    const std::vector<std::shared_ptr<ShopPack>>& Packs() const { return _packs; }
    const std::vector<AdsBuyRequest>& AdsRequests() const { return _adsRequests; }

    std::shared_ptr<ShopPack> GetPack(std::string_view id) const;
    /// The pack of that id when it is of kind T.
    template <class T>
    std::shared_ptr<T> GetPack(std::string_view id) const {
        return std::dynamic_pointer_cast<T>(GetPack(id));
    }
    /// The first pack whose store product id on this platform is `productId`, when of kind T.
    template <class T>
    std::shared_ptr<T> GetPackByRealId(std::string_view productId) const {
        for (const auto& pack : _packs)
            if (pack && pack->StoreId() == productId) return std::dynamic_pointer_cast<T>(pack);
        return nullptr;
    }
    /// Every pack of that kind, in authored order; packs not of class T are left out.
    template <class T>
    std::vector<std::shared_ptr<T>> GetPackByType(ShopPackType type) const {
        std::vector<std::shared_ptr<T>> packs;
        for (const auto& pack : _packs)
            if (pack && pack->Type() == type)
                if (auto typed = std::dynamic_pointer_cast<T>(pack)) packs.push_back(std::move(typed));
        return packs;
    }
    std::shared_ptr<ShopOffer> GetOfferByPack(std::string_view id) const;
    /// Both numbers must match.
    const AdsBuyRequest* GetAdsRequest(int stage, int level) const;

    template <class V>
    void Fields(V& v) {
        v("_offer", _offer);
        v("_packs", _packs);
        v("_adsRequests", _adsRequests);
    }

private:
    std::vector<std::shared_ptr<ShopOffer>> _offer;
    std::vector<std::shared_ptr<ShopPack>> _packs;
    std::vector<AdsBuyRequest> _adsRequests;
};
