#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/WalletCurrencyType.h"

class CurrencyPanel;
struct CurrencyChangeEvent;

/// One currency's icon and balance on the wallet display; shows a pop-up when it is spent.
class CurrencyBar : public engine::Behaviour {
public:
    void Init(WalletCurrencyType type, CurrencyPanel* panel);
    WalletCurrencyType Type() const { return _type; }

    template <class V>
    void Fields(V& v) {
        v("_icon", _icon);
        v("_title", _title);
        v("_showOnlyMinus", _showOnlyMinus);
    }

    void OnDestroy() override;

private:
    void OnCurrencyChange(const CurrencyChangeEvent& e);

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _title;
    /// Gains leave the bar as it is (the reward flights show them).
    bool _showOnlyMinus = true;
    WalletCurrencyType _type = WalletCurrencyType::Gold;
    engine::Ref<CurrencyPanel> _currencyPanel;
    bool _subscribed = false;
};
