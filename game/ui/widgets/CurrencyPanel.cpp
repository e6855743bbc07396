/*
 * Builds one bar per wallet currency and animates amounts across the UI. A bar that reports a
 * change gets a sliding pop-up, while a caller asking for a fly gets one that grows, jumps to the
 * matching bar and is then parked for reuse. TakeFly and ParkFly manage that stock of inactive
 * objects, which Start fills in advance.
 */
#include "game/ui/widgets/CurrencyPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/core/utils/Utils.h"
#include "game/profile/ProfilerController.h"
#include "game/ui/widgets/CurrencyBar.h"
#include "game/ui/widgets/CurrencyPanelFlyText.h"

namespace {
// A spend's pop-up slides this far to the left of where it appears.
constexpr float PopUpSlide = 300;
}  // namespace

void CurrencyPanel::Start() {
    Init();
    _canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
    if (!_flyTextPrefab.IsSet()) return;
    // Made ahead so that the first flies need no instantiation. The stock can outgrow this number,
    // as each finished fly is parked, including those made when it ran empty.
    _idleFlies.reserve(IdleFlies);
    for (int i = 0; i < IdleFlies; ++i)
        if (engine::GameObject* made = engine::Instantiate(_flyTextPrefab.Path, _containerFly.Get())) ParkFly(*made);
}

engine::GameObject* CurrencyPanel::TakeFly(engine::Transform* parent) {
    // Parked objects that were destroyed meanwhile are dropped. With none left a new one is made,
    // so the result is null only if the prefab is unset or instantiating it fails.
    while (!_idleFlies.empty()) {
        engine::GameObject* idle = _idleFlies.back().Get();
        _idleFlies.pop_back();
        if (!idle || idle->IsDestroying()) continue;
        idle->GetTransform().SetParent(parent, false);
        idle->SetActive(true);
        return idle;
    }
    return _flyTextPrefab.IsSet() ? engine::Instantiate(_flyTextPrefab.Path, parent) : nullptr;
}

void CurrencyPanel::ParkFly(engine::GameObject& fly) {
    fly.SetActive(false);
    // A 2D fly was parented to the bars' container, so it has to be moved back here.
    fly.GetTransform().SetParent(_containerFly.Get(), false);
    _idleFlies.emplace_back(&fly);
}

void CurrencyPanel::Init() {
    _containers.clear();
    const Core::Profile::Player* player = ProfilerController::Current();
    // The list then stays empty, and TargetOf answers with the panel's own position.
    if (!player || !_barPrefab.IsSet()) return;
    _containers.reserve(player->Wallet.Currency.size());
    for (const auto& [type, balance] : player->Wallet.Currency) {
        engine::GameObject* made = engine::Instantiate(_barPrefab.Path, _container.Get());
        auto* bar = made ? made->GetComponent<CurrencyBar>() : nullptr;
        if (!bar) continue;
        bar->Init(type, this);
        _containers.emplace_back(bar);
    }
}

void CurrencyPanel::OnGetCurrency(CurrencyBar* bar, WalletCurrencyType type, long long, long long, long long change) {
    if (!bar || !_flyTextPrefab.IsSet()) return;
    // Pop-ups are made fresh at the bar's position instead of being taken from the parked stock.
    engine::GameObject* made = engine::Instantiate(_flyTextPrefab.Path, bar->GetTransform().Position(),
                                                   engine::Quaternion::Identity(), _containerFly.Get());
    auto* fly = made ? made->GetComponent<CurrencyPanelFlyText>() : nullptr;
    if (!fly) return;
    fly->Initialize(type, change);
    // The title moves in the fly text's own space: from where it sits, to the left.
    if (engine::Text* title = fly->Title())
        fly->Move(title->GetTransform().LocalPosition() + engine::Vector3(-PopUpSlide, 0, 0), 1);
}

engine::Vector3 CurrencyPanel::TargetOf(WalletCurrencyType type) const {
    engine::Vector3 target = GetTransform().Position();
    // Bars that are gone are skipped; without a match the panel's position stands.
    for (const auto& bar : _containers)
        if (bar && bar->Type() == type) target = bar->GetTransform().Position();
    return target;
}

void CurrencyPanel::Fly(engine::GameObject& fly, const engine::Vector3& target, float size, float offset) {
    engine::Transform& transform = fly.GetTransform();
    const engine::Ref<engine::GameObject> self(&fly);
    const engine::Ref<CurrencyPanel> panel(this);
    // The parts run one after another. An offset of 50 gives the jump a random value between -50
    // and 50, so flies to the same bar take different arcs.
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(transform, engine::Vector3(size, size, size), 0.5f))
        .Append(engine::Tweens::Jump(transform, target, engine::Random::Range(-offset, offset), 1, 1))
        .Append(engine::Tweens::Move(transform, target, 1))
        .AppendCallback([self, panel] {
            // A fly destroyed on the way needs nothing more. One that outlives its panel has no
            // stock to return to, so it is destroyed.
            if (!self) return;
            if (CurrencyPanel* owner = panel.Get()) owner->ParkFly(*self.Get());
            else engine::Destroy(self.Get());
        });
}

void CurrencyPanel::CreateFly3D(WalletCurrencyType type, const engine::Vector3& pos, int count, float size,
                                float offset) {
    if (!_flyTextPrefab.IsSet()) return;
    // A scene position is converted to the canvas's UI space; without a canvas it is used as
    // given.
    const engine::Vector3 at = _canvas ? Utils::WorldToUISpace(*_canvas, pos) : pos;
    engine::GameObject* made = TakeFly(_containerFly.Get());
    auto* fly = made ? made->GetComponent<CurrencyPanelFlyText>() : nullptr;
    if (!fly) return;
    made->GetTransform().SetPosition(at);
    // A reused fly still has the size of its last flight, so it is reset for the scale-up to begin
    // from nothing.
    made->GetTransform().SetLocalScale(engine::Vector3::Zero());
    fly->Initialize(type, count);
    Fly(*made, TargetOf(type), size, offset);
}

void CurrencyPanel::CreateFly2D(WalletCurrencyType type, const engine::Vector3& pos, int count, float size,
                                float offset) {
    if (!_flyTextPrefab.IsSet()) return;
    // Unlike the 3D variant, the fly is placed among the bars, and its position is used without
    // conversion.
    engine::GameObject* made = TakeFly(_container.Get());
    auto* fly = made ? made->GetComponent<CurrencyPanelFlyText>() : nullptr;
    if (!fly) return;
    made->GetTransform().SetLocalScale(engine::Vector3::Zero());
    made->GetTransform().SetPosition(pos);
    const engine::Vector3 target = TargetOf(type);
    fly->Initialize(type, count);
    Fly(*made, target, size, offset);
}
