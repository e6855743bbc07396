#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/roadmap/RoadmapMechanic.h"
#include "game/profile/data/RoadmapSectionSettings.h"

namespace Core::Profile {
class Stage;
}

/// One block of the road map: a background, two mechanics (the first the lower one) and the
/// dotted path past them. The section grows with the stages of its mechanics, lays its path
/// through its corner places and shows progress by turning path points white from the bottom
/// up to a stage's dot.
class RoadmapSection : public engine::Behaviour {
public:
    static constexpr engine::Color Unfilled{0, 0, 1, 1};

    /// Height added by a mechanic of `count` stages: 100 for each stage beyond the second.
    static int Growth(int count) { return count >= 3 ? 100 * count - 200 : 0; }
    /// White within the usual colour tolerance.
    static bool IsFilled(const engine::Color& color);

    void Initialize(const RoadmapSectionSettings& settings,
                    std::function<void(std::shared_ptr<Core::Profile::Stage>)> onClick, float extraH);

    float Height() const;
    int LastStage() const;
    bool HasStage(int number) const;
    bool HasStage(const Core::Profile::Stage& stage) const;
    RoadmapMechanic* GetMechanicByStage(int number) const;
    RoadmapMechanic* GetMechanicByStage(const Core::Profile::Stage& stage) const;
    void OnClick(RoadmapMechanic* mechanic, std::shared_ptr<Core::Profile::Stage> stage);

    void OpenByStage(int number);
    void OpenByStageFirstTime(int number, bool isBought);
    void CompleteByStageInstant(int number);
    void CompleteByStageFirstTime(int number);
    /// Turns the first `percent` of the path white, `time` apart; `onEnd` after.
    void FillBar(float percent, float time, std::function<void()> onEnd);
    void FillByStageInstant(int number, std::function<void()> onEnd);
    void FillByStage(int number, float time, std::function<void()> onEnd);
    void Clear();
    engine::Vector3 GetStagePos(int number) const;
    int StageCount() const;
    engine::RectTransform* Rect() const { return _rectTransform.Get(); }

    /// Lays the path anew through the corner places (refused with a spacing of 0 or less).
    void BuildPath();
    const std::vector<engine::Ref<engine::Image>>& Points() const { return _points; }
    RoadmapMechanic* FirstMechanic() const { return _firstMechanic.Get(); }
    RoadmapMechanic* SecondMechanic() const { return _secondMechanic.Get(); }

    bool Spawn = false;

    template <class V>
    void Fields(V& v) {
        v("_background", _background);
        v("_firstMechanic", _firstMechanic);
        v("_secondMechanic", _secondMechanic);
        v("_straightPoint", _straightPoint);
        v("_edgePoint", _edgePoint);
        v("_distanceBetweenPoints", _distanceBetweenPoints);
        v("_extraEdgeRotationAngle", _extraEdgeRotationAngle);
        v("_pointsPlaces", _pointsPlaces);
        v("_pointsContainer", _pointsContainer);
        v("_rectTransform", _rectTransform);
        v("Spawn", Spawn);
    }

    void Awake() override;

private:
    RoadmapStage* FindDot(int number) const;
    /// The points to turn white, in path order, for a fill up to that dot.
    std::vector<int> PointsUpTo(const RoadmapStage& dot) const;
    void FillUpTo(const RoadmapStage& dot);
    void ClearPath();
    engine::Routine OpenStageFirstTime(int number, bool isBought, float time);
    engine::Routine FillCorByStage(int number, float time, std::function<void()> onEnd);
    engine::Routine FillCorByPercent(float percent, float time, std::function<void()> onEnd);

    engine::Ref<engine::Image> _background;
    engine::Ref<RoadmapMechanic> _firstMechanic;
    engine::Ref<RoadmapMechanic> _secondMechanic;
    engine::Ref<engine::Image> _straightPoint;
    engine::Ref<engine::Image> _edgePoint;
    float _distanceBetweenPoints = 40;
    float _extraEdgeRotationAngle = 0;
    std::vector<engine::Ref<engine::Transform>> _pointsPlaces;
    std::vector<engine::Ref<engine::Image>> _points;
    engine::Ref<engine::Transform> _pointsContainer;
    engine::Ref<engine::RectTransform> _rectTransform;
    std::function<void(std::shared_ptr<Core::Profile::Stage>)> _onClick;
    bool _pathRefused = false;
};
