/*
 * Offers two separate sources of attribution event tokens: the keys in the game settings, reached
 * through the profile's provider manager, and a fixed table built into the program.
 * GetTokenValue() reads just the settings and does not fall back to the table, so a change to one
 * source does not show in the other.
 */
#include "game/services/publisher/EventConstrains.h"

#include "game/profile/data/ProviderManager.h"

std::string EventConstrains::GetTokenValue(std::string_view name) {
    // Before the provider manager exists the result is an empty string, so a caller can't tell
    // that case from a name without a key.
    ProviderManager* provider = Manager<ProviderManager>::Instance();
    return provider ? provider->Data().SettingsData().GetEventKey(name) : std::string();
}

const std::vector<std::pair<std::string, std::string>>& EventConstrains::eventTokens() {
    // Tokens of the local attribution stand-in; a release build puts the service's own here.
    static const std::vector<std::pair<std::string, std::string>> tokens = {
        {"purchase", "d376ca"},           {"purchase_failed", "6bf136"},    {"purchase_not_verified", "de2cbd"},
        {"purchase_unknown", "146839"},   {"playtime_10", "ca48be"},        {"playtime_150", "587e25"},
        {"playtime_20", "4a7d84"},        {"playtime_250", "9ad1ac"},       {"playtime_40", "941fa2"},
        {"playtime_400", "057894"},       {"playtime_5", "50e380"},         {"playtime_80", "0745df"},
        {"ad_revenue_1_usd", "6a3cd9"},   {"ad_revenue_2_usd", "016458"},   {"ad_revenue_4_usd", "e45a18"},
        {"ad_revenue_05_usd", "7b2de2"},  {"ad_revenue_6_usd", "a44a33"},   {"ad_revenue_7_usd", "13800b"},
        {"ad_revenue_10_usd", "1fa781"},  {"ad_revenue_15_usd", "f55cef"},  {"ecpm_5_usd", "ca33a4"},
        {"ecpm_15_usd", "4995ce"},        {"ecpm_25_usd", "c78491"},        {"ecpm_35_usd", "a36b4b"},
        {"ecpm_45_usd", "01e4bc"},        {"ecpm_65_usd", "97ca85"},        {"ecpm_85_usd", "455c92"},
        {"ecpm_100_usd", "d4bdf0"},       {"ad_impressions_1", "12ba61"},   {"ad_impressions_5", "9742f0"},
        {"ad_impressions_10", "57aa26"},  {"ad_impressions_20", "6e6067"},  {"ad_impressions_25", "76506a"},
        {"ad_impressions_45", "a3156c"},  {"ad_impressions_100", "ab6015"}, {"ad_impressions_200", "802abc"},
        {"ad_impressions_500", "dabc46"}, {"Retention", "c7199d"},          {"StartAppEventId", "a9407f"},
    };
    return tokens;
}
