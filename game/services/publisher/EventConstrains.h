#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The install-attribution service's app token and its table of event tokens.
class EventConstrains {
public:
    static constexpr std::string_view AppToken = "p3lgr1nw0rm7";

    /// The token the game settings hold for `name`; empty when they hold none.
    static std::string GetTokenValue(std::string_view name);
    /// Attribution event name -> event token, in the service's order.
    static const std::vector<std::pair<std::string, std::string>>& eventTokens();
};
