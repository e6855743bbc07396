#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Text.h"

namespace Core::Profile {
class Stage;
}

/// A numbered stage dot of the road map. It shows one of four looks (cleared, open, open and
/// bought, completed) and animates between them; a dot without a profile stage ignores clicks.
class RoadmapStage : public engine::Behaviour {
public:
    enum class Look { Cleared, Open, OpenBought, Completed };

    void Initialize(std::shared_ptr<Core::Profile::Stage> stage, int level,
                    std::function<void(std::shared_ptr<Core::Profile::Stage>)> onClick);
    /// Bound to the dot's button.
    void OnClick();

    void Clear();
    void CompleteInstant();
    /// The completed look, then the done mark pops in; `onEnd` after.
    void Complete(std::function<void()> onEnd);
    void OpenInstant(bool isBought, std::function<void()> onEnd = nullptr);
    /// Shrinks, takes the open look, grows back; `onEnd` after.
    void Open(bool isBought, std::function<void()> onEnd = nullptr);

    int Level = 0;
    const std::shared_ptr<Core::Profile::Stage>& Data() const { return _stage; }
    engine::Transform* ArrowPlace() const { return _arrowPlace.Get(); }
    Look CurrentLook() const { return _look; }

    template <class V>
    void Fields(V& v) {
        v("_level", _level);
        v("_completePreset", _completePreset);
        v("_openPreset", _openPreset);
        v("_unCompletedPreset", _unCompletedPreset);
        v("_completeColor", _completeColor);
        v("_unCompleteColor", _unCompleteColor);
        v("_doneArrow", _doneArrow);
        v("_completedContainer", _completedContainer);
        v("_unCompletedContainer", _unCompletedContainer);
        v("_arrowPlace", _arrowPlace);
    }

private:
    /// The text's preset and colour, which container shows, and the done mark when `done` is given.
    void Show(Look look, const std::string& preset, const engine::Color& color, bool filled, const bool* done);

    engine::Ref<engine::Text> _level;
    std::string _completePreset;
    std::string _openPreset;
    std::string _unCompletedPreset;
    engine::Color _completeColor = engine::Color::White();
    engine::Color _unCompleteColor = engine::Color::White();
    engine::Ref<engine::GameObject> _doneArrow;
    engine::Ref<engine::GameObject> _completedContainer;
    engine::Ref<engine::GameObject> _unCompletedContainer;
    engine::Ref<engine::Transform> _arrowPlace;

    std::shared_ptr<Core::Profile::Stage> _stage;
    std::function<void(std::shared_ptr<Core::Profile::Stage>)> _onClick;
    Look _look = Look::Cleared;
};
