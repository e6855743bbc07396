/*
 * Declares the calls an analytics back end must answer: set-up, tutorial and level progress,
 * purchases and free-form events. All are pure virtual, so an implementation must supply each one.
 * Text arrives as string views, which are valid for the call only; an implementation that keeps a
 * text must copy it.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/serial/Json.h"

/// An analytics back end as the game would drive it.
class IAnalyticsService {
public:
    // Virtual, so a back end can be deleted through this interface.
    virtual ~IAnalyticsService() = default;

    virtual void Initialize() = 0;
    virtual void LateInitialize() = 0;
    virtual void SetTutorialStep(int step) = 0;
    virtual void BuyShopPack(std::string_view id) = 0;
    virtual void BuyCurrency(std::string_view currencyType, int amount, std::string_view itemType,
                             std::string_view itemId) = 0;
    virtual void RealBuy(std::string_view currency, int amount, std::string_view itemType, std::string_view itemId,
                         std::string_view cartType, std::string_view receipt, std::string_view signature) = 0;
    virtual void SendEventWithValues(std::string_view name, const std::map<std::string, engine::Json>& values) = 0;
    virtual void CustomEvent(std::string_view eventName, float val) = 0;
    virtual void CustomEvent(std::string_view eventName) = 0;
    virtual void StartLevel(std::string_view level) = 0;
    virtual void EndLevel(std::string_view level) = 0;
    virtual void StartGame() = 0;
    virtual void ExitGame(std::string_view level) = 0;
    virtual void SetRemoteSettings() = 0;
};
