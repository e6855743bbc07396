/*
 * Declares a plain record of level names, a start time and sent flags, with a Fields listing that
 * offers each member to a visitor by name. A new record has empty lists, a zero time and all flags
 * false.
 */
#pragma once

#include <string>
#include <vector>

namespace Dto::Analytics {

/// A bookkeeping record of sent analytics; nothing reads or writes it.
struct Analytics {
    std::vector<std::string> UniqueCompletedLevel;
    std::vector<std::string> UniqueStartLevel;
    long long StartPlayTime = 0;
    bool FirstDayEventSend = false;
    bool ThirdDayEventSend = false;
    bool SeventhDayEventSend = false;
    bool RemoteConfigSend = false;

    template <class V>
    void Fields(V& v) {
        v("UniqueCompletedLevel", UniqueCompletedLevel);
        v("UniqueStartLevel", UniqueStartLevel);
        v("StartPlayTime", StartPlayTime);
        v("FirstDayEventSend", FirstDayEventSend);
        v("ThirdDayEventSend", ThirdDayEventSend);
        v("SeventhDayEventSend", SeventhDayEventSend);
        v("RemoteConfigSend", RemoteConfigSend);
    }
};

}  // namespace Dto::Analytics
