#pragma once

#include <string>

/// Addresses the settings and feedback windows open. The store pages are not set in this build.
struct UrlHelper {
    inline static const std::string GooglePlayUrl;
    inline static const std::string AppStoreUrl;
    inline static const std::string TermsOfUseUrl = "https://pelgrin.example/terms";
    inline static const std::string PrivacyPolicyUrl = "https://pelgrin.example/privacy";
    inline static const std::string SupportMail = "support@pelgrin.example";

    static std::string GetMarketUrl() { return {}; }
};
