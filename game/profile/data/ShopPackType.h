#pragma once

/// A shop pack's kind; each kind has a pack class of its own.
enum class ShopPackType : int { Currency = 0, NoAds = 1, FruitSkins = 2, ExpHeaven = 3, ExpHell = 4, Chest = 5 };

/// The store's product kind, handed to the store only.
enum class ProductType : int { Consumable = 0, NonConsumable = 1, Subscription = 2 };
