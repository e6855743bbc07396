/*
 * Runs the review flow as a routine, so AskReview returns without waiting for the flow to finish.
 */
#include "game/services/publisher/StoreReviewManager.h"

#include "engine/core/Log.h"
#include "engine/services/StoreReviewService.h"

void StoreReviewManager::AskReview() {
    engine::Log::Info("AskReview requested");
    StartRoutine(RequestAndroidReview());
}

engine::Routine StoreReviewManager::RequestAndroidReview() {
    co_await engine::NextFrame();
    const auto request = engine::StoreReviewService::RequestReviewFlow();
    // Error is read only after the operation has ended; on an error nothing is launched.
    co_await engine::WaitFor(request->Operation);
    if (request->Error) co_return;
    co_await engine::WaitFor(engine::StoreReviewService::LaunchReviewFlow(*request));
}
