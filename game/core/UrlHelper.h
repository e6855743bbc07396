#pragma once

#include <string>
#include <string_view>

/// Addresses the settings and feedback windows open. The store pages are not set in this build.
struct UrlHelper {
    inline static const std::string GooglePlayUrl;
    inline static const std::string AppStoreUrl;
    inline static const std::string TermsOfUseUrl = "https://pelgrin.example/terms";
    inline static const std::string PrivacyPolicyUrl = "https://pelgrin.example/privacy";
    inline static const std::string SupportMail = "support@pelgrin.example";

    static std::string GetMarketUrl() { return {}; }
    /// `text` made safe inside a link: letters, digits and "-_.~" stay, a space becomes `space`,
    /// every other byte "%XX".
    static std::string Escape(std::string_view text, std::string_view space = "+") {
        static constexpr char Hex[] = "0123456789ABCDEF";
        std::string escaped;
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                c == '-' || c == '_' || c == '.' || c == '~') {
                escaped += c;
            } else if (c == ' ') {
                escaped += space;
            } else {
                escaped += '%';
                escaped += Hex[byte >> 4];
                escaped += Hex[byte & 15];
            }
        }
        return escaped;
    }
};
