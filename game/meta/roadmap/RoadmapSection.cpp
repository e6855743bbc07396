/*
 * Lays out one block of the map, builds its dotted path and paints that path as stages open or
 * complete. Initialize has to run first: it passes the settings to both mechanics, shifts
 * everything for their stage counts and collects or rebuilds the points that the fills work on.
 * Progress is kept only in the colours of those points, so the instant and timed fills can overlap
 * without separate bookkeeping. Timed work runs as routines that look up points and dots again
 * after each wait. Stage numbers are resolved by asking the first mechanic, then the second, and
 * clicks travel back up through the stored callback.
 */
#include "game/meta/roadmap/RoadmapSection.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/utils/Utils.h"
#include "game/meta/roadmap/RoadmapPath.h"
#include "game/profile/Stage.h"

namespace {

// Shifts relative to the current place and accepts null, so callers can pass unset references
// straight in.
void MoveUp(engine::Transform* t, float dy) {
    if (!t) return;
    engine::Vector3 p = t->LocalPosition();
    p.y += dy;
    t->SetLocalPosition(p);
}

}  // namespace

bool RoadmapSection::IsFilled(const engine::Color& color) {
    const float dr = color.r - 1, dg = color.g - 1, db = color.b - 1, da = color.a - 1;
    // Compares squared distance over all four channels, alpha included, which saves a square root:
    // 1e-10 squared corresponds to a distance of 1e-5. Unfilled differs by 1 in red and in green,
    // giving 2, far above the limit.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

void RoadmapSection::Awake() {
    // A spacing of 0 or less would never walk a run to its end.
    if (_distanceBetweenPoints <= 0) {
        engine::Log::Error("[NonFatal] Road-map section '" + GetGameObject().Name() +
                           "': the distance between path points must be above 0; its path stays as placed");
        // BuildPath checks this flag before it clears anything, so the points already in the
        // container survive. Without it, Build would return nothing and the path would be left
        // empty.
        _pathRefused = true;
    }
}

// Offsets are added to the current positions and size, so this expects the section as it was
// placed, with no earlier call having moved it.
void RoadmapSection::Initialize(const RoadmapSectionSettings& settings,
                                std::function<void(std::shared_ptr<Core::Profile::Stage>)> onClick, float extraH) {
    _onClick = std::move(onClick);
    if (engine::Image* background = _background.Get()) background->SetSprite(settings.Background());
    // The handler holds a Ref rather than a bare pointer, so a click that arrives after the
    // section is gone does nothing.
    const engine::Ref<RoadmapSection> self(this);
    const auto handler = [self](RoadmapMechanic* mechanic, std::shared_ptr<Core::Profile::Stage> stage) {
        if (RoadmapSection* section = self.Get()) section->OnClick(mechanic, std::move(stage));
    };
    const int c1 = static_cast<int>(settings.FirstMechanic().Stages().size());
    const int c2 = static_cast<int>(settings.SecondMechanic().Stages().size());
    if (RoadmapMechanic* first = _firstMechanic.Get()) first->Initialize(settings.FirstMechanic(), handler);
    if (RoadmapMechanic* second = _secondMechanic.Get()) second->Initialize(settings.SecondMechanic(), handler);

    // Starts from the images already placed in the container. They remain the path when the
    // section does not grow; otherwise BuildPath replaces them.
    _points.clear();
    if (engine::Transform* container = _pointsContainer.Get())
        for (engine::Transform* child : container->Children())
            if (engine::Image* image = child->GetGameObject().GetComponent<engine::Image>())
                _points.emplace_back(image);

    const float a = static_cast<float>(Growth(c1));
    const float b = static_cast<float>(Growth(c2));
    // Place 0 stays put as the foot of the path. With 4 and 3 stages and extraH 50, a is 200 and b
    // is 100: places 1 and 2 rise by 250, places 3 to 5 by 350, the second mechanic by 250, the
    // first by 50, and the section gets 350 taller.
    for (size_t i = 1; i < _pointsPlaces.size() && i <= 5; ++i)
        MoveUp(_pointsPlaces[i].Get(), i <= 2 ? a + extraH : a + b + extraH);
    if (RoadmapMechanic* second = _secondMechanic.Get()) MoveUp(&second->GetTransform(), a + extraH);
    if (RoadmapMechanic* first = _firstMechanic.Get()) MoveUp(&first->GetTransform(), extraH);
    if (engine::RectTransform* rect = _rectTransform.Get())
        rect->SetSizeDelta({rect->SizeDelta().x, rect->SizeDelta().y + a + b + extraH});
    // Must come after the moves above, since BuildPath reads the corner positions as they are now.
    if (a + b + extraH > 0) BuildPath();
}

void RoadmapSection::ClearPath() {
    // The references are dropped along with the objects, so that no index in _points refers to an
    // image of the old path.
    if (engine::Transform* container = _pointsContainer.Get()) Utils::ClearChildObjectsImmidiately(*container);
    _points.clear();
}

// Rebuilding resets progress: each new point starts in the unfilled colour, so a fill has to be
// run again afterwards. The early returns come before ClearPath and leave the existing points
// alone.
void RoadmapSection::BuildPath() {
    if (_pathRefused) return;
    engine::Transform* container = _pointsContainer.Get();
    if (!container) return;
    ClearPath();
    std::vector<engine::Vector3> corners;
    for (const auto& place : _pointsPlaces)
        if (engine::Transform* t = place.Get()) corners.push_back(t->LocalPosition());
    // Corners and points are both local positions, which assumes that the places and the points
    // container share the same local space.
    for (const RoadmapPath::Point& point : RoadmapPath::Build(corners, _distanceBetweenPoints)) {
        engine::Image* pattern = point.IsEdge ? _edgePoint.Get() : _straightPoint.Get();
        if (!pattern) continue;
        engine::GameObject* obj = engine::Instantiate(pattern->GetGameObject(), container);
        engine::Image* image = obj ? obj->GetComponent<engine::Image>() : nullptr;
        if (!image) continue;
        // Activated explicitly, so the pattern can stay hidden in the scene.
        obj->SetActive(true);
        engine::Transform& t = obj->GetTransform();
        t.SetLocalPosition(point.Position);
        const auto corner = static_cast<size_t>(point.Corner);
        // An edge point takes the rotation of its corner place plus the configured extra angle,
        // while a straight point is turned using the world position of the next corner.
        if (point.IsEdge) {
            engine::Vector3 angles = _pointsPlaces[corner]->LocalEulerAngles();
            angles.z += _extraEdgeRotationAngle;
            t.SetLocalEulerAngles(angles);
        } else if (engine::Transform* next = _pointsPlaces[corner + 1].Get()) {
            Utils::RotateZ(t, next->Position());
        }
        _points.emplace_back(image);
    }
    for (const auto& point : _points)
        if (engine::Image* image = point.Get()) image->SetColor(Unfilled);
}

float RoadmapSection::Height() const {
    const engine::RectTransform* rect = _rectTransform.Get();
    return rect ? rect->Size().y : 0;
}

int RoadmapSection::LastStage() const {
    const RoadmapMechanic* first = _firstMechanic.Get();
    const RoadmapMechanic* second = _secondMechanic.Get();
    // A missing mechanic counts as 0, so a section with neither mechanic reports 0.
    return std::max(first ? first->LastStage() : 0, second ? second->LastStage() : 0);
}

bool RoadmapSection::HasStage(int number) const { return GetMechanicByStage(number) != nullptr; }

bool RoadmapSection::HasStage(const Core::Profile::Stage& stage) const { return GetMechanicByStage(stage) != nullptr; }

// The first mechanic wins if both have the number. Null means that neither has it, which is also
// how HasStage gets its answer.
RoadmapMechanic* RoadmapSection::GetMechanicByStage(int number) const {
    if (RoadmapMechanic* first = _firstMechanic.Get(); first && first->HasStage(number)) return first;
    if (RoadmapMechanic* second = _secondMechanic.Get(); second && second->HasStage(number)) return second;
    return nullptr;
}

RoadmapMechanic* RoadmapSection::GetMechanicByStage(const Core::Profile::Stage& stage) const {
    if (RoadmapMechanic* first = _firstMechanic.Get(); first && first->HasStage(stage)) return first;
    if (RoadmapMechanic* second = _secondMechanic.Get(); second && second->HasStage(stage)) return second;
    return nullptr;
}

void RoadmapSection::OnClick(RoadmapMechanic*, std::shared_ptr<Core::Profile::Stage> stage) {
    if (_onClick) _onClick(std::move(stage));
}

RoadmapStage* RoadmapSection::FindDot(int number) const {
    RoadmapMechanic* mechanic = GetMechanicByStage(number);
    return mechanic ? mechanic->GetStage(number) : nullptr;
}

// Returns indexes into _points, valid only until the path is rebuilt. Heights are compared in
// world space, because dots and points sit under different parents.
std::vector<int> RoadmapSection::PointsUpTo(const RoadmapStage& dot) const {
    std::vector<float> heights;
    std::vector<bool> white;
    heights.reserve(_points.size());
    white.reserve(_points.size());
    for (const auto& point : _points) {
        const engine::Image* image = point.Get();
        // A destroyed image is given an infinite height and counted as white, so its index is
        // never returned and the vectors stay aligned with _points.
        heights.push_back(image ? image->GetTransform().Position().y : INFINITY);
        white.push_back(!image || IsFilled(image->GetColor()));
    }
    return RoadmapPath::FillUpTo(heights, white, dot.GetTransform().Position().y);
}

void RoadmapSection::FillUpTo(const RoadmapStage& dot) {
    // Needs no null check: PointsUpTo leaves out dead images, and nothing runs between the lookup
    // and the colouring.
    for (const int i : PointsUpTo(dot)) _points[static_cast<size_t>(i)]->SetColor(engine::Color::White());
}

void RoadmapSection::OpenByStage(int number) {
    RoadmapStage* dot = FindDot(number);
    if (!dot) {
        engine::Log::Info("Stage not exist in road map");
        return;
    }
    FillUpTo(*dot);
    // The mechanic cannot be null here, since FindDot found the dot through the same lookup.
    GetMechanicByStage(number)->OpenInstant(number);
}

void RoadmapSection::OpenByStageFirstTime(int number, bool isBought) {
    StartRoutine(OpenStageFirstTime(number, isBought, 0.05f));
}

// When the stage is not found, onEnd is not called, so a caller must not rely on it to continue in
// that case.
void RoadmapSection::FillByStageInstant(int number, std::function<void()> onEnd) {
    RoadmapStage* dot = FindDot(number);
    if (!dot) {
        engine::Log::Info("Stage not exist");
        return;
    }
    FillUpTo(*dot);
    if (onEnd) onEnd();
}

void RoadmapSection::FillByStage(int number, float time, std::function<void()> onEnd) {
    StartRoutine(FillCorByStage(number, time, std::move(onEnd)));
}

void RoadmapSection::FillBar(float percent, float time, std::function<void()> onEnd) {
    StartRoutine(FillCorByPercent(percent, time, std::move(onEnd)));
}

// Opens the stage only once the path has reached it. The mechanic is looked up again after the
// fill because the waits give other code time to change the section.
engine::Routine RoadmapSection::OpenStageFirstTime(int number, bool isBought, float time) {
    if (!FindDot(number)) {
        engine::Log::Info("Stage not exist in road map");
        co_return;
    }
    co_await FillCorByStage(number, time, nullptr);
    if (RoadmapMechanic* mechanic = GetMechanicByStage(number)) mechanic->OpenStageFirstTime(number, isBought);
}

engine::Routine RoadmapSection::FillCorByStage(int number, float time, std::function<void()> onEnd) {
    if (!FindDot(number)) {
        engine::Log::Info("Stage not exist");
        co_return;
    }
    // Looked up after every wait: another fill may have turned points white meanwhile.
    for (size_t i = 0; i < _points.size(); ++i) {
        RoadmapStage* dot = FindDot(number);
        engine::Image* image = _points[i].Get();
        if (!dot || !image || IsFilled(image->GetColor())) continue;
        if (image->GetTransform().Position().y > dot->GetTransform().Position().y) continue;
        image->SetColor(engine::Color::White());
        if (time > 0) co_await engine::WaitForSeconds(time);
    }
    // Reached even if no point needed painting, but not when the stage was missing at the start.
    if (onEnd) onEnd();
}

engine::Routine RoadmapSection::FillCorByPercent(float percent, float time, std::function<void()> onEnd) {
    const float count = static_cast<float>(_points.size());
    // Here percent is a fraction from 0 to 1, and values outside are clamped. With 5 points and
    // 0.5 the limit is 2.5, so indexes 0, 1 and 2 turn white: a partial point rounds up.
    const float limit = std::clamp(percent * count, 0.0f, count);
    for (size_t i = 0; static_cast<float>(i) < limit && i < _points.size(); ++i) {
        if (engine::Image* image = _points[i].Get()) image->SetColor(engine::Color::White());
        // Points that are already white, or gone, still take their wait, so the duration depends
        // on the limit alone. A time of 0 paints without any wait.
        if (time > 0) co_await engine::WaitForSeconds(time);
    }
    if (onEnd) onEnd();
}

void RoadmapSection::CompleteByStageInstant(int number) {
    RoadmapMechanic* first = _firstMechanic.Get();
    RoadmapMechanic* second = _secondMechanic.Get();
    if (first && first->HasStage(number)) {
        first->CompleteInstant(number);
        FillByStageInstant(number, nullptr);
    }
    if (second && second->HasStage(number)) {
        // A stage of the second mechanic lies past the first one, so the first is passed the
        // number as well.
        if (first) first->CompleteInstant(number);
        second->CompleteInstant(number);
        FillByStageInstant(number, nullptr);
    }
    // True once the number reaches the last stage of both mechanics; a missing one does not hold
    // it back. With last stages 4 and 8, number 6 fails and 8 passes. The whole path then fills,
    // including points above the last dot.
    if ((!first || number >= first->LastStage()) && (!second || number >= second->LastStage())) {
        if (first) first->CompleteInstant(number);
        if (second) second->CompleteInstant(number);
        StartRoutine(FillCorByPercent(1, 0, nullptr));
    }
}

void RoadmapSection::CompleteByStageFirstTime(int number) {
    RoadmapMechanic* first = _firstMechanic.Get();
    RoadmapMechanic* second = _secondMechanic.Get();
    const bool inFirst = first && first->HasStage(number);
    const bool inSecond = second && second->HasStage(number);
    if (inFirst && !inSecond) {
        first->Complete(number);
        // The path fills in a routine, one point every 0.05 seconds, while the mechanic handles
        // its own part without waiting for it.
        StartRoutine(FillCorByStage(number, 0.05f, nullptr));
    }
    if (inSecond) {
        if (first) first->CompleteInstant(number);
        second->Complete(number);
        StartRoutine(FillCorByStage(number, 0.05f, nullptr));
    }
    if ((!first || number >= first->LastStage()) && (!second || number >= second->LastStage())) {
        if (first) first->Complete(number);
        if (second) second->Complete(number);
        StartRoutine(FillCorByStage(number, 0.05f, nullptr));
    }
}

void RoadmapSection::Clear() {
    if (RoadmapMechanic* first = _firstMechanic.Get()) first->Clear();
    if (RoadmapMechanic* second = _secondMechanic.Get()) second->Clear();
}

engine::Vector3 RoadmapSection::GetStagePos(int number) const {
    if (RoadmapMechanic* first = _firstMechanic.Get(); first && first->HasStage(number))
        return first->GetStagePos(number);
    if (RoadmapMechanic* second = _secondMechanic.Get(); second && second->HasStage(number))
        return second->GetStagePos(number);
    // Zero stands for a stage that is not here, so use HasStage first where zero could be taken
    // for a real position.
    return engine::Vector3::Zero();
}

int RoadmapSection::StageCount() const {
    const RoadmapMechanic* first = _firstMechanic.Get();
    const RoadmapMechanic* second = _secondMechanic.Get();
    return (first ? first->Count() : 0) + (second ? second->Count() : 0);
}
