/*
 * Runs one round of the snake arena from wiring to result window. Awake collects the snakes and
 * death zones and listens for deaths; Start applies the mode's settings and launches Opening,
 * which holds the arena still through the countdown and starts the periodic ranking in
 * UpdateState. Deaths reach OnDestroySnake, which scatters drops and decides whether the round is
 * over. GameComplete then fixes the player's place, stops the arena and leaves the report, window
 * and advert to CompleteCor. These steps share Snakes, which is sorted longest first at each
 * ranking and shrinks as snakes die.
 */
#include "game/minigames/snake/SnakeLevelMaster.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/InsertionSort.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/ColorUtility.h"
#include "engine/core/math/Vector2.h"
#include "engine/input/Input.h"
#include "game/core/IGameRoot.h"
#include "game/core/Provided.h"
#include "game/core/ads/AdSource.h"
#include "game/core/ads/IAdvertisementService.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/scenes/ISceneManager.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/core/storage/PrefsType.h"
#include "game/core/utils/Pool.h"
#include "game/core/windows/WindowManager.h"
#include "game/minigames/WindowSnakeLevelComplete.h"
#include "game/minigames/WindowSnakeRatingLevelComplete.h"
#include "game/minigames/snake/DeathZone.h"
#include "game/minigames/snake/SnakeCamera.h"
#include "game/minigames/snake/SnakeCharacterAi.h"
#include "game/minigames/snake/SnakeCharacterPart.h"
#include "game/minigames/snake/SnakeCharacterPlayer.h"
#include "game/minigames/snake/SnakeCharacterSnake.h"
#include "game/minigames/snake/SnakeCoin.h"
#include "game/minigames/snake/SnakeUi.h"
#include "game/profile/Player.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/data/ProviderManager.h"
#include "game/services/Services.h"

namespace {

constexpr float ResultDelay = 0.7f;
constexpr float AdsDelay = 0.2f;

Core::Profile::Player* CurrentPlayer() {
    IGameRoot* root = Provided<IGameRoot>::IsExist() ? Provided<IGameRoot>::Instance() : nullptr;
    return root ? &root->CurrentPlayer() : nullptr;
}

const SnakeLeagueData& LeagueData() { return Manager<ProviderManager>::Instance()->Data().SnakeLeagueData(); }

int League() {
    const Core::Profile::Player* player = CurrentPlayer();
    return player ? player->MiniGames.MiniGameSnake.League : 0;
}

// The count must be at least 1: with 0 the upper bound would be -1, below the lower one, which
// std::clamp does not allow. Callers therefore test for an empty list first. Index 7 in a list of
// 5 gives 4.
int Clamped(int index, size_t count) { return std::clamp(index, 0, static_cast<int>(count) - 1); }

void SuspendSaving(bool suspend) {
    if (ProfilerController* profile = ProfilerController::Find()) profile->DisableSave(suspend);
}

}  // namespace

engine::Color SnakeLevelMaster::WormColor::Parse(const std::string& hex) {
    engine::Color color = engine::Color::White();
    engine::ColorUtility::TryParseHtmlString("#" + hex, color);
    return color;
}

void SnakeLevelMaster::Awake() {
    // Filled up front because a death drops a coin for each part at once; Drop instantiates a coin
    // only when the pool hands out none.
    _goldPool.Reset(Pool::CreatePool("goldPool", GetTransform()));
    if (Pool* pool = _goldPool.Get(); pool && _snakeCoinPrefab.IsSet())
        for (int i = 0; i < CoinPoolSize; ++i)
            if (engine::GameObject* coin = engine::Instantiate(_snakeCoinPrefab.Path))
                pool->ToPool(coin->GetComponent<SnakeCoin>());

    _subscriber = std::make_unique<EventsSubscriber<SnakeLevelMaster>>(this);
    _subscriber->Subscribe(EventHandler<CurrencyChangeEvent>::Bind<&SnakeLevelMaster::OnCurrencyChange>(this));

    SnakeCharacterSnake* player = _snakeCharacter.Get();
    if (SnakeCamera* camera = _camera.Get(); camera && player && player->Head()) camera->SetTarget(player->Head());

    Snakes.clear();
    for (SnakeCharacterSnake* snake : engine::FindObjectsOfType<SnakeCharacterSnake>()) Snakes.emplace_back(snake);
    // Counts the starters, the player included. It stays fixed while Snakes shrinks, so the league
    // report gets the size of the full field.
    _places = static_cast<int>(Snakes.size());
    SnakeBots.clear();
    for (const auto& snake : Snakes)
        if (snake != player) SnakeBots.push_back(snake);
    engine::Log::Info("Snakes: " + std::to_string(Snakes.size()) + " " + std::to_string(SnakeBots.size()));

    _deathZones.clear();
    for (DeathZone* zone : engine::FindObjectsOfType<DeathZone>()) _deathZones.emplace_back(zone);

    for (const auto& entry : Snakes) {
        SnakeCharacterSnake* snake = entry.Get();
        snake->SetMaster(this);
        snake->Init(_snakes.Get());
        // The token is kept beside its snake so that OnDestroySnake can remove exactly this
        // listener.
        _deathTokens.emplace_back(
            snake, snake->OnDeathEvent.AddListener([this](SnakeCharacterSnake* s) { OnDestroySnake(s); }));
        // A snake may carry both kinds of steering: the player's snake keeps SnakeCharacterPlayer
        // and the others keep SnakeCharacterAi.
        SnakeCharacterAi* ai = snake->GetComponent<SnakeCharacterAi>();
        SnakeCharacterPlayer* steering = snake->GetComponent<SnakeCharacterPlayer>();
        // The steering a snake does not use goes; disabled first so that nothing reads it meanwhile.
        engine::Behaviour* unused = snake == player ? static_cast<engine::Behaviour*>(ai) : steering;
        engine::Behaviour* used = snake == player ? static_cast<engine::Behaviour*>(steering) : ai;
        if (unused) {
            unused->SetEnabled(false);
            engine::World::Current().Destroy(unused);
        }
        if (used) used->SetEnabled(true);
        if (!_colors.empty())
            snake->SetColor(_colors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_colors.size())))]);
    }
    if (_crownPrefab.IsSet()) _crown.Reset(engine::Instantiate(_crownPrefab.Path));
}

void SnakeLevelMaster::SetUpMode() {
    // Both Start and SnakeComplication::Start call this, in either order. Without the guard a
    // second pass would run the bots' Init again, over the look-ahead that SnakeComplication has
    // just written.
    if (_modeSetUp) return;
    _modeSetUp = true;
    const SnakeLeagueData& data = LeagueData();
    float multiplier = 1;
    if (IsRating)
        if (const Core::Profile::Player* player = CurrentPlayer())
            multiplier = player->MiniGames.MiniGameSnake.LeagueSettings().MoveSpeedMultiplier;
    // The usual settings are the base; a rated game swaps in the row of the player's league, or
    // keeps the base when the league list is empty.
    SnakeLeagueData::SnakeLeagueAiSettings settings = data.UsualGameAiSettings();
    if (IsRating && !data.SnakeLeagueAiSettingsList().empty())
        settings = data.SnakeLeagueAiSettingsList()[static_cast<size_t>(
            Clamped(League(), data.SnakeLeagueAiSettingsList().size()))];
    for (const auto& entry : Snakes) {
        SnakeCharacterSnake* snake = entry.Get();
        if (!snake) continue;
        // The player's snake gets the multiplier too, since it is skipped only after this step.
        if (IsRating) snake->SetSpeedMultiplier(multiplier);
        if (snake == Player()) continue;
        if (SnakeCharacterAi* ai = snake->GetComponent<SnakeCharacterAi>()) ai->Init(settings);
    }
}

void SnakeLevelMaster::Start() {
    SetUpMode();
    StartRoutine(Opening());
}

void SnakeLevelMaster::OnDestroy() {
    // Makes OnDestroySnake return at once, so that snakes going down after the master neither drop
    // coins nor end the game.
    _isDestroy = true;
    _subscriber.reset();
}

engine::Routine SnakeLevelMaster::Opening() {
    if (SnakeUi* ui = _ui.Get()) ui->Init(this);
    // The handle is kept because the ranking loop has no end of its own; GameComplete stops it.
    _updateCor = StartRoutine(UpdateState());
    if (SnakeUi* ui = _ui.Get()) ui->FadeIn();
    for (const auto& snake : Snakes)
        if (snake) snake->Activate(false);
    for (const auto& zone : _deathZones)
        if (zone) zone->IsActivate = false;
    // Stays in force through the round, until GameComplete lifts it.
    SuspendSaving(true);
    if (engine::SpriteRenderer* background = _background.Get()) {
        if (IsRating && !_backgroundsRating.empty())
            background->SetSprite(
                _backgroundsRating[static_cast<size_t>(Clamped(League(), _backgroundsRating.size()))]);
        else if (!IsRating && !_backgroundsNormal.empty())
            background->SetSprite(_backgroundsNormal[static_cast<size_t>(
                engine::Random::Range(0, static_cast<int>(_backgroundsNormal.size())))]);
    }
    co_await engine::NextFrame();
    if (SnakeUi* ui = _ui.Get()) {
        ui->FadeOut();
        ui->Count(3);
    }
    co_await engine::WaitForSeconds(CountdownSeconds);
    // The game can end during the countdown, for example through ExitGame; the snakes and zones
    // that StopGame has halted must then not be activated.
    if (IsGameEnd) co_return;
    for (const auto& snake : Snakes)
        if (snake) snake->Activate(true);
    for (const auto& zone : _deathZones)
        if (zone) zone->IsActivate = true;
    co_await engine::NextFrame();
}

std::vector<engine::Ref<SnakeCharacterSnake>> SnakeLevelMaster::Ranking() const {
    std::vector<engine::Ref<SnakeCharacterSnake>> ranking;
    ranking.reserve(Snakes.size());
    for (const auto& snake : Snakes)
        if (snake && !snake->IsDestroyed) ranking.push_back(snake);
    engine::InsertionSort(ranking.begin(), ranking.end(),
                          [](const auto& a, const auto& b) { return a->PartCount() > b->PartCount(); });
    return ranking;
}

engine::Routine SnakeLevelMaster::UpdateState() {
    while (true) {
        co_await engine::WaitForSeconds(RankingPeriod);
        // In place: the list only shrinks, so a steady game allocates nothing here.
        std::erase_if(Snakes, [](const engine::Ref<SnakeCharacterSnake>& s) { return !s || s->IsDestroyed; });
        // The erase above leaves only live references, so the comparison can dereference them. The
        // order changes little between passes, which suits an insertion sort, and equal lengths
        // keep their order, so the crown does not hop between tied leaders.
        engine::InsertionSort(Snakes.begin(), Snakes.end(),
                              [](const auto& a, const auto& b) { return a->PartCount() > b->PartCount(); });
        // Holds the leader's part count, not a place, and can fall again when a long leader dies.
        if (!Snakes.empty()) MaxTopPos = Snakes.front()->PartCount();
    }
}

void SnakeLevelMaster::Update() {
    // A developer's shortcut to a win, in debug runs only.
    if (IGameRoot::IsDebug && engine::Input::GetKeyUp(engine::KeyCode::Q)) GameComplete(true);
    engine::GameObject* crown = _crown.Get();
    if (!crown || Snakes.empty()) return;
    // The front is the longest snake as of the last ranking, so the crown may change heads up to
    // half a second late. Without a head to follow it stays where it is.
    const SnakeCharacterSnake* longest = Snakes.front().Get();
    const SnakeCharacterPart* head = longest ? longest->HeadPart() : nullptr;
    if (head) crown->GetTransform().SetPosition(head->GetTransform().Position() + engine::Vector3::Up() * CrownHeight);
}

bool SnakeLevelMaster::IsSafePlace(const engine::Vector3& position) const {
    // One zone's objection is enough to reject the position; with no zones every position passes.
    for (const auto& zone : _deathZones)
        if (zone && !zone->IsSafe(position)) return false;
    return true;
}

SnakeLevelMaster::WormColor SnakeLevelMaster::GetColor(int number) const {
    // No colours at all gives the default white pair, and a number outside the list gives the
    // first pair.
    if (_colors.empty()) return {};
    if (number < 0 || number >= static_cast<int>(_colors.size())) return _colors.front();
    return _colors[static_cast<size_t>(number)];
}

// The totals for the result window are gathered here. Other currencies leave both totals alone but
// still send an icon from the player's head; without a head only the totals change.
void SnakeLevelMaster::OnCurrencyChange(const CurrencyChangeEvent& e) {
    if (e.Type == WalletCurrencyType::Gold) GoldGain += e.CurrencyChange;
    else if (e.Type == WalletCurrencyType::Gem) GemsGain += e.CurrencyChange;
    const SnakeCharacterSnake* player = _snakeCharacter.Get();
    const SnakeCharacterPart* head = player ? player->HeadPart() : nullptr;
    if (SnakeUi* ui = _ui.Get(); ui && head) ui->SpawnFly(e.Type, head->GetTransform().Position(), 1);
}

void SnakeLevelMaster::Drop(const engine::Vector3& at, int type) {
    Pool* pool = _goldPool.Get();
    SnakeCoin* coin = pool ? pool->FromPool<SnakeCoin>() : nullptr;
    // A coin made here also receives the pool through Init, so Take puts it there and the pool
    // grows with demand.
    if (!coin && _snakeCoinPrefab.IsSet())
        if (engine::GameObject* made = engine::Instantiate(_snakeCoinPrefab.Path, at, engine::Quaternion::Identity()))
            coin = made->GetComponent<SnakeCoin>();
    if (!coin) return;
    // Scatters the drop over a disc of radius 2 at unchanged depth: a circle point of (0.5, -0.25)
    // moves the coin by (1, -0.5).
    const engine::Vector2 offset = engine::Random::InsideUnitCircle() * DropRadius;
    coin->GetTransform().SetPosition({at.x + offset.x, at.y + offset.y, at.z});
    coin->Init(pool, static_cast<WalletCurrencyType>(type));
}

void SnakeLevelMaster::OnDestroySnake(SnakeCharacterSnake* snake) {
    if (_isDestroy || !snake) return;
    for (auto it = _deathTokens.begin(); it != _deathTokens.end(); ++it)
        if (it->first == snake) {
            snake->OnDeathEvent.RemoveListener(it->second);
            // Erasing invalidates the iterator, so the loop has to stop here; Awake stored one
            // entry for each snake.
            _deathTokens.erase(it);
            break;
        }
    if (snake->IsVisiable())
        if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot("worm_snake_coins");
    for (const auto& part : snake->Parts)
        if (part) Drop(part->GetTransform().Position(), static_cast<int>(WalletCurrencyType::Gold));
    if (const SnakeCharacterPart* head = snake->HeadPart()) {
        const int gems = engine::Random::Range(_dropGemMin, _dropGemMax);
        const engine::Vector3 at = head->GetTransform().Position();
        for (int i = 0; i < gems; ++i) Drop(at, static_cast<int>(WalletCurrencyType::Gem));
    }
    // The dying snake is still in the list here, so a size of 2 means it and one other. With the
    // player and one bot left, the bot's death is a win; with three snakes the game goes on.
    // Erasing before this test would end it one death early.
    if (snake == Player()) GameComplete(false);
    else if (Snakes.size() <= 2) GameComplete(true);
    std::erase_if(Snakes, [snake](const engine::Ref<SnakeCharacterSnake>& s) { return s == snake; });
}

void SnakeLevelMaster::GameComplete(bool win) {
    // Later calls do nothing, so leaving after a win cannot turn it into a loss or open a second
    // window.
    if (IsGameEnd) return;
    // Ranked afresh, since the periodic order can be half a second old.
    Snakes = Ranking();
    const SnakeCharacterSnake* player = Player();
    if (!player || player->IsDead) {
        // Places count from 0, the longest snake. A dead player takes the last index whatever its
        // length: 6 snakes in the list give 5.
        TopPos = static_cast<int>(Snakes.size()) - 1;
    } else {
        const auto found = std::find(Snakes.begin(), Snakes.end(), player);
        TopPos = static_cast<int>(found - Snakes.begin());
    }
    StopRoutine(_updateCor);
    // Comes before CompleteCor starts, so that the league result is recorded with saving allowed
    // again.
    SuspendSaving(false);
    IsGameEnd = true;
    // A failure while stopping is only logged, so the result routine below still starts.
    try {
        StopGame();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Complete error ") + error.what());
    }
    StartRoutine(CompleteCor(win));
}

void SnakeLevelMaster::StopGame() {
    for (const auto& snake : Snakes)
        if (snake) snake->SetMoveSpeed(0);
    for (const auto& zone : _deathZones)
        if (zone) zone->SetDestroy();
    if (SnakeCamera* camera = _camera.Get()) camera->SetTarget(nullptr);
}

engine::Routine SnakeLevelMaster::CompleteCor(bool win) {
    // An exception from a listener must not keep the result window from opening.
    try {
        _eventComplete.Invoke();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("event error ") + error.what());
    }
    co_await engine::WaitForSecondsRealtime(ResultDelay);
    try {
        const SnakeCharacterSnake* player = Player();
        const int kills = player ? player->Kills : 0;
        const long long fruits = player ? player->Fruits : 0;
        WindowManager* windows = Manager<WindowManager>::Instance();
        if (IsRating) {
            const SnakeLeagueData& data = LeagueData();
            // With weights of 10 for a kill and 2 for a fruit, 3 kills and 40 fruits score 30 + 80
            // = 110; the cast drops any fraction.
            const int score = static_cast<int>(kills * data.ScoreForKills() + fruits * data.ScoreForFruits());
            if (Core::Profile::Player* profile = CurrentPlayer())
                profile->MiniGames.MiniGameSnake.FinishGame(score, TopPos, _places);
            windows->Show<WindowSnakeRatingLevelComplete>()->Init(win, GoldGain, GemsGain, kills, fruits, TopPos);
        } else {
            windows->Show<WindowSnakeLevelComplete>()->Init(win, GoldGain, GemsGain, kills, fruits, TopPos);
        }
    } catch (const std::exception& error) {
        // If the report or the window fails, the player is taken to the home scene instead of
        // being left in a halted arena.
        engine::Log::Error(std::string("Back home") + error.what());
        Provided<ISceneManager>::Instance()->LoadScene("Home");
    }
    co_await engine::WaitForSecondsRealtime(AdsDelay);
    ShowAds();
}

void SnakeLevelMaster::ShowAds() {
    // The saved counter only marks the first completed game, which stores 1 and shows nothing.
    // After that Ads alternates: the next game sets it, the one after shows an advert and clears
    // it. From a fresh profile in one run, games 1 and 2 pass without one, 3 asks for one, 4 does
    // not and 5 does. A later run starts with Ads false, so its second game is the first to ask.
    const int n = PrefsHelper::LoadDefault<int>(PrefsType::LevelSnakeAdsTimer, 0);
    if (n <= 0) {
        PrefsHelper::Save(PrefsType::LevelSnakeAdsTimer, n + 1);
        return;
    }
    if (!Ads) {
        Ads = true;
        return;
    }
    if (IGameRoot* root = Provided<IGameRoot>::Instance())
        if (IAdvertisementService* ads = root->Services().AdvertisementService())
            ads->ShowInterstitialVideo(AdSource::LevelStart, nullptr);
    Ads = false;
}
