/*
 * Shows the result of a snake game, pays the bonus for kills and fruits, and offers videos that
 * double the result or add attempts. Init pays the wallet at once and then starts Bonuses, which
 * flies one coin per bonus gold. _goldGet is the number on display and climbs towards _goldTotal
 * as coins land. Once a video sets _doubled, the display jumps to its final amount and later coins
 * no longer count.
 */
#include "game/minigames/WindowSnakeLevelComplete.h"

#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/math/Quaternion.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/events/ClockEvents.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextFormat.h"
#include "game/core/time/TimeHelper.h"
#include "game/core/windows/WindowManager.h"
#include "game/minigames/MinigameGates.h"
#include "game/minigames/WindowMinigames.h"
#include "game/profile/LevelHelper.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/TimerCounter.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/widgets/CurrencyPanelFlyText.h"
#include "game/ui/widgets/FillBarSections.h"
#include "game/ui/windows/PopScale.h"
#include "game/ui/windows/ShowObject.h"

namespace {
constexpr float PopFrom = 0.8f;
constexpr float PopPeak = 1.2f;
/// The pop's growing phase, then a second after the return starts for each bonus.
constexpr float PopGrow = 0.3f;
constexpr float BonusGap = 1.0f;
constexpr float CoinScale = 0.5f;
constexpr float CoinDelay = 0.5f;
constexpr float CoinTime = 0.3f;
constexpr float WonFruitCoinTime = 1.0f;

// A null label is skipped, so callers can pass widgets that are not assigned.
void SetNumber(engine::Text* text, long long value) {
    if (text) text->SetText(std::to_string(value));
}
}  // namespace

void WindowSnakeLevelComplete::Start() {
    _subscriber = std::make_unique<EventsSubscriber<WindowSnakeLevelComplete>>(this);
    _subscriber->Subscribe(EventHandler<SecondsTickEvent>::Bind<&WindowSnakeLevelComplete::OnSecondsTick>(this));
}

void WindowSnakeLevelComplete::OnDestroy() {
    if (_subscriber) _subscriber->Destroy();
}

void WindowSnakeLevelComplete::Init(bool win, long long goldGet, long long gemGet, long long kills, long long fruits,
                                    int place) {
    // The timer has to be fetched before SetTime, which reads _timer. When there is none, the bar
    // and both buttons keep the state they had.
    _timer = MinigameGates::Timer(TimerType::LevelSnake);
    SetTime();
    if (_timer) {
        const int capacity = _timer->CalculateCurrentCapacity();
        ShowObject(_adsButtonAddAttempsButton.Get(), capacity == 0);
        ShowObject(_playButton.Get(), capacity > 0);
    }
    _win = win;
    _doubled = false;
    _goldGet = _goldWas = goldGet;
    _gemGet = _gemWas = gemGet;
    // The wallet gets the whole bonus here, ahead of the animation, so leaving the window early
    // loses no gold. The coins only move the displayed number.
    const long long bonus = kills * GoldForKill + fruits * GoldForFruit;
    _goldTotal = goldGet + bonus;
    if (Core::Profile::Player* player = ProfilerController::Current())
        player->Wallet.Add(WalletCurrencyType::Gold, bonus);

    ShowObject(_winWindow.Get(), win);
    ShowObject(_looseWindow.Get(), !win);
    // Shown chooses by _win, so _win must already be set for this game.
    const Half half = Shown();
    SetNumber(half.Gem, gemGet);
    SetNumber(half.Gold, goldGet);
    SetNumber(half.Kills, kills);
    SetNumber(half.Fruits, fruits);
    // Places count from 0, so the best place, 0, reads as 1.
    if (half.Place)
        if (LocalizationManager* localization = Manager<LocalizationManager>::Instance())
            half.Place->SetText(
                FormatText(localization->GetLocale(*half.Place, "window_snake_level_complete_place", false),
                           {std::to_string(place + 1)}));

    if (engine::Transform* root = _root.Get()) PopScale(*root, PopFrom, PopPeak);
    // A routine left from an earlier Init would otherwise go on to launch coins for the old
    // result.
    StopRoutine(_bonuses);
    _bonuses = StartRoutine(Bonuses(kills, fruits));
    if (win)
        if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot("level_daily_complete");
}

// Returns the labels of the half that is visible for the current _win. Entries can be null and are
// checked where they are used; the values are positional, so both lists must keep the same order.
WindowSnakeLevelComplete::Half WindowSnakeLevelComplete::Shown() const {
    if (_win)
        return {_winWindowKills.Get(), _winWindowFruits.Get(), _winWindowGold.Get(), _winWindowGem.Get(),
                _winWindowPlace.Get()};
    return {_looseWindowKills.Get(), _looseWindowFruits.Get(), _looseWindowGold.Get(), _looseWindowGem.Get(),
            _looseWindowPlace.Get()};
}

engine::Routine WindowSnakeLevelComplete::Bonuses(long long kills, long long fruits) {
    // The kills bonus starts after 0.3 + 1.0 = 1.3 seconds and the fruit bonus one second later,
    // at 2.3.
    co_await engine::WaitForSecondsRealtime(PopGrow + BonusGap);
    Bonus(Shown().Kills, kills * GoldForKill, CoinTime);
    co_await engine::WaitForSecondsRealtime(BonusGap);
    Bonus(Shown().Fruits, fruits * GoldForFruit, _win ? WonFruitCoinTime : CoinTime);
}

// Appends the bonus to the label and sends that many coins to the gold counter. With a label of 3
// and a count of 6 it reads "3   (+6)" and six coins fly, each worth one gold. A count of 0 still
// writes (+0) but sends none.
void WindowSnakeLevelComplete::Bonus(engine::Text* from, long long count, float time) {
    if (!from) return;
    from->SetText(from->GetText() + FormatText("   (+{0})", {std::to_string(count)}));
    engine::Text* gold = Shown().Gold;
    if (!gold) return;
    const engine::Vector3 start = from->GetTransform().Position();
    const engine::Vector3 end = gold->GetTransform().Position();
    // Coins can land after the window is destroyed, so their callbacks hold a Ref rather than the
    // raw pointer.
    const engine::Ref<WindowSnakeLevelComplete> self(this);
    for (long long i = 0; i < count; ++i)
        CreateGold(
            [self] {
                WindowSnakeLevelComplete* window = self.Get();
                // After the doubling the display already shows the final amount.
                if (!window || window->_doubled) return;
                ++window->_goldGet;
                window->WriteGold();
            },
            start, end, time, CoinDelay);
}

// Creates one coin under the window and hands onEnd to its flight. The callback also has to run
// when no coin can be made, since it is what raises the displayed gold.
void WindowSnakeLevelComplete::CreateGold(std::function<void()> onEnd, const engine::Vector3& place,
                                          const engine::Vector3& moveTo, float time, float delay) {
    engine::GameObject* coin = nullptr;
    try {
        coin = engine::Instantiate(_currencyFlyPrefab, place, engine::Quaternion::Identity(), &GetTransform());
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[NonFatal] snake result coin ") + error.what());
    }
    CurrencyPanelFlyText* fly = coin ? coin->GetComponent<CurrencyPanelFlyText>() : nullptr;
    // Covers both a failed template and one without the fly component: the gold is counted at once
    // instead of on landing.
    if (!fly) {
        if (onEnd) onEnd();
        return;
    }
    fly->Initialize(WalletCurrencyType::Gold, "");
    coin->GetTransform().SetLocalScale(engine::Vector3::One() * CoinScale);
    fly->Move(moveTo, time, delay, std::move(onEnd));
}

// Both halves are written, so the caller need not know which one is visible.
void WindowSnakeLevelComplete::WriteGold() {
    SetNumber(_winWindowGold.Get(), _goldGet);
    SetNumber(_looseWindowGold.Get(), _goldGet);
}

void WindowSnakeLevelComplete::WriteGems() {
    SetNumber(_winWindowGem.Get(), _gemGet);
    SetNumber(_looseWindowGem.Get(), _gemGet);
}

void WindowSnakeLevelComplete::SetTime() {
    FillBarSections* bar = _sections.Get();
    // Rejecting a zero capacity here keeps the division below valid; the casts keep its fraction,
    // so 2 of 5 gives 0.4.
    if (!bar || !_timer || _timer->MaxCapacity <= 0) return;
    bar->Init(_timer->MaxCapacity,
              static_cast<float>(_timer->CurrentCapacity) / static_cast<float>(_timer->MaxCapacity),
              TimeHelper::FormatTimeLeftNumber(_timer->TimeLeft(), false, false));
}

void WindowSnakeLevelComplete::OnClickMultipliyAds() {
    AdsManager* ads = AdsManager::instance.Get();
    if (!ads) return;
    ads->ShowRewardVideo("", [self = engine::Ref<WindowSnakeLevelComplete>(this)] {
        WindowSnakeLevelComplete* window = self.Get();
        // _doubled also guards against a second reward callback, which would otherwise pay the
        // wallet again.
        if (!window || window->_doubled) return;
        // Doubles the game's whole gold with its bonus, whether or not every coin has landed,
        // so that the wallet ends where the display does.
        window->_doubled = true;
        // With 40 gold from the game and a bonus of 12, _goldTotal is 52: the display goes to 104
        // and the wallet is given another 52.
        window->_goldGet = 2 * window->_goldTotal;
        window->_gemGet = 2 * window->_gemWas;
        window->WriteGold();
        window->WriteGems();
        ShowObject(window->_adsButtonMultiButton.Get(), false);
        if (Core::Profile::Player* player = ProfilerController::Current()) {
            player->Wallet.Add(WalletCurrencyType::Gold, window->_goldTotal);
            player->Wallet.Add(WalletCurrencyType::Gem, window->_gemWas);
        }
    });
}

void WindowSnakeLevelComplete::OnClickAddAttemptsAds() {
    AdsManager* ads = AdsManager::instance.Get();
    if (!ads) return;
    ads->ShowRewardVideo("", [self = engine::Ref<WindowSnakeLevelComplete>(this)] {
        WindowSnakeLevelComplete* window = self.Get();
        if (!window) return;
        // This video only adds attempts and swaps the buttons; the player still has to press play,
        // which subtracts one.
        if (window->_timer) {
            window->_timer->AddCapacity(VideoAttempts);
            ShowObject(window->_playButton.Get(), true);
        }
        ShowObject(window->_adsButtonAddAttempsButton.Get(), false);
    });
}

void WindowSnakeLevelComplete::OnClickPlay() {
    const auto timer = MinigameGates::Timer(TimerType::LevelSnake);
    // The level loads only when an attempt could be taken, even if the button was still showing.
    if (timer && timer->Subtract()) LevelHelper::PlaySnake(false);
}

void WindowSnakeLevelComplete::OnClickClose() {
    WindowMinigames* minigames = Manager<WindowManager>::Instance()->TryShow<WindowMinigames>();
    if (!minigames) return;
    // No ScrollTo is needed, as the arena is panel 0, where each show begins. Closing the
    // mini-games window then runs the LoadHome action.
    minigames->SetOnClose(MinigameGates::LoadHome());
}
