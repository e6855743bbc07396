/*
 * Opens the default SDL output device and lets its audio thread pull sound from the mixer through
 * PullMix. SDL holds the mixer as a bare pointer, so the mixer must outlive the device.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL2/SDL.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

void PullMix(void* mixer, Uint8* stream, int bytes) {
    // A stereo float frame is 8 bytes, so a buffer of 8192 bytes asks for 1024 frames.
    static_cast<AudioMixer*>(mixer)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(AudioMixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = mixer.Frequency();
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = PullMix;
    wanted.userdata = &mixer;
    SDL_AudioSpec got{};
    // The mixer produces exactly this format, so SDL converts for the device when it must.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (device == 0) {
        Log::Warning(std::string("No sound device: ") + SDL_GetError());
        // Balances the init above, since no object exists yet whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; the callback starts pulling from here on.
    SDL_PauseAudioDevice(device, 0);
    Log::Info(std::string("Sound through ") + SDL_GetCurrentAudioDriver());
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(device));
}

SdlAudioBackend::~SdlAudioBackend() {
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
