#pragma once

#include "engine/core/Routine.h"
#include "game/services/publisher/Singleton.h"

/// The publisher SDK's store-review prompt, placed in a scene by the SDK's scene data.
class StoreReviewManager : public Singleton<StoreReviewManager> {
public:
    /// Logs the request and runs the review flow on this component.
    void AskReview();

private:
    engine::Routine RequestAndroidReview();
};
