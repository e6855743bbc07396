#include "game/services/ads/InternetChecker.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/Time.h"
#include "engine/services/InternetProbe.h"

namespace {
const bool registered = (engine::ComponentTypes::Register<InternetChecker>("InternetChecker"), true);
}  // namespace

void InternetChecker::FixedUpdate() {
    counter += engine::Time::DeltaTime();
    if (!isRequareInternetCheckRequest()) return;
    _probing = true;
    counter = 0;
    engine::InternetProbe::Request<&InternetChecker::OnProbed>(*this);
}

void InternetChecker::OnProbed(bool reachable) {
    IsInternetAvilable = reachable;
    _probing = false;
}
