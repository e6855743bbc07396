#include "game/services/ads/InternetChecker.h"

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/services/InternetProbe.h"

void InternetChecker::FixedUpdate() {
    counter += engine::Time::DeltaTime();
    if (!isRequareInternetCheckRequest()) return;
    _probing = true;
    counter = 0;
    engine::InternetProbe::Request([self = engine::Ref<InternetChecker>(this)](bool reachable) {
        if (InternetChecker* checker = self.Get()) {
            checker->IsInternetAvilable = reachable;
            checker->_probing = false;
        }
    });
}
