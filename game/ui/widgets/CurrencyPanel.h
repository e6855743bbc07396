#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/profile/WalletCurrencyType.h"

class CurrencyBar;

/// The wallet display of the meta-game screens: a bar per currency, a pop-up beside a bar when
/// that currency is spent, and reward flights that end at their currency's bar.
class CurrencyPanel : public engine::Behaviour {
public:
    /// A reward flight from a point of the scene.
    void CreateFly3D(WalletCurrencyType type, const engine::Vector3& pos, int count, float size, float offset);
    /// The same from a point already on the canvas.
    void CreateFly2D(WalletCurrencyType type, const engine::Vector3& pos, int count, float size, float offset);
    /// The spend pop-up beside the bar; `change` is signed (negative for a spend).
    void OnGetCurrency(CurrencyBar* bar, WalletCurrencyType type, long long was, long long become, long long change);
    /// One bar per currency of the wallet, in the wallet's order.
    void Init();

    const std::vector<engine::Ref<CurrencyBar>>& Bars() const { return _containers; }

    template <class V>
    void Fields(V& v) {
        v("_barPrefab", _barPrefab);
        v("_container", _container);
        v("_containerFly", _containerFly);
        v("_flyTextPrefab", _flyTextPrefab);
    }

    void Start() override;

    /// Fly texts made with the panel and reused, so that a run of pick-ups builds nothing.
    static constexpr int IdleFlies = 12;

private:
    /// An idle fly text moved under `parent` and shown, else a new one; null without a template.
    engine::GameObject* TakeFly(engine::Transform* parent);
    void ParkFly(engine::GameObject& fly);
    void Fly(engine::GameObject& fly, const engine::Vector3& target, float size, float offset);
    engine::Vector3 TargetOf(WalletCurrencyType type) const;

    engine::TemplateRef _barPrefab;
    engine::Ref<engine::RectTransform> _container;
    engine::Ref<engine::RectTransform> _containerFly;
    engine::TemplateRef _flyTextPrefab;
    std::vector<engine::Ref<CurrencyBar>> _containers;
    engine::Ref<engine::Canvas> _canvas;
    std::vector<engine::Ref<engine::GameObject>> _idleFlies;
};
