#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"

/// Plays a localised voice line while its object is enabled and reports its start and end to
/// scene-bound lists. Disabling it stops whatever line plays, whoever started it.
class PlayLocalizeVoice : public engine::Behaviour {
public:
    engine::CallbackList<>& OnStartAction() { return onStartAction; }
    engine::CallbackList<>& OnCompleteAction() { return onCompleteAction; }
    /// The length of the voice line the audio manager started last.
    float Duration() const;
    void SetVoiceKeyName(std::string key) { voiceKeyName = std::move(key); }

    /// The completion of the line this component started.
    void OnPlayComplete() { onCompleteAction.Invoke(); }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("voiceKeyName", voiceKeyName);
        v("onStartAction", onStartAction);
        v("onCompleteAction", onCompleteAction);
    }

private:
    std::string voiceKeyName;
    engine::CallbackList<> onStartAction;
    engine::CallbackList<> onCompleteAction;
};
