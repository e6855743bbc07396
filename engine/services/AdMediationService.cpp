/*
 * Simulates full-screen ads with timers: Initialize and Show each schedule a callback on the
 * current world's ServiceScheduler, and Finish ends the ad with a journal record and one event.
 * Nothing can be shown until the initialisation callback has run, and one ad at a time holds the
 * screen. Input is suspended for the length of an ad, and the world it was taken from is
 * remembered so that it is given back there.
 */
#include "engine/services/AdMediationService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/services/ServiceScheduler.h"
#include "engine/services/ServicesJournal.h"
#include "engine/services/ServicesSettings.h"

namespace engine {
namespace {

constexpr std::string_view Service = "ads";

const char* KindName(AdKind kind) { return kind == AdKind::Interstitial ? "interstitial" : "rewarded"; }

// An unknown text warns and counts as Undefined, not as a refusal.
ConsentStatus ConsentFrom(const std::string& text) {
    if (text == "accepted") return ConsentStatus::Accepted;
    if (text == "denied") return ConsentStatus::Denied;
    if (text != "undefined") Log::Warning("services.json: ads consent '" + text + "' is unknown; undefined is used");
    return ConsentStatus::Undefined;
}

}  // namespace

std::shared_ptr<AdMediationService> AdMediationService::Create() {
    // The constructor is private, so make_shared cannot reach it. The service must be owned by a
    // shared_ptr, because the timers get their weak pointers from weak_from_this.
    std::shared_ptr<AdMediationService> service(new AdMediationService());
    const Json& settings = ServicesSettings::Section(Service);
    // Negative delays are raised to zero: -1 becomes 0.
    service->_initDelay = std::max(ServicesSettings::Number(settings, "initDelay", service->_initDelay), 0.0);
    service->_placeholderSeconds =
        std::max(ServicesSettings::Number(settings, "placeholderSeconds", service->_placeholderSeconds), 0.0);
    service->_configuration.ConsentRequired = ServicesSettings::Flag(settings, "consentRequired", false);
    service->_configuration.Consent = ConsentFrom(ServicesSettings::Text(settings, "consent", "accepted"));
    service->_interstitialReady = ServicesSettings::Flag(settings, "interstitialReady", true);
    service->_rewardedReady = ServicesSettings::Flag(settings, "rewardedReady", true);
    const std::string outcome = ServicesSettings::Text(settings, "rewardedOutcome", "completed");
    if (outcome != "completed" && outcome != "skipped")
        Log::Warning("services.json: ads rewardedOutcome '" + outcome + "' is unknown; completed is used");
    // Only the exact text "skipped" turns completion off, so an unknown outcome ends as completed.
    service->_rewardedCompletes = outcome != "skipped";
    return service;
}

AdMediationService::~AdMediationService() { CoverInput(false); }

void AdMediationService::CoverInput(bool covered) {
    if (covered) {
        InputSystem* input = World::Exists() ? World::Current().FindSystem<InputSystem>() : nullptr;
        // A second cover does nothing, so each Suspend is matched by at most one Resume.
        if (!input || _coveredWorld) return;
        input->Suspend();
        _coveredWorld = &World::Current();
        return;
    }
    // The world that showed the ad may be gone (its input with it).
    if (_coveredWorld && World::Exists() && &World::Current() == _coveredWorld)
        if (InputSystem* input = _coveredWorld->FindSystem<InputSystem>()) input->Resume();
    // Forgotten even when nothing was resumed, so a repeated call has no effect and the next ad
    // can cover another world.
    _coveredWorld = nullptr;
}

void AdMediationService::Initialize(std::function<void(const InitConfiguration&)> done) {
    // A repeated call is dropped together with its `done`, which will not run.
    if (_initialized || _initializing) return;
    _initializing = true;
    ServicesJournal::Record(Service, "init", {{"delay", _initDelay}});
    // A weak pointer keeps the pending timer from extending the service's life; if the service
    // goes first, `done` is not called.
    std::weak_ptr<AdMediationService> self = weak_from_this();
    World::Current().System<ServiceScheduler>().After(_initDelay, [self, done = std::move(done)] {
        auto service = self.lock();
        if (!service) return;
        // The flags change before `done` runs, so `done` can already show an ad.
        service->_initialized = true;
        service->_initializing = false;
        const InitConfiguration& configuration = service->_configuration;
        ServicesJournal::Record(Service, "initialized",
                                {{"consentRequired", configuration.ConsentRequired},
                                 {"consent", configuration.Consent == ConsentStatus::Accepted ? "accepted"
                                             : configuration.Consent == ConsentStatus::Denied ? "denied"
                                                                                              : "undefined"}});
        if (done) done(configuration);
    });
}

bool AdMediationService::IsReady(AdKind kind) const {
    return _initialized && (kind == AdKind::Interstitial ? _interstitialReady : _rewardedReady);
}

bool AdMediationService::ShowInterstitial() { return Show(AdKind::Interstitial); }

bool AdMediationService::ShowRewarded() { return Show(AdKind::Rewarded); }

bool AdMediationService::Show(AdKind kind) {
    // When an ad is on screen the reason is "busy", even if the requested kind is not ready
    // either.
    if (!IsReady(kind) || _showing) {
        ServicesJournal::Record(Service, "showRefused",
                                {{"kind", KindName(kind)}, {"reason", _showing ? "busy" : "notReady"}});
        return false;
    }
    _showing = true;
    CoverInput(true);
    ServicesJournal::Record(Service, "show", {{"kind", KindName(kind)}, {"seconds", _placeholderSeconds}});
    std::weak_ptr<AdMediationService> self = weak_from_this();
    World::Current().System<ServiceScheduler>().After(_placeholderSeconds, [self, kind] {
        // The locked pointer keeps the service alive through Finish, even if an event handler
        // drops the last other reference.
        if (auto service = self.lock()) service->Finish(kind);
    });
    return true;
}

void AdMediationService::Finish(AdKind kind) {
    // The ad is over and input is back before any event is raised, so a handler can show the next
    // ad at once.
    _showing = false;
    CoverInput(false);
    if (kind == AdKind::Interstitial) {
        ServicesJournal::Record(Service, "closed", {{"kind", KindName(kind)}});
        OnInterstitialClosed.Invoke();
    } else if (_rewardedCompletes) {
        ServicesJournal::Record(Service, "completed", {{"kind", KindName(kind)}});
        OnRewardedCompleted.Invoke();
    } else {
        ServicesJournal::Record(Service, "skipped", {{"kind", KindName(kind)}});
        OnRewardedSkipped.Invoke();
    }
}

std::shared_ptr<BannerView> AdMediationService::AdaptiveBanner() {
    if (!_banner) _banner = std::make_shared<BannerView>();
    return _banner;
}

void BannerView::SetActive(bool active) {
    // The state is not compared with the old one, so switching on twice journals twice. The
    // position is recorded as it stands now; a later SetPosition adds no record.
    _active = active;
    if (!active) ServicesJournal::Record(Service, "bannerHidden");
    else
        ServicesJournal::Record(
            Service, "bannerShown",
            {{"position", _position == BannerPosition::BottomCenter ? "bottomCenter" : "topCenter"}});
}

}  // namespace engine
