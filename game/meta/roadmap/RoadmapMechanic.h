#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/roadmap/RoadmapStage.h"
#include "game/profile/data/RoadmapSectionSettings.h"

namespace Core::Profile {
class Stage;
}

/// A group of consecutive stages under one icon, bought together: a lock until the group is
/// bought, a price tag with its first stage's price, a tick once every stage is completed, and
/// the stage dots, highest number first.
class RoadmapMechanic : public engine::Behaviour {
public:
    using ClickHandler = std::function<void(RoadmapMechanic*, std::shared_ptr<Core::Profile::Stage>)>;

    /// Binds the listed numbers to the profile's stages and makes the dots.
    void Initialize(const RoadmapMechanicSettings& settings, ClickHandler onClick);
    void OnClickStage(std::shared_ptr<Core::Profile::Stage> stage);
    /// The group's open button: a click on its first stage.
    void OnClickOpen();

    /// -1 when the group does not list the number.
    int GetStageIndex(int number) const;
    bool HasStage(int number) const { return _settings.HasStage(number); }
    bool HasStage(const Core::Profile::Stage& stage) const;
    RoadmapStage* GetStage(int number) const;
    engine::Vector3 GetStagePos(int number) const;

    void Clear();
    void SetOpen();
    void SetBought();
    void SetComplete();
    /// Dots up to `number` completed, those above cleared; the icon, tag and tick follow.
    void CompleteInstant(int number);
    void OpenInstant(int number);
    void OpenStageFirstTime(int number, bool isBought);
    void Open(int number, bool isBought);
    void Complete(int number);
    /// The purchase animation; `onEnd` runs one frame and 2 real seconds after it starts.
    void Buy(int number, std::function<void()> onEnd);

    int Count() const { return static_cast<int>(_stages.size()); }
    int LastStage() const { return _settings.Stages().empty() ? 0 : _settings.Stages().back(); }
    int FirstStage() const { return _settings.Stages().empty() ? 0 : _settings.Stages().front(); }
    engine::RectTransform* Rect() const { return _rect.Get(); }
    engine::Transform* ArrowPlace() const { return _arrowPlace.Get(); }
    bool IsBought() const;
    const std::vector<engine::Ref<RoadmapStage>>& Stages() const { return _stages; }
    const RoadmapMechanicSettings& Settings() const { return _settings; }

    engine::Image* Icon() const { return _icon.Get(); }
    engine::GameObject* DoneTick() const { return _doneTick.Get(); }
    engine::GameObject* PriceBorder() const { return _priceBorder.Get(); }
    engine::Text* PriceBorderTitle() const { return _priceBorderTitle.Get(); }
    engine::Animator* Lock() const { return _lock.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_icon", _icon);
        v("_lock", _lock);
        v("_doneTick", _doneTick);
        v("_priceBorder", _priceBorder);
        v("_priceBorderTitle", _priceBorderTitle);
        v("_tapeCollections", _tapeCollections);
        v("_stageContainer", _stageContainer);
        v("_stagePrefab", _stagePrefab);
        v("_rect", _rect);
        v("_arrowPlace", _arrowPlace);
    }

private:
    void InitStages();
    void SetIcon(bool unlocked);
    void ShowLock(bool shown);
    void ShowPrice(bool shown);
    void ShowTick(bool shown);
    /// Pulses the icon (or the lock symbol) to 1.2 and back, each way over half a second.
    void Pulse(engine::Transform& t, std::function<void()> between, std::function<void()> after);
    engine::Routine OpenStageFirstTimeCor(bool isFirst);
    engine::Routine CompleteCor(bool done);
    engine::Routine BuyCor(int number, std::function<void()> onEnd);

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Animator> _lock;
    engine::Ref<engine::GameObject> _doneTick;
    engine::Ref<engine::GameObject> _priceBorder;
    engine::Ref<engine::Text> _priceBorderTitle;
    std::vector<engine::Ref<engine::GameObject>> _tapeCollections;
    engine::Ref<engine::Transform> _stageContainer;
    engine::TemplateRef _stagePrefab;
    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<engine::Transform> _arrowPlace;

    RoadmapMechanicSettings _settings;
    std::vector<engine::Ref<RoadmapStage>> _stages;
    std::vector<std::shared_ptr<Core::Profile::Stage>> _stagesData;
    ClickHandler _onClick;
};
