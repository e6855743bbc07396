/*
 * Implements the whole analytics interface with empty bodies, so a caller can hold it as an
 * IAnalyticsService and each call returns at once with its arguments dropped. OnUpdate and
 * CheckUpdate are not part of that interface and are reached only through this type.
 */
#pragma once

#include <functional>

#include "game/services/IAnalyticsService.h"

/// An analytics back end that does nothing. Nothing creates it.
class AnalyticsEmptyServiceAdapter : public IAnalyticsService {
public:
    std::function<void()> OnUpdate;

    void Initialize() override {}
    void LateInitialize() override {}
    void SetTutorialStep(int) override {}
    void BuyShopPack(std::string_view) override {}
    void BuyCurrency(std::string_view, int, std::string_view, std::string_view) override {}
    void RealBuy(std::string_view, int, std::string_view, std::string_view, std::string_view, std::string_view,
                 std::string_view) override {}
    void SendEventWithValues(std::string_view, const std::map<std::string, engine::Json>&) override {}
    // Both overloads are overridden, since overriding one alone would hide the other.
    void CustomEvent(std::string_view, float) override {}
    void CustomEvent(std::string_view) override {}
    void StartLevel(std::string_view) override {}
    void EndLevel(std::string_view) override {}
    void StartGame() override {}
    void ExitGame(std::string_view) override {}
    void SetRemoteSettings() override {}
    void CheckUpdate() {}
};
