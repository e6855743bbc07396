#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/meta/roadmap/RoadmapSection.h"

namespace Core::Profile {
class Stage;
}

/// The scrolling view of the road-map window: the usual stages as numbered dots on a dotted
/// path, in sections stacked upward. Each build picks the current stage, makes the sections,
/// and after a short pause scrolls to the current stage, plays what opened or completed since
/// the map was last seen, places the arrow at the stage to play and fires the start once.
/// A dot click starts a bought stage, buys an affordable one, or offers the missing gold.
class Roadmap : public engine::Behaviour {
public:
    /// Builds afresh (a view built before in this scene is dropped) and starts the settling.
    void Initialize(std::shared_ptr<Core::Profile::Stage> stage, std::function<void()> onRestart,
                    std::function<void()> onStart);
    void OnClickStage(std::shared_ptr<Core::Profile::Stage> stage);
    void ClickStartContinueStage(const std::shared_ptr<Core::Profile::Stage>& stage);
    /// Replays the current stage from its first level.
    void OnClickRestart();
    /// Centres the content on `target`; over `speed` real seconds, at once for 0.
    void ScrollTo(engine::RectTransform* target, float extra, float speed, float delay);

    const std::vector<engine::Ref<RoadmapSection>>& Sections() const { return _sections; }
    const std::shared_ptr<Core::Profile::Stage>& CurrentStage() const { return _currentStage; }
    const std::shared_ptr<Core::Profile::Stage>& NextStage() const { return _nextStage; }
    const std::shared_ptr<Core::Profile::Stage>& OldStage() const { return _oldStage; }
    RoadmapMechanic* SelectedMechanic() const { return _selectedMechanic.Get(); }
    bool IsBusy() const { return _isBusy; }
    /// The settling has run to its end (the arrow is placed).
    bool IsSettled() const { return _settled; }
    engine::GameObject* ArrowButton() const { return _arrowButton.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_scrollRect", _scrollRect);
        v("_sectionsParent", _sectionsParent);
        v("_roadmapSectionPrefab", _roadmapSectionPrefab);
        v("_arrowButton", _arrowButton);
    }

    void OnDestroy() override;

private:
    void ChooseStages(std::shared_ptr<Core::Profile::Stage> stage);
    void CreateSections();
    void CreateSection(const RoadmapSectionSettings& settings, int index);
    bool AnySectionHas(int number) const;
    RoadmapSection* FirstHaving(int number) const;
    RoadmapSection* FirstHolding(const std::shared_ptr<Core::Profile::Stage>& stage) const;
    void FireStart();
    void SetScrollInput(bool enabled);
    /// The failure text's part after its tag, with the progress at the end.
    std::string Situation(bool current, bool next, const std::string& tail) const;
    std::string ProgressJson() const;
    void GoHome();

    void CompleteOld();
    void OpenCurrent();
    void OpenCurrentFirstTime();
    void CompleteCurrent();
    void CompleteCurrentFirstCurrent();
    void OpenNext(bool firstTime);
    void CompleteNext();
    void CompleteNextFirstTime();
    /// Selects the next section's mechanic of the next stage and scrolls there.
    void SelectNext(RoadmapSection* next, float speed);
    void PlaceArrow(RoadmapSection* current, RoadmapSection* next);

    engine::Routine LateInit();

    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::Transform> _sectionsParent;
    engine::TemplateRef _roadmapSectionPrefab;
    engine::Ref<engine::GameObject> _arrowButton;
    /// Where the arrow stands before it is first placed.
    engine::Ref<engine::Transform> _arrowHome;

    std::vector<engine::Ref<RoadmapSection>> _sections;
    int _lastStage = 0;
    std::shared_ptr<Core::Profile::Stage> _currentStage;
    std::shared_ptr<Core::Profile::Stage> _nextStage;
    std::shared_ptr<Core::Profile::Stage> _oldStage;
    std::function<void()> _onRestart;
    std::function<void()> _onStart;
    engine::Ref<RoadmapMechanic> _selectedMechanic;
    bool _isBusy = false;
    bool _started = false;
    bool _settled = false;
    engine::RoutineHandle _lateInit;
    engine::TweenHandle _scroll;
};
