/*
 * Simulates a review prompt in two steps, a request and a launch, whose answers come through the
 * ServiceScheduler after the configured delay. The request's answer sets its error flag and
 * completes its operation; the launch checks both before it goes ahead.
 */
#include "engine/services/StoreReviewService.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/services/ServiceScheduler.h"
#include "engine/services/ServicesJournal.h"
#include "engine/services/ServicesSettings.h"

namespace engine {
namespace {

constexpr std::string_view Service = "storeReview";

double Delay() { return std::max(ServicesSettings::Number(ServicesSettings::Section(Service), "delay", 0.0), 0.0); }

}  // namespace

std::shared_ptr<StoreReviewService::Request> StoreReviewService::RequestReviewFlow() {
    auto request = std::make_shared<Request>();
    // The outcome is fixed here, so settings reloaded during the delay do not change this answer.
    const bool error = ServicesSettings::Flag(ServicesSettings::Section(Service), "requestError", false);
    ServicesJournal::Record(Service, "request");
    World::Current().System<ServiceScheduler>().After(Delay(), [request, error] {
        // Error is set before the operation completes, so code that finds it done also finds the
        // final result.
        request->Error = error;
        ServicesJournal::Record(Service, error ? "requestFailed" : "requestDone");
        request->Operation->Complete();
    });
    return request;
}

std::shared_ptr<AsyncOperation> StoreReviewService::LaunchReviewFlow(const Request& request) {
    auto operation = std::make_shared<AsyncOperation>();
    // A refused launch returns an operation already complete, so a waiting caller is not left
    // hanging.
    if (request.Error || !request.Operation->IsDone()) {
        ServicesJournal::Record(Service, "launchRefused");
        operation->Complete();
        return operation;
    }
    ServicesJournal::Record(Service, "launch");
    World::Current().System<ServiceScheduler>().After(Delay(), [operation] {
        ServicesJournal::Record(Service, "closed");
        operation->Complete();
    });
    return operation;
}

}  // namespace engine
