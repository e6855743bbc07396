/*
 * Drives one container's label through its life. Init takes the size, the multiplier text and the
 * look from the container and starts listening for its catches; Update then keeps the label in
 * line with the container on screen. Each catch runs OnGetMite, which swells the title and sends
 * up a score and a wave. Those two come from Take and return through Park when their tweens end,
 * so the two idle lists supply later catches before anything new is made. OnDestroy gives the
 * listener back.
 */
#include "game/level/display/GameSceneUiEquipmentDailyMiteHuntContainer.h"

#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/core/localization/TextFormat.h"
#include "game/level/LevelDailyMiteHuntContainer.h"
#include "game/level/display/GameSceneUi.h"

namespace {
constexpr float TitleSwell = 1.5f;
constexpr float TitleTime = 0.3f;
constexpr float FlyTime = 0.5f;
// Delay and fade add up to FlyTime (0.35 + 0.15 = 0.5), so a wave turns fully clear just as it
// reaches the top. Change the three together.
constexpr float WaveFadeDelay = 0.35f;
constexpr float WaveFadeTime = 0.15f;

/// A float as plain number text: 2.5 reads "2.5", 2 reads "2".
std::string NumberText(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}
}  // namespace

void GameSceneUiEquipmentDailyMiteHuntContainer::Init(GameSceneUi* ui, LevelDailyMiteHuntContainer* container,
                                                      const engine::Vector3& spacing) {
    engine::RectTransform* rect = _rect.Get();
    // The spacing is turned into the label's local units, since the width is used for the rect's
    // size and for local positions in OnGetMite.
    _width = GetTransform().InverseTransformVector(spacing).x;
    _height = rect ? rect->Size().y : 0;
    _ui = ui;
    _container = container;
    // With no container, Update and OnDestroy find a null reference and do nothing either.
    if (!container) return;
    const auto& kind = container->Container();
    if (engine::Text* title = _title.Get()) {
        title->SetText(FormatText("x{0}", {NumberText(kind.Multiplier())}));
        if (!kind.FontMaterial().empty()) title->SetFontMaterial(kind.FontMaterial());
    }
    if (engine::Image* picture = _picture.Get()) picture->SetColor(kind.Color());
    if (rect) rect->SetSizeDelta({_width, _height});
    // Only one token is held for OnDestroy to give back, so Init has to run once per label. The
    // lambda captures a bare `this`, which is why the listener must not outlive the label.
    _getMiteToken = container->OnGetMiteEvent.AddListener([this] { OnGetMite(); });
}

void GameSceneUiEquipmentDailyMiteHuntContainer::Update() {
    const LevelDailyMiteHuntContainer* container = _container.Get();
    const GameSceneUi* ui = _ui.Get();
    engine::RectTransform* rect = _rect.Get();
    if (!container || !ui || !rect) return;
    rect->SetPosition(ui->GetWorldToScreenPoint(container->GetTransform().Position()));
    // Setting the position moves both axes; putting the anchored y back to 0 keeps the label on
    // its row, so only the sideways movement of the container is followed.
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0});
}

void GameSceneUiEquipmentDailyMiteHuntContainer::OnGetMite() {
    const LevelDailyMiteHuntContainer* container = _container.Get();
    const float multiplier = container ? container->Container().Multiplier() : 0;
    if (engine::Text* title = _title.Get()) {
        engine::Transform& transform = title->GetTransform();
        // A second catch within the 0.6 seconds of a swell stops the running one first, otherwise
        // two sequences would pull at the same scale.
        engine::Tweens::Kill(&transform);
        engine::Sequence swell = engine::Tweens::NewSequence();
        swell.Append(engine::Tweens::Scale(transform, TitleSwell, TitleTime));
        swell.Append(engine::Tweens::Scale(transform, 1.0f, TitleTime));
        // Makes the transform the target of the whole sequence, which is what the Kill above looks
        // for at the next catch.
        swell.SetTarget(&transform);
    }
    // The callbacks hold references instead of pointers, as the label or the flying object may be
    // destroyed before a tween ends.
    const engine::Ref<GameSceneUiEquipmentDailyMiteHuntContainer> self(this);
    if (engine::GameObject* fly = Take(_idleScores, _flyScorePrefab)) {
        if (auto* text = fly->GetComponent<engine::Text>()) text->SetText(NumberText(multiplier));
        engine::Transform& transform = fly->GetTransform();
        // Starts at a random x across the label's width, at its height. With a height of 90 the
        // score rises from 90 to 120.
        transform.SetLocalPosition({engine::Random::Range(-_width / 2, _width / 2), _height, 0});
        engine::Tweens::LocalMoveY(transform, _height + _height / 3, FlyTime)
            .OnComplete([self, ref = engine::Ref<engine::GameObject>(fly)] {
                if (engine::GameObject* gone = ref.Get())
                    if (auto* label = self.Get()) label->Park(label->_idleScores, *gone);
            });
    }
    if (engine::GameObject* wave = Take(_idleWaves, _wavePrefab)) {
        engine::Transform& transform = wave->GetTransform();
        transform.SetLocalPosition({0, 0, 0});
        engine::Tweens::LocalMoveY(transform, _height, FlyTime);
        if (auto* image = wave->GetComponent<engine::Image>()) {
            engine::Color color = image->GetColor();
            // Read once, before the first fade: a wave taken from the idle list has been faded to
            // 0, so its own alpha can no longer be read from it and is restored from here.
            if (_waveAlpha < 0) _waveAlpha = color.a;
            color.a = _waveAlpha;
            image->SetColor(color);
            engine::Tweens::Fade(*image, 0, WaveFadeTime)
                .SetDelay(WaveFadeDelay)
                .OnComplete([self, ref = engine::Ref<engine::GameObject>(wave)] {
                    if (engine::GameObject* gone = ref.Get())
                        if (auto* label = self.Get()) label->Park(label->_idleWaves, *gone);
                });
        }
    }
}

engine::GameObject* GameSceneUiEquipmentDailyMiteHuntContainer::Take(std::vector<engine::Ref<engine::GameObject>>& idle,
                                                                     const engine::TemplateRef& made) {
    // Works from the back of the list and drops entries whose object is gone or going, until a
    // usable one turns up or the list is empty.
    while (!idle.empty()) {
        engine::GameObject* object = idle.back().Get();
        idle.pop_back();
        if (!object || object->IsDestroying()) continue;
        object->SetActive(true);
        return object;
    }
    // Null when no template is set, so callers must check the result.
    return made.IsSet() ? engine::Instantiate(made.Path, &GetTransform()) : nullptr;
}

void GameSceneUiEquipmentDailyMiteHuntContainer::Park(std::vector<engine::Ref<engine::GameObject>>& idle,
                                                      engine::GameObject& gone) {
    gone.SetActive(false);
    idle.emplace_back(&gone);
}

void GameSceneUiEquipmentDailyMiteHuntContainer::OnDestroy() {
    if (LevelDailyMiteHuntContainer* container = _container.Get(); container && _getMiteToken)
        container->OnGetMiteEvent.RemoveListener(_getMiteToken);
}
