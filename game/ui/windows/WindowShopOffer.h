#pragma once

#include <memory>
#include <vector>

#include "game/core/windows/WindowBase.h"

namespace Core::Profile {
class Offer;
}

/// The design the three shop-offer windows share: the first level of a stage opens one of
/// them with the offers available at that moment.
class WindowShopOffer : public WindowBase {
public:
    /// Every offer available now; the window shows the first of its own kind.
    void Initialize(std::vector<std::shared_ptr<Core::Profile::Offer>> newOffers) { _offers = std::move(newOffers); }

protected:
    std::vector<std::shared_ptr<Core::Profile::Offer>> _offers;
};
