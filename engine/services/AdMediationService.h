#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/CallbackList.h"

namespace engine {

class World;

enum class AdKind { Interstitial, Rewarded };
enum class ConsentStatus { Undefined, Accepted, Denied };
enum class BannerPosition { BottomCenter, TopCenter };

/// The mediation service's adaptive banner: placed at a position and switched on and off.
/// Each switch is journaled ("bannerShown" with its position, "bannerHidden").
class BannerView {
public:
    BannerPosition Position() const { return _position; }
    void SetPosition(BannerPosition position) { _position = position; }
    bool IsActive() const { return _active; }
    void SetActive(bool active);

private:
    BannerPosition _position = BannerPosition::BottomCenter;
    bool _active = false;
};

/// The ad mediation service's local stand-in, configured by the "ads" section of the services
/// settings: {"initDelay": 0.5, "consentRequired": false, "consent": "accepted",
/// "interstitialReady": true, "rewardedReady": true, "rewardedOutcome": "completed" or "skipped",
/// "placeholderSeconds": 2}. A full-screen ad covers the screen for `placeholderSeconds` of real
/// time (0 in tests) and then ends with exactly one outcome; meanwhile the game takes no input,
/// as under a real full-screen ad. Main thread only.
class AdMediationService : public std::enable_shared_from_this<AdMediationService> {
public:
    struct InitConfiguration {
        bool ConsentRequired = false;
        ConsentStatus Consent = ConsentStatus::Undefined;
        /// Empty when the initialisation went well.
        std::string Error;
    };

    /// The service's name in revenue reports.
    static constexpr std::string_view Name = "LocalMediation";

    /// Reads its settings now.
    static std::shared_ptr<AdMediationService> Create();
    /// Gives the game its input back when it goes while an ad is on screen.
    ~AdMediationService();
    AdMediationService(const AdMediationService&) = delete;
    AdMediationService& operator=(const AdMediationService&) = delete;

    /// Starts the initialisation; `done` runs on the main thread after the configured delay.
    void Initialize(std::function<void(const InitConfiguration&)> done);
    bool IsInitialized() const { return _initialized; }
    /// The user's consent as the service knows it.
    ConsentStatus UserConsent() const { return _configuration.Consent; }
    /// False until initialised.
    bool IsReady(AdKind kind) const;
    /// A full-screen ad covers the screen now (the window draws its placeholder meanwhile).
    bool IsShowing() const { return _showing; }

    /// False (and recorded) when no interstitial is ready or another ad is on screen.
    bool ShowInterstitial();
    /// False (and recorded) when no rewarded video is ready or another ad is on screen.
    bool ShowRewarded();

    /// The service's one banner view, made at the first call.
    std::shared_ptr<BannerView> AdaptiveBanner();

    /// Raised once per shown interstitial, when it closes.
    CallbackList<> OnInterstitialClosed;
    /// Raised once per rewarded video watched to its end.
    CallbackList<> OnRewardedCompleted;
    /// Raised once per rewarded video closed before its end.
    CallbackList<> OnRewardedSkipped;

private:
    AdMediationService() = default;
    bool Show(AdKind kind);
    void Finish(AdKind kind);
    /// Takes the game's input away (true) or gives it back, in the world that showed the ad.
    void CoverInput(bool covered);

    double _initDelay = 0.5;
    double _placeholderSeconds = 2.0;
    InitConfiguration _configuration;
    bool _interstitialReady = true;
    bool _rewardedReady = true;
    bool _rewardedCompletes = true;
    bool _initialized = false;
    bool _initializing = false;
    bool _showing = false;
    std::shared_ptr<BannerView> _banner;
    World* _coveredWorld = nullptr;
};

}  // namespace engine
