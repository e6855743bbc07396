#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/WalletCurrencyType.h"

/// A currency icon with an amount that flies about the wallet display and then destroys itself.
class CurrencyPanelFlyText : public engine::Behaviour {
public:
    /// The currency's icon; the title is the number (`add` is not read).
    void Initialize(WalletCurrencyType type, long long number, bool add = true);
    void Initialize(WalletCurrencyType type, const std::string& text);
    /// Slides the title to `point` (in the title's parent space) in `time`, fading from half
    /// way; destroys the fly text when the slide ends.
    void Move(const engine::Vector3& point, float time);
    /// After `delay`, moves the title to the world point (MoveLocal: the local point) in `time`
    /// while it fades out; then destroys the fly text and calls `onEnd`.
    void Move(const engine::Vector3& point, float time, float delay, std::function<void()> onEnd);
    void MoveLocal(const engine::Vector3& point, float time, float delay, std::function<void()> onEnd);

    WalletCurrencyType Type() const { return _type; }
    engine::Text* Title() const { return _title.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_title", _title);
        v("_icon", _icon);
    }

private:
    void SetIcon(WalletCurrencyType type);
    void MoveAndFade(bool local, const engine::Vector3& point, float time, float delay, std::function<void()> onEnd);

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Image> _icon;
    WalletCurrencyType _type = WalletCurrencyType::Gold;
};
