/*
 * Draws a snake's body by turning the world positions of its parts into a smoothed polyline.
 * LateUpdate drives each frame: it tests visibility against the main camera, Build gathers the
 * positions and smooths them into _cords, and Commit copies _cords to currentCords and on to the
 * line renderer. A snake that is off screen or gone takes the same Commit with an empty _cords.
 * The vectors are emptied and refilled rather than replaced, so they keep the capacity reserved in
 * OnEnable.
 */
#include "game/minigames/snake/SnakeCharacterSnakeRender.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/actors/worm/LineSmoother.h"
#include "game/minigames/snake/SnakeCharacterPart.h"
#include "game/minigames/snake/SnakeCharacterSnake.h"

void SnakeBodyLine::OnEnable() {
    _lineRender.Reset(GetComponent<engine::LineRenderer>());
    _worm.Reset(GetComponent<SnakeCharacterSnake>());
    // Room for a long snake's line, so that growing draws without allocating.
    constexpr int Parts = SnakeCharacterSnake::SpareParts + 16;
    // Each part gets its own point plus smoothResolution more: the default 15 makes 16 per part. A
    // negative resolution counts as 0, which leaves one point per part.
    const int points = Parts * (std::max(smoothResolution, 0) + 1);
    positions.reserve(Parts);
    _cords.reserve(static_cast<size_t>(points));
    currentCords.reserve(static_cast<size_t>(points));
    if (engine::LineRenderer* line = _lineRender.Get()) line->Reserve(points);
}

void SnakeBodyLine::OnDisable() { _cords.clear(); }

void SnakeBodyLine::SetMaterialColor(const engine::Color& color) {
    engine::LineRenderer* line = _lineRender.Get();
    if (!line) return;
    if (engine::Material* material = line->GetMaterial()) material->color = color;
    line->StartColor = line->EndColor = engine::Color::White();
}

void SnakeBodyLine::SetMaterial(std::shared_ptr<engine::Material> material) {
    if (engine::LineRenderer* line = _lineRender.Get()) line->SetSharedMaterial(std::move(material));
}

float SnakeBodyLine::GetLength(const std::vector<engine::Vector3>& points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += engine::Vector3::Distance(points[i - 1], points[i]);
    return length;
}

bool SnakeBodyLine::TestVisible() const {
    const SnakeCharacterSnake* snake = _worm.Get();
    const engine::Camera* camera = engine::Camera::Main();
    if (!snake || !camera) return false;
    for (const auto& part : snake->Parts) {
        if (!part) continue;
        const engine::Vector3 v = camera->WorldToViewportPoint(part->GetTransform().Position());
        // One part within these bounds is enough. With the slack of 0.1, a part at x = 1.05 still
        // counts, while one at y = -0.05 does not.
        if (v.z > -ViewportSlack && v.y > 0 && v.y < 1 + ViewportSlack && v.x > -ViewportSlack &&
            v.x < 1 + ViewportSlack)
            return true;
    }
    return false;
}

void SnakeBodyLine::LateUpdate() {
    const SnakeCharacterSnake* snake = _worm.Get();
    isVisibleCatched = TestVisible();
    if (!snake || snake->IsDestroyed || !isVisibleCatched) {
        // Committing an empty list sets the renderer's point count to zero; without it the last
        // line drawn would stay in place.
        _cords.clear();
        Commit();
        return;
    }
    Build();
    Commit();
    OnUpdate.Invoke();
}

void SnakeBodyLine::Build() {
    positions.clear();
    for (const auto& part : _worm->Parts) {
        if (!part) continue;
        const engine::GameObject* model = part->Model();
        positions.push_back(model ? model->GetTransform().Position() : part->GetTransform().Position());
    }
    if (positions.size() >= 2) LineSmoother::SmoothInto(positions, smoothResolution, _cords);
}

void SnakeBodyLine::Commit() {
    currentCords.assign(_cords.begin(), _cords.end());
    if (engine::LineRenderer* line = _lineRender.Get()) {
        line->UseWorldSpace = true;
        line->SetPositionCount(static_cast<int>(currentCords.size()));
        for (size_t i = 0; i < currentCords.size(); ++i) line->SetPosition(static_cast<int>(i), currentCords[i]);
        line->StartWidth = line->EndWidth = thickness;
    }
    OnUpdate.Invoke();
}

void SnakeCharacterSnakeRender::OnEnable() {
    SnakeBodyLine::OnEnable();
    _threadDone = true;
}

void SnakeCharacterSnakeRender::OnDisable() {
    StopThread();
    SnakeBodyLine::OnDisable();
}
