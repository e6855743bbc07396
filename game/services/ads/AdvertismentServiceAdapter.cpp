/*
 * Gates interstitials, forwards the permitted ones to AdsManager and turns the mediation wrapper's
 * closing events into OnVideoCompleted. A request passes the cool-down, the pacing system and the
 * facade's readiness; its source is then held until the wrapper reports the close, and the raised
 * event lets the pacing system react. Awake sets the first cool-down from the saved preferences.
 * Until a pacing system is set, by SetRemoveSettings or the setter, interstitials are refused.
 */
#include "game/services/ads/AdvertismentServiceAdapter.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/profile/data/ProviderManager.h"
#include "game/services/AnalyticsEventService.h"
#include "game/services/ServicesProfile.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/ExtendedInterstitialSystem.h"
#include "game/services/ads/InterstitialSystemCounter.h"
#include "game/services/ads/MediationAds.h"
#include "game/services/ads/TimeInterstitialSystem.h"

namespace {

using ValuesTypes = GameSettingsData::GameRemoteSettings::ValuesTypes;

std::int64_t WholeGameSeconds() { return static_cast<std::int64_t>(engine::Time::GameTime()); }

}  // namespace

AdvertismentServiceAdapter::~AdvertismentServiceAdapter() {
    if (_interstitialSystem) _interstitialSystem->Dispose(*this);
    if (MediationAds* mediation = _mediation.Get()) {
        mediation->OnInterstitialClosed.RemoveListener(_interstitialToken);
        mediation->OnRewardedVideoCompleted.RemoveListener(_rewardedToken);
    }
}

void AdvertismentServiceAdapter::Awake() {
    _isAdsEnable = !PrefsHelper::LoadDefault(PrefsType::NoAds, false);
    // Read before the save further down sets the same key; the other way round every run would
    // count as a later one. The first run starts at position 0 (90 seconds), later runs at
    // position 1 (60).
    _secondEnter = PrefsHelper::IsExist(PrefsType::SecondEnterInter);
    _interCoolDownPos = _secondEnter ? static_cast<int>(_interCoolDown.size()) - 1 : 0;
    // Holds the next permitted time, not the last show: a first run waking at game second 10
    // allows nothing before 100.
    _lastTimeShowedInter = WholeGameSeconds() + GetInterCoolDown();
    if (_isAdsEnable) _isBannerShowed = true;
    PrefsHelper::Save(PrefsType::SecondEnterInter, true);
    ConnectMediation();
}

void AdvertismentServiceAdapter::ConnectMediation() {
    MediationAds* current = MediationAds::instance.Get();
    // Update calls this every frame, so an unchanged wrapper must end here or the listeners would
    // be added again and again.
    if (current == _mediation.Get()) return;
    if (MediationAds* old = _mediation.Get()) {
        old->OnInterstitialClosed.RemoveListener(_interstitialToken);
        old->OnRewardedVideoCompleted.RemoveListener(_rewardedToken);
    }
    _mediation = current;
    if (!current) return;
    // The wrapper's lists are left in the destructor, so `this` outlives both listeners.
    _interstitialToken = current->OnInterstitialClosed.AddListener([this] { OnInterstitialClosed(); });
    _rewardedToken = current->OnRewardedVideoCompleted.AddListener([this] { OnRewardedCompleted(); });
}

void AdvertismentServiceAdapter::OnInterstitialClosed() {
    const AdSource source = _shownInterSource.value_or(AdSource::None);
    // Cleared before the event goes out, so a source recorded by a listener that shows another
    // interstitial is not wiped afterwards. A close with no recorded source is reported as None.
    _shownInterSource.reset();
    _onVideoCompleted.Invoke(source, AdType::Interstitial, true);
}

void AdvertismentServiceAdapter::OnRewardedCompleted() {
    _onVideoCompleted.Invoke(AdSource::None, AdType::Reward, true);
}

bool AdvertismentServiceAdapter::IsRewardReady() const {
    AdsManager* ads = AdsManager::instance.Get();
    return ads && ads->IsRewardReady();
}

bool AdvertismentServiceAdapter::IsInterReady() const {
    AdsManager* ads = AdsManager::instance.Get();
    return ads && ads->AdsInit && ads->IsInterReady();
}

bool AdvertismentServiceAdapter::IsCanShowInterstitial() const {
    return _interstitialSystem && WholeGameSeconds() >= _lastTimeShowedInter && _interstitialSystem->IsCanShow() &&
           IsInterReady();
}

void AdvertismentServiceAdapter::Initialize() {
    if (_isInitialized) return;
    engine::Log::Info("IS_Initialize");
    _isInitialized = true;
    ConnectMediation();
}

bool AdvertismentServiceAdapter::ShowRewardedVideo(std::string_view from, OnEnd onEnd) {
    AnalyticsEventService::Instance()->CustomEvent("TryShowReward", {{"from", std::string(from)}});
    _fromReward = from;
    _onRewardEnd = std::move(onEnd);
    return true;
}

bool AdvertismentServiceAdapter::ShowRewardedVideo(AdSource source, OnEnd onEnd) {
    _source = source;
    return ShowRewardedVideo(ToString(source), std::move(onEnd));
}

bool AdvertismentServiceAdapter::ShowInterstitialVideo(std::string_view from, OnEnd onEnd) {
    // A text placement closes as AdSource::None, so it moves the cool-down but does not reset the
    // pacing system.
    return ShowInterstitial(AdSource::None, from, std::move(onEnd));
}

bool AdvertismentServiceAdapter::ShowInterstitialVideo(AdSource source, OnEnd onEnd) {
    _source = source;
    return ShowInterstitial(source, ToString(source), std::move(onEnd));
}

bool AdvertismentServiceAdapter::ShowInterstitial(AdSource source, std::string_view from, OnEnd onEnd) {
    if (IsCanShowInterstitial()) {
        engine::Log::Info("ho");
        if (IsInterReady()) {
            AnalyticsEventService::Instance()->CustomEvent("TryShowInter", {{"from", std::string(from)}});
            _fromInter = from;
            _onInterEnd = std::move(onEnd);
            // The facade may still refuse (ads removed or off): the attempt is reported and the
            // cool-down moves all the same; only the answer tells.
            AdsManager* ads = AdsManager::instance.Get();
            const bool shown = ads && ads->ShowInter("");
            if (shown) _shownInterSource = source;
            // The wait is taken before the position moves on. In a first run waking at second 0,
            // shows at 90 and 180 set the next limits to 180 and 240.
            _lastTimeShowedInter = WholeGameSeconds() + GetInterCoolDown();
            AddInterCoolDown();
            return shown;
        }
    }
    if (onEnd) onEnd(false);
    return false;
}

void AdvertismentServiceAdapter::ShowBanner(bool state) {
    AdsManager* ads = AdsManager::instance.Get();
    if (!ads) return;
    if (state) ads->ShowBaner("");
    else ads->HideBanner();
}

void AdvertismentServiceAdapter::EnableAds(bool state) {
    engine::Log::Info(std::string("Enable ads : ") + (state ? "True" : "False"));
    // The NoAds preference is not written, so the next Awake decides from the stored value again.
    // Enabling does not bring the banner back; it sets the flag and lets the pacing system count.
    _isAdsEnable = state;
    AdsManager* ads = AdsManager::instance.Get();
    if (!state && ads && ads->AdsInit) ads->HideBanner();
    if (_interstitialSystem) _interstitialSystem->Enable = state;
}

void AdvertismentServiceAdapter::SetRemoveSettings() {
    const auto& settings = Manager<ProviderManager>::Instance()->Data().SettingsData().RemoveSettings();
    // The start delay is for players with no completed stage: an InterStart of 3 gives 3 at stage
    // number -1 and 0 from stage number 0 on.
    const int start = ServicesProfile::LastCompletedStageNumber() < 0 ? settings.GetValue(ValuesTypes::InterStart) : 0;
    std::shared_ptr<::InterstitialSystem> system;
    switch (settings.GetValue(ValuesTypes::InterType)) {
        case 0: {
            auto counter = std::make_shared<InterstitialSystemCounter>();
            counter->Period = settings.GetValue(ValuesTypes::InterPeriod);
            system = counter;
            break;
        }
        case 1: {
            auto extended = std::make_shared<ExtendedInterstitialSystem>();
            extended->Period = settings.GetValue(ValuesTypes::InterPeriod);
            extended->PeriodSecond = settings.GetValue(ValuesTypes::InterPeriodSecond);
            system = extended;
            break;
        }
        case 2: {
            auto timed = std::make_shared<TimeInterstitialSystem>();
            timed->Time = static_cast<float>(settings.GetValue(ValuesTypes::InterTime));
            system = timed;
            break;
        }
        default: break;  // no pacing: interstitials are never allowed
    }
    // An unknown type builds nothing, so a system from an earlier call stays in force.
    if (system) {
        // Disposed while still held, because Dispose uses shared_from_this. The replacement starts
        // its counters at zero.
        if (_interstitialSystem) _interstitialSystem->Dispose(*this);
        system->StartDelay = start;
        _interstitialSystem = system;
        // Period and StartDelay must be set by now: the extended system's OnInit copies Period as
        // its first period.
        system->Init(*this);
        system->Enable = _isAdsEnable;
    }
    _isConfigReceived = true;
}

void AdvertismentServiceAdapter::OnAppPause(bool) {
    engine::World::Current().System<engine::AudioSystem>().ResetOutput();
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->RestartMusic();
}

int AdvertismentServiceAdapter::GetInterCoolDown() const {
    const int last = static_cast<int>(_interCoolDown.size()) - 1;
    return _interCoolDown[static_cast<size_t>(std::clamp(_interCoolDownPos, 0, last))];
}

void AdvertismentServiceAdapter::AddInterCoolDown() {
    // Stops at the last entry, so the positions run 0, 1, 1 and the wait stays at 60.
    _interCoolDownPos = std::clamp(_interCoolDownPos + 1, 0, static_cast<int>(_interCoolDown.size()) - 1);
}
