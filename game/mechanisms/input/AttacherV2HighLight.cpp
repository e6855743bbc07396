/*
 * Keeps highlight objects lit while the attacher reports a drag. The start event launches a
 * routine that rescans at intervals, and each scan compares what is in reach with the lit list and
 * switches only the differences. The end event stops the routine and puts out what is left.
 */
#include "game/mechanisms/input/AttacherV2HighLight.h"

#include <algorithm>

#include "game/mechanisms/input/AttachPlaceV2.h"
#include "game/mechanisms/input/AttacherV2.h"

void AttacherV2HighLight::Start() {
    _list.clear();
    if (AttacherV2* attacher = _attacher.Get()) {
        _startToken = attacher->OnDragStartEvent.AddListener([this] { DragEventStart(); });
        _endToken = attacher->OnDragEndEvent.AddListener([this] { DragEventEnd(); });
    }
}

void AttacherV2HighLight::OnDestroy() {
    if (AttacherV2* attacher = _attacher.Get()) {
        attacher->OnDragStartEvent.RemoveListener(_startToken);
        attacher->OnDragEndEvent.RemoveListener(_endToken);
    }
}

engine::Routine AttacherV2HighLight::Scan() {
    while (true) {
        // The wait comes before the scan, so the first lights appear about 0.1 s after the drag
        // starts.
        co_await engine::WaitForSeconds(0.1f);
        CheckAttachPlaces();
    }
}

void AttacherV2HighLight::DragEventStart() {
    // Stopping the old routine first keeps a repeated start event from leaving two scan loops
    // running.
    StopRoutine(_scan);
    _scan = StartRoutine(Scan());
}

void AttacherV2HighLight::CheckAttachPlaces() {
    AttacherV2* attacher = _attacher.Get();
    if (!attacher) return;
    attacher->PlacesInReach(GetTransform().Position(), _places);
    _collected.clear();
    // Several places can yield the same light object, so it is collected once.
    for (AttachPlaceV2* place : _places)
        if (auto* light = place->GetGameObject().GetComponent<IDragHandlerHightLightObject>())
            if (std::find(_collected.begin(), _collected.end(), light) == _collected.end()) _collected.push_back(light);
    // The index advances only past kept entries, because erasing shifts the next one into its
    // slot: with A, B, C and B out of reach, B goes at index 1 and C is examined there next.
    for (size_t i = 0; i < _list.size();) {
        IDragHandlerHightLightObject* light = _list[i].Get();
        if (light && std::find(_collected.begin(), _collected.end(), light) != _collected.end()) {
            ++i;
            continue;
        }
        _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(i));
        if (light) light->HightLightOff();
    }
    const auto lit = [&](IDragHandlerHightLightObject* light) {
        return std::any_of(_list.begin(), _list.end(), [&](const auto& entry) { return entry.Get() == light; });
    };
    for (IDragHandlerHightLightObject* light : _collected)
        if (!lit(light)) {
            _list.emplace_back(light);
            light->HightLightOn();
        }
}

void AttacherV2HighLight::DragEventEnd() {
    StopRoutine(_scan);
    for (const auto& light : _list)
        if (light) light->HightLightOff();
    _list.clear();
}
