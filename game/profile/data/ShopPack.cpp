/*
 * Picks a pack's store id by platform and turns the asset path in a pack field into a pack of the
 * right class. The JSON is first read for its `_type` alone; the asset is then loaded through the
 * class chosen, since Fields is bound at compile time.
 */
#include "game/profile/data/ShopPack.h"

#include "engine/core/Log.h"
#include "engine/platform/DeviceFacts.h"

const std::string& ShopPack::StoreId() const {
    // Platforms other than "IPhonePlayer" all get the Android id.
    return engine::DeviceFacts::Platform() == "IPhonePlayer" ? _iPhoneId : _androidId;
}

void ShopPack::Configure(Setup setup) {
    _id = std::move(setup.Id);
    _type = setup.Type;
    _count = setup.Count;
    _localPrices = std::move(setup.LocalPrices);
    _realPrice = setup.RealPrice;
    _androidId = std::move(setup.AndroidId);
    _iPhoneId = std::move(setup.IphoneId);
    _requirements = std::move(setup.Requirements);
    _contain = std::move(setup.Contain);
}

namespace engine {
namespace {
template <class T>
std::shared_ptr<ShopPack> LoadPack(const std::string& path) {
    std::shared_ptr<T> pack = Assets::Load<T>(path);
    if (pack) pack->Bind(path);
    return pack;
}
}  // namespace

bool FieldCodec<std::shared_ptr<ShopPack>>::Read(const Json& in, std::shared_ptr<ShopPack>& value, ReadContext&) {
    // Cleared first, so an early return leaves no stale pack behind.
    value.reset();
    if (in.is_null()) return true;
    if (!in.is_string()) return false;
    const std::string& path = in.get_ref<const std::string&>();
    if (path.empty()) return true;
    const std::shared_ptr<const Json> json = Assets::LoadJson(path);
    if (!json) {
        Log::Error("Shop pack '" + path + "' is missing");
        return true;
    }
    // A missing or non-integer `_type` counts as Currency, while an integer outside the enum, such
    // as 9, reaches the default branch and leaves the field null.
    const auto type = json->find("_type");
    switch (type != json->end() && type->is_number_integer() ? static_cast<ShopPackType>(type->get<int>())
                                                             : ShopPackType::Currency) {
        case ShopPackType::Currency: value = LoadPack<ShopPackCurrency>(path); break;
        case ShopPackType::NoAds: value = LoadPack<ShopPackNoAds>(path); break;
        case ShopPackType::FruitSkins: value = LoadPack<ShopPackFruitSkin>(path); break;
        case ShopPackType::ExpHeaven:
        case ShopPackType::ExpHell: value = LoadPack<ShopPackExp>(path); break;
        case ShopPackType::Chest: value = LoadPack<ShopPackChest>(path); break;
        default: Log::Error("Shop pack '" + path + "' has an unknown _type"); break;
    }
    return true;
}

}  // namespace engine
