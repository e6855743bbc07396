#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventsSubscriber.h"
#include "game/core/windows/WindowBase.h"
#include "game/ui/widgets/FillBarSections.h"

namespace Core::Profile {
class Timer;
}
struct SecondsTickEvent;

/// The end of a free arena game: what was collected, the place, the kill and fruit bonuses
/// counted up with flying coins, a video that doubles the game's gold and gems, one that adds
/// arena attempts, and the way back to the mini-games.
class WindowSnakeLevelComplete : public WindowBase {
public:
    static constexpr long long GoldForKill = 10;
    static constexpr long long GoldForFruit = 3;
    static constexpr int VideoAttempts = 3;

    /// `goldGet` and `gemGet` are already in the wallet; `place` counts from 0. The kill and fruit
    /// bonus goes into the wallet here, once; the coins only count it up on screen.
    void Init(bool win, long long goldGet, long long gemGet, long long kills, long long fruits, int place);
    void OnClickPlay();
    void OnClickAddAttemptsAds();
    void OnClickMultipliyAds();
    /// Shows the mini-games window over this one, closing to "Home".
    void OnClickClose();
    /// Redraws the attempt bar.
    void SetTime();
    /// One coin from `place` to `moveTo` (world points); `onEnd` runs when it lands.
    void CreateGold(std::function<void()> onEnd, const engine::Vector3& place, const engine::Vector3& moveTo,
                    float time, float delay);

    long long GoldGet() const { return _goldGet; }
    long long GemGet() const { return _gemGet; }

    template <class V>
    void Fields(V& v) {
        v("_looseWindow", _looseWindow);
        v("_currencyFlyPrefab", _currencyFlyPrefab);
        v("_adsButtonMultiButton", _adsButtonMultiButton);
        v("_playButton", _playButton);
        v("_adsButtonAddAttempsButton", _adsButtonAddAttempsButton);
        v("_root", _root);
        v("_winWindow", _winWindow);
        v("_winWindowKills", _winWindowKills);
        v("_winWindowFruits", _winWindowFruits);
        v("_winWindowGold", _winWindowGold);
        v("_winWindowGem", _winWindowGem);
        v("_winWindowPlace", _winWindowPlace);
        v("_looseWindowPlace", _looseWindowPlace);
        v("_looseWindowKills", _looseWindowKills);
        v("_looseWindowGold", _looseWindowGold);
        v("_looseWindowGem", _looseWindowGem);
        v("_looseWindowFruits", _looseWindowFruits);
        v("_sections", _sections);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    /// The texts of the half that shows.
    struct Half {
        engine::Text* Kills;
        engine::Text* Fruits;
        engine::Text* Gold;
        engine::Text* Gem;
        engine::Text* Place;
    };
    Half Shown() const;
    engine::Routine Bonuses(long long kills, long long fruits);
    void Bonus(engine::Text* from, long long count, float time);
    void WriteGold();
    void WriteGems();
    void OnSecondsTick(const SecondsTickEvent&) { SetTime(); }

    engine::Ref<engine::GameObject> _looseWindow;
    std::string _currencyFlyPrefab;
    engine::Ref<engine::GameObject> _adsButtonMultiButton;
    engine::Ref<engine::GameObject> _playButton;
    engine::Ref<engine::GameObject> _adsButtonAddAttempsButton;
    engine::Ref<engine::Transform> _root;
    engine::Ref<engine::GameObject> _winWindow;
    engine::Ref<engine::Text> _winWindowKills;
    engine::Ref<engine::Text> _winWindowFruits;
    engine::Ref<engine::Text> _winWindowGold;
    engine::Ref<engine::Text> _winWindowGem;
    engine::Ref<engine::Text> _winWindowPlace;
    engine::Ref<engine::Text> _looseWindowPlace;
    engine::Ref<engine::Text> _looseWindowKills;
    engine::Ref<engine::Text> _looseWindowGold;
    engine::Ref<engine::Text> _looseWindowGem;
    engine::Ref<engine::Text> _looseWindowFruits;
    engine::Ref<FillBarSections> _sections;

    long long _goldGet = 0;
    long long _gemGet = 0;
    long long _goldWas = 0;
    long long _gemWas = 0;
    /// The game's gold with its bonus: what the coins count up to.
    long long _goldTotal = 0;
    bool _win = false;
    bool _doubled = false;
    std::shared_ptr<Core::Profile::Timer> _timer;
    std::unique_ptr<EventsSubscriber<WindowSnakeLevelComplete>> _subscriber;
    engine::RoutineHandle _bonuses;
};
