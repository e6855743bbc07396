#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// The remote configuration service's local stand-in. Its "remoteConfig" settings give the
/// values (key -> text), the delay in real seconds and the outcome of a fetch: "delivered",
/// "failed" or "never" (no answer at all). The answer arrives on the main thread.
class RemoteConfigService : public std::enable_shared_from_this<RemoteConfigService> {
public:
    enum class FetchStatus { Success, Failure };
    enum class Mode { Delivered, Failed, Never };

    /// Reads its settings now.
    static std::shared_ptr<RemoteConfigService> Create();

    /// Fetches and activates; `done` runs on the main thread when the fetch ends (not at all
    /// in the "never" mode).
    void FetchAndActivate(std::function<void(FetchStatus)> done);
    /// The number of activated values.
    int ValueCount() const { return static_cast<int>(_active.size()); }
    /// An activated value's text; empty when it has none.
    std::string GetValue(std::string_view key) const;

    Mode FetchMode() const { return _mode; }
    double Delay() const { return _delay; }

private:
    RemoteConfigService() = default;

    Mode _mode = Mode::Delivered;
    double _delay = 1.0;
    std::map<std::string, std::string, std::less<>> _remote;
    std::map<std::string, std::string, std::less<>> _active;
};

}  // namespace engine
