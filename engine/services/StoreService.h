#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The real-money store's local stand-in. Its "store" settings give the catalogue, the delay in
/// real seconds and each purchase's outcome:
/// {"store": {"delay": 0.5, "outcome": "success", "outcomes": {"gems_1": "cancelled"},
///            "products": [{"id": "gems_1", "price": 1.99, "currency": "USD"}]}}
/// Outcomes are "success", "failed" or "cancelled"; a product outside the catalogue fails.
/// Every answer arrives on the main thread and is journalled.
class StoreService : public std::enable_shared_from_this<StoreService> {
public:
    enum class Outcome { Success, Failed, Cancelled };

    struct Product {
        std::string Id;
        double Price = 0;
        std::string CurrencyCode;
    };

    using PurchasedHandler = std::function<void(const std::string& productId)>;
    using FailedHandler = std::function<void(const std::string& productId, Outcome outcome)>;

    /// Reads its settings now; `purchased` runs for each completed purchase.
    static std::shared_ptr<StoreService> Create(PurchasedHandler purchased, FailedHandler failed = nullptr);

    /// Connects: the catalogue is known from then on.
    void Initialize();
    bool IsReady() const { return _ready; }
    /// Starts a purchase; its answer comes later through the handlers.
    void Buy(const std::string& productId);
    /// The product's record; null when unknown or before Initialize.
    const Product* GetProduct(std::string_view productId) const;

    static const char* OutcomeName(Outcome outcome);

private:
    StoreService() = default;
    Outcome OutcomeOf(std::string_view productId) const;

    PurchasedHandler _purchased;
    FailedHandler _failed;
    double _delay = 0.5;
    Outcome _outcome = Outcome::Success;
    std::vector<std::pair<std::string, Outcome>> _outcomes;
    std::vector<Product> _products;
    bool _ready = false;
};

}  // namespace engine
