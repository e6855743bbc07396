#pragma once

#include <memory>

namespace Data {
class HellBuilding;
}

/// Buys a hell building for its gold price, as the hell card and the hell shop do: without the
/// gold the not-enough-gold window opens; a purchase plays "hell_build". True when bought.
bool BuyHellBuilding(const std::shared_ptr<Data::HellBuilding>& building);
