#pragma once

#include <string>

#include "game/services/ILocalPushNotificationService.h"

/// The game's notifications on the device's local-notification facility, on a channel of
/// their own that each set-up registers anew.
class LocalPushNotificationServiceAdapter : public ILocalPushNotificationService {
public:
    static constexpr std::string_view ChannelName = "Pelgrin";
    static constexpr std::string_view SmallIcon = "icon_small";

    void Initialize() override;
    std::string Push(std::string_view title, std::string_view text, LocalDateTime fireTime,
                     std::string_view largeIcon) override;
    std::string Push(std::string_view title, std::string_view text, std::chrono::seconds delay,
                     std::string_view largeIcon) override;
    void Cancel(std::string_view id) override;
    void CancelAll() override;

    const std::string& ChannelId() const { return _channelId; }

private:
    std::string _channelId = "0";
};
