#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine::testing {

/// Journal of the hooks every Recorder saw, as "name.Hook".
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

/// A behaviour that writes each hook it receives to the journal; tests hang actions on hooks.
class Recorder : public Behaviour {
public:
    std::function<void(Recorder&)> OnAwakeDo, OnUpdateDo, OnStartDo, OnDestroyDo;

    void Awake() override { Note("Awake", OnAwakeDo); }
    void OnEnable() override { Note("OnEnable", {}); }
    void Start() override { Note("Start", OnStartDo); }
    void Update() override { Note("Update", OnUpdateDo); }
    void FixedUpdate() override { Note("FixedUpdate", {}); }
    void LateUpdate() override { Note("LateUpdate", {}); }
    void OnDisable() override { Note("OnDisable", {}); }
    void OnDestroy() override { Note("OnDestroy", OnDestroyDo); }

private:
    void Note(const char* hook, const std::function<void(Recorder&)>& action) {
        Journal().push_back(Name() + "." + hook);
        if (action) action(*this);
    }
};

/// Journal entries that start with `prefix`, in order.
inline std::vector<std::string> JournalOf(const std::string& prefix) {
    std::vector<std::string> out;
    for (auto& entry : Journal())
        if (entry.rfind(prefix, 0) == 0) out.push_back(entry);
    return out;
}

}  // namespace engine::testing
