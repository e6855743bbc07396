/*
 * Enters the base's managers and components in the component registry under fixed text names. Code
 * that knows only a name can then find the type and add it to an object, and Manager<T> reads its
 * own name back from the same entry.
 */
#include "game/core/RegisterCoreTypes.h"

#include "engine/serial/ComponentTypes.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/AudioPlayOnCollision.h"
#include "game/core/audio/PlayLocalizeVoice.h"
#include "game/core/audio/WeightAudio.h"
#include "game/core/cameras/CameraKeepSize.h"
#include "game/core/cameras/CameraSystem.h"
#include "game/core/events/EventManager.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextUiLocalizer.h"
#include "game/core/localization/TextUiLocalizerRow.h"
#include "game/core/time/TimeManager.h"
#include "game/core/utils/EffectPool.h"
#include "game/core/utils/Pool.h"
#include "game/core/vibration/Vibration.h"
#include "game/core/vibration/WormVibration.h"
#include "game/core/windows/WindowAlert.h"
#include "game/core/windows/WindowBase.h"
#include "game/core/windows/WindowCheckConnection.h"
#include "game/core/windows/WindowFade.h"
#include "game/core/windows/WindowLoading.h"
#include "game/core/windows/WindowManager.h"
#include "game/core/windows/WindowPreloader.h"

void RegisterCoreTypes() {
    using Types = engine::ComponentTypes;

    // Manager<T>::TypeName() returns this text. It names the manager's object and, for a
    // template-made manager, is part of the template path: "EventManager" would give
    // "Worm/Prefabs/Singleton/EventManagerPrefab". Changing a string here therefore changes both.
    Types::Register<EventManager>("EventManager");
    Types::Register<TimeManager>("TimeManager");
    Types::Register<AudioManager>("AudioManager");
    Types::Register<AudioPlayOnCollision>("AudioPlayOnCollision");
    Types::Register<PlayLocalizeVoice>("PlayLocalizeVoice");
    Types::Register<WeightAudio>("WeightAudio");
    Types::Register<LocalizationManager>("LocalizationManager");
    Types::Register<TextUiLocalizer>("TextUiLocalizer");
    Types::Register<TextUiLocalizerRow>("TextUiLocalizerRow");
    Types::Register<CameraSystem>("CameraSystem");
    // This type has no header of its own in the list above; it comes in through one of the others,
    // as ButterflyVibration does.
    Types::Register<HomeCameraSystem>("HomeCameraSystem");
    Types::Register<CameraKeepSize>("CameraKeepSize");
    Types::Register<Vibration>("Vibration");
    Types::Register<ButterflyVibration>("ButterflyVibration");
    Types::Register<WormVibration>("WormVibration");
    Types::Register<Pool>("Pool");
    Types::Register<EffectPool>("EffectPool");
    Types::Register<WindowManager>("WindowManager");
    // Op adds a method to the entry under a text name. The compiler checks the member pointer but
    // not the text, so renaming the method does not rename the operation.
    Types::Register<WindowBase>("WindowBase").Op("Close", &WindowBase::Close);
    Types::Register<WindowAlert>("WindowAlert");
    Types::Register<WindowCheckConnection>("WindowCheckConnection");
    Types::Register<WindowFade>("WindowFade");
    Types::Register<WindowLoading>("WindowLoading");
    Types::Register<WindowPreloader>("WindowPreloader").Op("OnClickClose", &WindowPreloader::OnClickClose);
}
