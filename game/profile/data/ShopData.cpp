/*
 * Finds packs, offers and ad requests by linear scan, skipping null entries and returning null
 * when nothing matches.
 */
#include "game/profile/data/ShopData.h"

std::shared_ptr<ShopPack> ShopData::GetPack(std::string_view id) const {
    for (const auto& pack : _packs)
        if (pack && pack->Id() == id) return pack;
    return nullptr;
}

std::shared_ptr<ShopOffer> ShopData::GetOfferByPack(std::string_view id) const {
    for (const auto& offer : _offer)
        if (offer && offer->Pack() && offer->Pack()->Id() == id) return offer;
    return nullptr;
}

// The pointer refers into `_adsRequests`, so it must not outlive this object or a change to that
// list.
const ShopData::AdsBuyRequest* ShopData::GetAdsRequest(int stage, int level) const {
    for (const AdsBuyRequest& request : _adsRequests)
        if (request.Stage == stage && request.Level == level) return &request;
    return nullptr;
}
