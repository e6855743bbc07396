#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class GameSceneUi;
class LevelDailyMiteHuntContainer;

/// The label of one container of the daily hunt: its multiplier, under the container on the
/// display's row, with a score that flies up and a wave at each catch.
class GameSceneUiEquipmentDailyMiteHuntContainer : public engine::Behaviour {
public:
    /// `spacing` is the display distance between neighbouring containers, the label's width.
    void Init(GameSceneUi* ui, LevelDailyMiteHuntContainer* container, const engine::Vector3& spacing);
    void OnGetMite();

    float Width() const { return _width; }
    float Height() const { return _height; }

    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_flyScorePrefab", _flyScorePrefab);
        v("_wavePrefab", _wavePrefab);
        v("_rect", _rect);
        v("_picture", _picture);
        v("_title", _title);
    }

protected:
    void OnDestroy() override;

private:
    /// An idle one of `idle` shown again, else a new one from `made` under the label.
    engine::GameObject* Take(std::vector<engine::Ref<engine::GameObject>>& idle, const engine::TemplateRef& made);
    void Park(std::vector<engine::Ref<engine::GameObject>>& idle, engine::GameObject& gone);

    engine::TemplateRef _flyScorePrefab;
    engine::TemplateRef _wavePrefab;
    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<engine::Image> _picture;
    engine::Ref<engine::Text> _title;
    engine::Ref<LevelDailyMiteHuntContainer> _container;
    engine::Ref<GameSceneUi> _ui;
    float _width = 0;
    float _height = 0;
    int _getMiteToken = 0;
    // Scores and waves that went by, kept for the next catches.
    std::vector<engine::Ref<engine::GameObject>> _idleScores;
    std::vector<engine::Ref<engine::GameObject>> _idleWaves;
    float _waveAlpha = -1;  // a wave's own alpha, read from the first one made
};
