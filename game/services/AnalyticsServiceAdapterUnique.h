#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/core/events/EventsSubscriber.h"
#include "game/core/storage/JsonDiskStorageService.h"

struct TutorialStepOnReadyEvent;
struct TutorialStepCompleteEvent;
struct HellBuildCompleteEvent;
struct HeavenCreateBuildEvent;
struct LevelStartEvent;
struct LevelEndEvent;

/// Records once-only progression milestones (first login, tutorial steps, buildings, level
/// starts and completions), each key once per device, in the document
/// "analyticsUniqueProgression". Placed in a scene; survives scene loads.
class AnalyticsServiceAdapterUnique : public engine::Behaviour {
public:
    static constexpr std::string_view FileName = "analyticsUniqueProgression";

    /// The keys recorded so far, in order of recording.
    std::vector<std::string> Data;

    /// Records `key` once and saves the document; later calls with it do nothing.
    void SendEvent(const std::string& key);
    void StartEvent() { SendEvent("First Login"); }
    /// An unreadable or missing document gives an empty list.
    void Load();
    /// Write errors are logged and swallowed.
    void Save();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { _subscriber.Destroy(); }

private:
    void OnTutorialComplete(const TutorialStepCompleteEvent& e);
    void OnHellBuildComplete(const HellBuildCompleteEvent& e);
    void OnHeavenCreateBuild(const HeavenCreateBuildEvent& e);
    void OnTutorialReady(const TutorialStepOnReadyEvent& e);
    void OnLevelStart(const LevelStartEvent& e);
    void OnLevelEnd(const LevelEndEvent& e);
    // "<prefix><stage>_<level>", "<daily>" for a daily level, or empty when the event does not
    // name a level of its stage.
    template <class E>
    static std::string LevelKey(const E& e, std::string_view prefix, std::string_view daily);

    JsonDiskStorageService _jsonService{{}, Utils::Formatting::None, false};
    EventsSubscriber<AnalyticsServiceAdapterUnique> _subscriber{this};
};
