#pragma once

#include "game/ui/windows/WindowShopOffer.h"

/// The shop offer of gold.
class WindowShopOfferGold : public WindowShopOffer {};
