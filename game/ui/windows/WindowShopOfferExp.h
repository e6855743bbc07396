#pragma once

#include "game/ui/windows/WindowShopOffer.h"

/// The shop offer of heaven or hell experience.
class WindowShopOfferExp : public WindowShopOffer {};
