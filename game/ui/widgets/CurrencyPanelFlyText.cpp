/*
 * Fills a fly text with a currency icon and an amount, then slides its title with tweens.
 * Initialize comes first and the move after it. The two delayed moves share one routine and differ
 * in whether the target point is read in world or local space. A finished slide destroys the whole
 * game object, so an instance serves for one flight.
 */
#include "game/ui/widgets/CurrencyPanelFlyText.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/profile/data/ProviderManager.h"

void CurrencyPanelFlyText::SetIcon(WalletCurrencyType type) {
    _type = type;
    // The type is stored before this test, so Type() is right even without an icon image.
    if (!_icon) return;
    // A currency with no icon entry leaves the image's present sprite in place.
    if (const std::string* sprite = Manager<ProviderManager>::Instance()->Data().CommonData().GetCurrencyIcon(type))
        _icon->SetSprite(*sprite);
}

void CurrencyPanelFlyText::Initialize(WalletCurrencyType type, long long number, bool) {
    Initialize(type, std::to_string(number));
}

void CurrencyPanelFlyText::Initialize(WalletCurrencyType type, const std::string& text) {
    SetIcon(type);
    if (_title) _title->SetText(text);
}

void CurrencyPanelFlyText::Move(const engine::Vector3& point, float time) {
    if (!_title) return;
    // The completion runs later, when something else may already have destroyed the object, so it
    // tests this reference first.
    const engine::Ref<engine::GameObject> self(&GetGameObject());
    engine::Tweens::LocalMove(_title->GetTransform(), point, time).OnComplete([self] {
        if (self) engine::Destroy(self.Get());
    });
    // Cut off by the destruction when the slide ends, so only half the fade is seen.
    engine::Tweens::Fade(*_title, 0, time).SetDelay(time * 0.5f);
}

void CurrencyPanelFlyText::Move(const engine::Vector3& point, float time, float delay, std::function<void()> onEnd) {
    MoveAndFade(false, point, time, delay, std::move(onEnd));
}

void CurrencyPanelFlyText::MoveLocal(const engine::Vector3& point, float time, float delay,
                                     std::function<void()> onEnd) {
    MoveAndFade(true, point, time, delay, std::move(onEnd));
}

void CurrencyPanelFlyText::MoveAndFade(bool local, const engine::Vector3& point, float time, float delay,
                                       std::function<void()> onEnd) {
    // Without a title no tween starts, so the object stays and `onEnd` is not called.
    if (!_title) return;
    engine::Transform& title = _title->GetTransform();
    const engine::Ref<engine::GameObject> self(&GetGameObject());
    (local ? engine::Tweens::LocalMove(title, point, time) : engine::Tweens::Move(title, point, time))
        .SetDelay(delay)

        .OnComplete([self, onEnd = std::move(onEnd)] {
            // Destruction is requested before `onEnd` runs, so the callback should not count on
            // this fly text; it runs even when the object was already gone.
            if (self) engine::Destroy(self.Get());
            if (onEnd) onEnd();
        });
    engine::Tweens::Fade(*_title, 0, time).SetDelay(delay);
}
