#pragma once

#include <functional>
#include <memory>

#include "engine/core/AsyncOperation.h"

namespace engine {

/// The store-review prompt's local stand-in, configured by the "storeReview" section of the
/// services settings: {"requestError": false, "delay": 0}. Requests and launches are recorded;
/// nothing is shown. Answers arrive on the main thread.
class StoreReviewService {
public:
    /// The answer to a review-flow request: done, with an error or with a flow to launch.
    struct Request {
        std::shared_ptr<AsyncOperation> Operation = std::make_shared<AsyncOperation>();
        bool Error = false;
    };

    static std::shared_ptr<Request> RequestReviewFlow();
    /// Launches the flow a successful request gave; the operation ends when the prompt closes.
    static std::shared_ptr<AsyncOperation> LaunchReviewFlow(const Request& request);
};

}  // namespace engine
