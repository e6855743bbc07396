/*
 * Holds delayed jobs in a list; a run hands those that have come due to the main-thread queue, in
 * the order they were added, then delivers due local notifications.
 */
#include "engine/services/ServiceScheduler.h"

#include <algorithm>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/World.h"
#include "engine/services/LocalNotificationService.h"

namespace engine {

void ServiceScheduler::Run(FramePhase, float) {
    ReadInput();
    LocalNotificationService::DeliverDue();
}

void ServiceScheduler::After(double seconds, std::function<void()> job) {
    _pending.push_back({World::Current().Time().RealtimeSinceStartup + std::max(seconds, 0.0), std::move(job)});
}

void ServiceScheduler::ReadInput() {
    const double now = World::Current().Time().RealtimeSinceStartup;
    for (size_t i = 0; i < _pending.size();) {
        if (_pending[i].Due <= now + 1e-9) {
            MainThreadQueue::Post(std::move(_pending[i].Job));
            // Erasing moves the next entry into slot i, so the index advances only when an entry
            // stays.
            _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

}  // namespace engine
