/*
 * Drives the look of a single dot and passes its clicks on with the profile stage it was given.
 * Each change of look goes through Show, which records the look and switches the text and
 * containers together, so they cannot disagree. The instant methods set the done mark at once,
 * while the animated ones chain tweens and report through onEnd when the chain finishes.
 */
#include "game/meta/roadmap/RoadmapStage.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void RoadmapStage::Initialize(std::shared_ptr<Core::Profile::Stage> stage, int level,
                              std::function<void(std::shared_ptr<Core::Profile::Stage>)> onClick) {
    _stage = std::move(stage);
    _onClick = std::move(onClick);
    Level = level;
    // Levels count from 0 but are shown from 1: level 0 reads "1".
    if (engine::Text* text = _level.Get()) text->SetText(std::to_string(level + 1));
}

void RoadmapStage::OnClick() {
    if (_stage && _onClick) _onClick(_stage);
}

// A null done leaves the mark as it is, which the animated changes use. Unset references are
// skipped, but the look is recorded regardless.
void RoadmapStage::Show(Look look, const std::string& preset, const engine::Color& color, bool filled,
                        const bool* done) {
    _look = look;
    if (engine::Text* text = _level.Get()) {
        text->SetFontMaterial(preset);
        text->SetColor(color);
    }
    if (engine::GameObject* container = _completedContainer.Get()) container->SetActive(filled);
    if (engine::GameObject* container = _unCompletedContainer.Get()) container->SetActive(!filled);
    if (engine::GameObject* mark = _doneArrow.Get(); mark && done) mark->SetActive(*done);
}

void RoadmapStage::Clear() {
    const bool done = false;
    Show(Look::Cleared, _unCompletedPreset, _unCompleteColor, false, &done);
}

void RoadmapStage::CompleteInstant() {
    const bool done = true;
    Show(Look::Completed, _completePreset, _completeColor, true, &done);
}

// Scales the dot to 1, then grows the mark from 0 to 1.2 and settles it at 1, each step starting
// when the previous one completes.
void RoadmapStage::Complete(std::function<void()> onEnd) {
    Show(Look::Completed, _completePreset, _completeColor, true, nullptr);
    // Each callback resolves the Ref again, because the dot may be destroyed while a tween runs.
    const engine::Ref<RoadmapStage> self(this);
    engine::Tweens::Scale(GetTransform(), 1.0f, 0.2f).OnComplete([self, onEnd = std::move(onEnd)] {
        RoadmapStage* dot = self.Get();
        engine::GameObject* mark = dot ? dot->_doneArrow.Get() : nullptr;
        // A dot without a mark has nothing to pop in, so it finishes here.
        if (!mark) {
            if (dot && onEnd) onEnd();
            return;
        }
        engine::Transform& t = mark->GetTransform();
        // Zeroed before activation, so the mark does not flash at full size.
        t.SetLocalScale(engine::Vector3::Zero());
        mark->SetActive(true);
        engine::Tweens::Scale(t, 1.2f, 0.2f).OnComplete([self, onEnd] {
            RoadmapStage* again = self.Get();
            engine::GameObject* shown = again ? again->_doneArrow.Get() : nullptr;
            if (!shown) return;
            engine::Tweens::Scale(shown->GetTransform(), 1.0f, 0.2f).OnComplete([onEnd] {
                if (onEnd) onEnd();
            });
        });
    });
}

void RoadmapStage::OpenInstant(bool isBought, std::function<void()> onEnd) {
    const bool done = false;
    // A bought stage shows the filled container but keeps the uncompleted text colour; only the
    // preset tells it apart from a plain open one.
    if (isBought) Show(Look::OpenBought, _openPreset, _unCompleteColor, true, &done);
    else Show(Look::Open, _unCompletedPreset, _unCompleteColor, false, &done);
    if (onEnd) onEnd();
}

void RoadmapStage::Open(bool isBought, std::function<void()> onEnd) {
    const engine::Ref<RoadmapStage> self(this);
    engine::Tweens::Scale(GetTransform(), 0.8f, 0.2f).OnComplete([self, isBought, onEnd = std::move(onEnd)] {
        RoadmapStage* dot = self.Get();
        if (!dot) return;
        // The look changes while the dot is at its smallest, 0.8, so the swap is hidden between
        // shrinking and growing.
        if (isBought) dot->Show(Look::OpenBought, dot->_openPreset, dot->_unCompleteColor, true, nullptr);
        else dot->Show(Look::Open, dot->_unCompletedPreset, dot->_unCompleteColor, false, nullptr);
        engine::Tweens::Scale(dot->GetTransform(), 1.0f, 0.2f).OnComplete([onEnd] {
            if (onEnd) onEnd();
        });
    });
}
