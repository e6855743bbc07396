#pragma once

namespace Core::Profile {
class Player;
}
class Controllers;
class Services;

/// The root of the game as the subsystems see it: the debug flag, the device's reachability,
/// the services, the long-lived controllers and the live player. The root manager implements
/// it; the subsystems reach it through Provided<IGameRoot>.
class IGameRoot {
public:
    virtual ~IGameRoot() = default;

    /// The debug flag: set for a run inside the editor (a --debug run) or by SetDebug.
    inline static bool IsDebug = false;
    static void SetDebug(bool debug) { IsDebug = debug; }
    /// The device reports any internet reachability.
    static bool IsConnected();

    /// Created while the root is created; kept for the run.
    virtual ::Services& Services() = 0;
    /// Null until the hand-over.
    virtual ::Controllers* Controllers() const = 0;
    /// The live profile, valid from the hand-over on; reading it earlier throws.
    virtual Core::Profile::Player& CurrentPlayer() const = 0;
};
