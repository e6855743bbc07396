#pragma once

#include <string>
#include <vector>

#include "game/core/DataAsset.h"
#include "game/profile/PurchaseType.h"
#include "game/profile/WalletCurrencyType.h"

/// The pictures and templates that reward and currency displays share.
class CommonData : public DataAsset {
public:
    /// The look of a reward by its kind.
    struct PurchaseRewardPreview {
        std::string Background;
        PurchaseType Type = PurchaseType::Gold;
        std::string Picture;

        template <class V>
        void Fields(V& v) {
            v("Background", Background);
            v("Type", Type);
            v("Picture", Picture);
        }
    };

    struct CurrencyInfo {
        WalletCurrencyType Type = WalletCurrencyType::Gold;
        std::string Sprite;

        template <class V>
        void Fields(V& v) {
            v("Type", Type);
            v("Sprite", Sprite);
        }
    };

    using DataAsset::DataAsset;

    /// Template path of the single reward cell.
    const std::string& PreviewItemTemplate() const { return _previewItemTemplate; }
    /// Template path of the reward list cell.
    const std::string& PurchasePreviewItemTemplate() const { return _purchasePreviewItemTemplate; }
    const std::vector<PurchaseRewardPreview>& PurchasePreviewList() const { return _purchasePreviewList; }

    /// The picture of the first entry of that currency; null when there is none.
    const std::string* GetCurrencyIcon(WalletCurrencyType type) const {
        for (const CurrencyInfo& info : _currencySprites)
            if (info.Type == type) return &info.Sprite;
        return nullptr;
    }
    /// The look of the first entry of that reward kind; null when the kind has no preview.
    const PurchaseRewardPreview* GetPurchasePreview(PurchaseType type) const {
        for (const PurchaseRewardPreview& preview : _purchasePreviewList)
            if (preview.Type == type) return &preview;
        return nullptr;
    }

    template <class V>
    void Fields(V& v) {
        v("_previewItemTemplate", _previewItemTemplate);
        v("_purchasePreviewItemTemplate", _purchasePreviewItemTemplate);
        v("_purchasePreviewList", _purchasePreviewList);
        v("_currencySprites", _currencySprites);
    }

private:
    std::string _previewItemTemplate;
    std::string _purchasePreviewItemTemplate;
    std::vector<PurchaseRewardPreview> _purchasePreviewList;
    std::vector<CurrencyInfo> _currencySprites;
};
