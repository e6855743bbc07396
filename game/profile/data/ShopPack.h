/*
 * Models shop packs as a base with the id, prices and contents common to the kinds, and derived
 * classes that add what a kind needs. A field of type shared_ptr<ShopPack> goes through the codec
 * at the end, which picks the concrete class before loading, because Fields is a template and
 * cannot be virtual. A derived Fields therefore visits the base's fields first, then its own. When
 * written, a pack becomes its asset path, not its contents.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/DataAsset.h"
#include "game/profile/CurrencyContainer.h"
#include "game/profile/PurchaseContainer.h"
#include "game/profile/data/ButterflyType.h"
#include "game/profile/data/RequirementContainer.h"
#include "game/profile/data/ShopPackType.h"

/// A pack the shop sells, for in-game currency or real money, with extra contents granted
/// before the kind's own grant. The kinds derive from it; `_type` names the kind.
class ShopPack : public DataAsset {
public:
    using DataAsset::DataAsset;
    // Makes the class polymorphic, which the dynamic_pointer_cast calls in ShopData's typed
    // lookups require.
    virtual ~ShopPack() = default;

    const std::string& Id() const { return _id; }
    const std::string& IphoneId() const { return _iPhoneId; }
    const std::string& AndroidId() const { return _androidId; }
    /// The store product id of the platform the game runs on.
    const std::string& StoreId() const;
    ::ProductType ProductType() const { return _productType; }
    // The stored kind, not the C++ class: ExpHeaven and ExpHell are both ShopPackExp, and this
    // value tells them apart.
    ShopPackType Type() const { return _type; }
    int Count() const { return _count; }
    const std::vector<CurrencyContainer>& LocalPrice() const { return _localPrices; }
    /// US dollars.
    float RealPrice() const { return _realPrice; }
    // Decided by the price alone: 0.99 gives true, while a pack with store ids but a price of 0
    // gives false.
    bool RealPurchase() const { return _realPrice > 0; }
    /// The discount a rewarded video unlocks (0.3 = 30 % off).
    float Sale() const { return _sale; }
    const std::string& Picture() const { return _picture; }
    const std::vector<RequirementContainer>& Requirements() const { return _requirements; }
    bool IsAvailableOnShop() const { return _isAvailableOnShop; }
    const std::vector<PurchaseContainer>& Contain() const { return _contain; }

    /// Packs made in code (tests, tools).
    struct Setup {
        std::string Id;
        ShopPackType Type = ShopPackType::Currency;
        int Count = 0;
        std::vector<CurrencyContainer> LocalPrices;
        float RealPrice = 0;
        std::string AndroidId;
        std::string IphoneId;
        std::vector<RequirementContainer> Requirements;
        std::vector<PurchaseContainer> Contain;
    };
    // Overwrites each field that Setup carries, defaults included, so leaving out Count sets it to
    // 0. The product type, sale, picture and shop availability have no counterpart in Setup and
    // keep their values.
    void Configure(Setup setup);

    template <class V>
    void Fields(V& v) {
        v("_id", _id);
        v("_iPhoneId", _iPhoneId);
        v("_androidId", _androidId);
        v("_productType", _productType);
        // The codec's Read looks up this same key by hand to choose the class, so both spellings
        // must stay equal.
        v("_type", _type);
        v("_count", _count);
        v("_localPrices", _localPrices);
        v("_realPrice", _realPrice);
        v("_sale", _sale);
        v("_picture", _picture);
        v("_requirements", _requirements);
        v("_isAvailableOnShop", _isAvailableOnShop);
        v("_contain", _contain);
    }

private:
    std::string _id;
    std::string _iPhoneId;
    std::string _androidId;
    ::ProductType _productType = ::ProductType::Consumable;
    // The codec assumes this same kind when an asset has no integer `_type`; change both together.
    ShopPackType _type = ShopPackType::Currency;
    int _count = 0;
    std::vector<CurrencyContainer> _localPrices;
    float _realPrice = 0;
    float _sale = 0;
    std::string _picture;
    std::vector<RequirementContainer> _requirements;
    bool _isAvailableOnShop = true;
    std::vector<PurchaseContainer> _contain;
};

// The class for wallet currency, and the one loaded for an asset that does not state its kind.
class ShopPackCurrency : public ShopPack {
public:
    WalletCurrencyType CurrencyType() const { return _currencyType; }
    /// Rewarded videos that obtain a pack without a real-money price.
    int AdsRequire() const { return _adsRequire; }
    void SetCurrencyType(WalletCurrencyType type) { _currencyType = type; }

    template <class V>
    void Fields(V& v) {
        // This Fields hides the base's version instead of overriding it; without this call the id,
        // prices and other shared values would not be visited.
        ShopPack::Fields(v);
        v("_currencyType", _currencyType);
        v("_adsRequire", _adsRequire);
    }

private:
    WalletCurrencyType _currencyType = WalletCurrencyType::Gold;
    int _adsRequire = 0;
};

// Adds no data, so the inherited Fields covers it whole; being a type of its own lets typed
// lookups tell it from other packs.
class ShopPackNoAds : public ShopPack {};

class ShopPackFruitSkin : public ShopPack {
public:
    const std::string& LockPicture() const { return _lockPicture; }
    const std::vector<std::string>& Skins() const { return _skins; }
    void SetSkins(std::vector<std::string> skins) { _skins = std::move(skins); }

    template <class V>
    void Fields(V& v) {
        ShopPack::Fields(v);
        v("_lockPicture", _lockPicture);
        v("_skins", _skins);
    }

private:
    std::string _lockPicture;
    std::vector<std::string> _skins;
};

/// Heaven or hell experience, optionally with a butterfly of a given rarity.
class ShopPackExp : public ShopPack {
public:
    struct ButterflyRandom {
        int Count = 0;
        ButterflyType Type = ButterflyType::Cute;

        template <class V>
        void Fields(V& v) {
            v("Count", Count);
            v("Type", Type);
        }
    };

    const std::optional<ButterflyRandom>& Butterfly() const { return _butterfly; }
    // Passing nullopt removes the butterfly. An optional holding Count 0 still counts as present
    // to a caller that tests it.
    void SetButterfly(std::optional<ButterflyRandom> butterfly) { _butterfly = butterfly; }

    template <class V>
    void Fields(V& v) {
        ShopPack::Fields(v);
        v("_butterfly", _butterfly);
    }

private:
    std::optional<ButterflyRandom> _butterfly;
};

/// Butterflies drawn from groups: from `_butterflyMin` up to but excluding `_butterflyMax`.
class ShopPackChest : public ShopPack {
public:
    const std::string& Background() const { return _backGround; }
    const std::vector<int>& ButterflyGroup() const { return _butterflyGroup; }
    int ButterflyMin() const { return _butterflyMin; }
    int ButterflyMax() const { return _butterflyMax; }
    // Stores the values as given, without checking that min lies below max. With min 2 and max 5
    // the excluded upper end leaves 2, 3 or 4; equal ends leave an empty range.
    void SetButterflies(std::vector<int> groups, int min, int max) {
        _butterflyGroup = std::move(groups);
        _butterflyMin = min;
        _butterflyMax = max;
    }

    template <class V>
    void Fields(V& v) {
        ShopPack::Fields(v);
        v("_backGround", _backGround);
        v("_butterflyGroup", _butterflyGroup);
        v("_butterflyMin", _butterflyMin);
        v("_butterflyMax", _butterflyMax);
    }

private:
    std::string _backGround;
    std::vector<int> _butterflyGroup;
    int _butterflyMin = 0;
    int _butterflyMax = 0;
};

/// A field naming a pack asset: loaded as the class its `_type` names.
namespace engine {

// Must be declared before code that reads or writes a shared_ptr<ShopPack> field, so headers with
// such fields need to include this one.
template <>
struct FieldCodec<std::shared_ptr<ShopPack>> {
    static constexpr std::string_view Expected = "an asset path";
    // Returns false only for JSON that is neither null nor a string. A missing asset or unknown
    // kind leaves the value null but still returns true.
    static bool Read(const Json& in, std::shared_ptr<ShopPack>& value, ReadContext&);
    static void Write(Json& out, const std::shared_ptr<ShopPack>& value, WriteContext&) {
        // A pack without an asset path is written as null, the same as no pack, so contents set
        // only in code are not kept.
        if (value && !value->AssetPath().empty()) out = value->AssetPath();
        else out = nullptr;
    }
};

}  // namespace engine
