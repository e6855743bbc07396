#pragma once

#include "game/ui/windows/WindowShopOffer.h"

/// The shop offer of fruit skins.
class WindowShopOfferFruitSkins : public WindowShopOffer {};
