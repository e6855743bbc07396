/*
 * Holds the state of the toast: the text and root it drives, the waiting keys and the time a
 * notice stays up.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

/// The judgement window's toast: one notice at a time, the others queued behind it.
class WindowJudgmentNotification : public engine::Behaviour {
public:
    // The name under which Show schedules the timed end.
    static constexpr const char* LateEndMethod = "ShowEnd";

    void Init(const std::string& key, float time);
    void Show(const std::string& key);
    void ShowEnd();

    bool IsShow() const { return _isShow; }
    const std::vector<std::string>& Queue() const { return _texts; }

    template <class V>
    void Fields(V& v) {
        v("_title", _title);
        v("_root", _root);
    }

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Transform> _root;
    // Waiting keys, oldest first; the one on screen is not among them.
    std::vector<std::string> _texts;
    bool _isShow = false;
    // Seconds from showing a notice to its ShowEnd, unless Init sets another value.
    float _time = 2;
};
