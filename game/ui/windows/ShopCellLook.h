#pragma once

#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class ShopPack;

/// What the gold and gem cells draw alike: the price, the count as the title, the
/// picture at its own size, and, for a pack on sale, the struck-out price of a quarter more.
struct ShopCurrencyLook {
    engine::Text* Title = nullptr;
    engine::Text* Price = nullptr;
    engine::Image* Image = nullptr;
    engine::GameObject* SaleLabel = nullptr;
    engine::GameObject* OldPriceContainer = nullptr;
    engine::Text* OldPrice = nullptr;

    void Draw(const ShopPack& pack) const;
};

/// The store's price of a real-money pack; the in-game price of one sold for gems or gold.
std::string PackPriceText(const ShopPack& pack);

/// The picture at the image's own pixel size.
void SetPictureNativeSize(engine::Image* image, const std::string& picture);
