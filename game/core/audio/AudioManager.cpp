/*
 * Plays the game's music, short sounds, voice lines and separately controlled tracks. Music,
 * sounds and voice each have one source made in OnAwaken, while every track gets a source of its
 * own. Clips for music and sounds come through a shared cache; voice lines are loaded for each
 * play. Scene changes choose the music, which is either a single theme or an endless shuffled
 * sequence run by a routine, and PlayMusic fades from one clip to the next. Volumes combine the
 * player's on/off settings with factors from the static data and are applied again when the
 * settings change.
 */
#include "game/core/audio/AudioManager.h"

#include <algorithm>
#include <exception>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenValues.h"
#include "engine/tween/Tweens.h"
#include "game/core/Paths.h"
#include "game/core/Provided.h"
#include "game/core/audio/IAudioSettings.h"
#include "game/core/events/ClockEvents.h"
#include "game/core/events/EventManager.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/scenes/ISceneManager.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/core/utils/Utils.h"

namespace {

// The audio manager is made before the provider of the static data: until that exists the
// settings' factors count as 1 (and no volume is applied before start-up ends anyway).
IAudioSettings* Settings() {
    // IsExist is asked first because Instance alone could bring the provider into existence too
    // early.
    return Provided<IAudioSettings>::IsExist() ? Provided<IAudioSettings>::Instance() : nullptr;
}

// The music channel's volume, for its fades.
constexpr engine::TweenAccessor VolumeAccess{
    [](engine::Object& source) {
        // The tween works on four-part vectors; the volume travels in x alone.
        return engine::TweenValues::Scalar(static_cast<engine::AudioSource&>(source).Volume());
    },
    [](engine::Object& source, const engine::Vector4& volume) {
        static_cast<engine::AudioSource&>(source).SetVolume(volume.x);
    }};

// Takes the scene being left. After these scenes the menu sequence has to be started; after any
// other scene, such as "Home", OnSceneChange leaves the current music as it is.
bool IsMenuMusicScene(const std::string& previous) {
    return previous.empty() || previous == "Hell" || previous == "Snake" || previous == "Heaven" ||
           previous == "Initialize";
}

}  // namespace

void AudioManager::OnAwaken() {
    auto addSource = [this] {
        auto* source = GetGameObject().AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        return engine::Ref<engine::AudioSource>(source);
    };
    _musicSource = addSource();
    _soundSource = addSource();
    _voiceSource = addSource();
    // The music source loops, so a single theme plays until another request replaces it.
    _musicSource->SetLoop(true);
    // Must come after the three sources are made, since it sets the volume of each.
    CheckSettings();
}

void AudioManager::Start() {
    Manager<EventManager>::Instance()->Subscribe(
        EventHandler<SettingsAudioChangeEvent>::Bind<&AudioManager::OnChangeAudio>(this));
    _sceneListener = Provided<ISceneManager>::Instance()->LoadEvent().AddListener(
        [this](const std::string& previous, const std::string& scene) { OnSceneChange(previous, scene); });
    // No load event is raised for the scene already open, so its name is passed as the previous
    // scene. Starting in "Initialize" thus begins the menu sequence, while the empty new scene
    // matches no theme.
    OnSceneChange(Provided<ISceneManager>::Instance()->CurrentSceneName(), "");
}

// Both removals ask IsExist first, so that tearing down does not create a manager just to
// unsubscribe from it.
void AudioManager::OnDestroy() {
    if (Manager<EventManager>::IsExist())
        Manager<EventManager>::Instance()->Unsubscribe(
            EventHandler<SettingsAudioChangeEvent>::Bind<&AudioManager::OnChangeAudio>(this));
    if (_sceneListener && Provided<ISceneManager>::IsExist())
        Provided<ISceneManager>::Instance()->LoadEvent().RemoveListener(_sceneListener);
}

// The product of the temporary factor, the on/off setting (1 or 0) and the static data's factor.
// With music on, a temporary factor of 0.5 and a data factor of 0.8, the result is 0.5 * (1 * 0.8)
// = 0.4.
float AudioManager::MusicVolume() const {
    IAudioSettings* settings = Settings();
    return _musicMultiplierVolume * (_musicVolume * (settings ? settings->MusicVolumeMultiplier() : 1.0f));
}

float AudioManager::SoundVolume() const {
    IAudioSettings* settings = Settings();
    return _soundVolume * (settings ? settings->SoundVolumeMultiplier() : 1.0f);
}

std::shared_ptr<engine::AudioClip> AudioManager::GetClip(std::string_view id) {
    if (auto found = _catch.find(id); found != _catch.end()) return found->second;
    auto clip = id.empty() ? nullptr : engine::AudioClip::Load(Paths::ResourcesAudio + std::string(id));
    // A failed load is stored as null too, so a missing clip is looked for on disk only once.
    _catch.emplace(std::string(id), clip);
    return clip;
}

// Fills the clip cache ahead of use. Without settings, or with the asynchronous option off, all
// clips load in one go; otherwise they load one request at a time, each awaited before the next
// starts.
engine::Routine AudioManager::_loadAsync() {
    std::vector<std::string> paths;
    for (const std::string& name :
         Utils::GetAllFilesInInnerDictionary(engine::Assets::Root() / Paths::ResourcesAudio)) {
        // Names come without their folder: a voice line below the folder is no sound of it.
        const std::string path = Paths::ResourcesAudio + name;
        if (name.find(".meta") == std::string::npos && engine::Assets::Exists(path, ".wav")) paths.push_back(path);
    }
    auto keep = [this](const std::shared_ptr<engine::AudioClip>& clip) {
        // try_emplace keeps an entry that GetClip has already made under this name.
        if (clip) _catch.try_emplace(clip->Name(), clip);
    };
    IAudioSettings* settings = Settings();
    if (!settings || !settings->LoadAudioOnStartAsync()) {
        for (const std::string& path : paths) keep(engine::AudioClip::Load(path));
        co_return;
    }
    co_await engine::NextFrame();
    for (const std::string& path : paths) {
        auto request = engine::AudioClipRequest::Start(path);
        co_await engine::WaitFor(request);
        keep(request->Clip());
    }
}

void AudioManager::PlayOneShot(std::string_view id) {
    auto clip = GetClip(id);
    if (!clip) return;
    _soundSource->PlayOneShot(clip);
    // Set on each play, because the settings' factor may have become available since the volume
    // was last applied.
    _soundSource->SetVolume(SoundVolume());
}

void AudioManager::PlayOneShotRandom(const std::vector<std::string>& ids) {
    if (!ids.empty()) PlayOneShot(Utils::RandomElement(ids));
}

// The clip is looked up now, so an unknown id starts no routine. The delay runs in real time and
// ignores the game's time scale.
void AudioManager::PlayOneShotDelayUnscaled(std::string_view id, float delay) {
    if (auto clip = GetClip(id)) StartRoutine(DelayUnscaledPlay(std::move(clip), delay));
}

engine::Routine AudioManager::DelayUnscaledPlay(std::shared_ptr<engine::AudioClip> clip, float delay) {
    co_await engine::WaitForSecondsRealtime(delay);
    _soundSource->PlayOneShot(clip);
}

// Gives the clip its own source, so that looping or stopping it does not touch other sounds. The
// list and the caller share the track, and OnChangeAudio reaches it through the list.
AudioManager::Track AudioManager::NewTrack(const std::string& id, std::shared_ptr<engine::AudioClip> clip) {
    auto track = std::make_shared<AudioTrack>();
    track->Id = id;
    auto* source = GetGameObject().AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    track->Source = source;
    _trackLists.push_back(track);
    source->SetClip(std::move(clip));
    source->SetVolume(SoundVolume());
    return track;
}

AudioManager::Track AudioManager::PlayTrack(std::string_view id, bool loop) {
    auto clip = GetClip(id);
    if (!clip) {
        engine::Log::Error("Not exist clip " + std::string(id));
        return nullptr;
    }
    Track track = NewTrack(std::string(id), std::move(clip));
    track->Source->SetLoop(loop);
    track->Source->Play();
    return track;
}

AudioManager::Track AudioManager::PlayTrack(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) {
        engine::Log::Error("Not exist clip ");
        return nullptr;
    }
    _catch.try_emplace(clip->Name(), clip);
    Track track = NewTrack(clip->Name(), clip);
    track->Source->Play();
    return track;
}

// Creates the track on first use and stores it in the caller's variable, which stays null if
// `clip` is null. Later calls restart the existing track once it has ended; `clip` is not looked
// at again then.
void AudioManager::PlayOrReplayTrack(Track& track, const std::shared_ptr<engine::AudioClip>& clip) {
    if (!track) track = PlayTrack(clip);
    else if (!track->IsPlaying()) PlayTrack(track, false, false);
}

// `loop` is applied even to a track that is already playing. Such a track is started again only
// with `rebind`.
void AudioManager::PlayTrack(const Track& track, bool rebind, bool loop) {
    if (!track || track->IsDestroyed()) return;
    engine::AudioSource& source = *track->Source;
    const bool wasPlaying = source.IsPlaying();
    source.SetLoop(loop);
    if (wasPlaying && !rebind) return;
    source.SetVolume(SoundVolume());
    source.Play();
}

// Prepares a track without starting it; PlayTrack with the returned track plays it.
AudioManager::Track AudioManager::LoadTrack(std::string_view id) {
    auto clip = GetClip(id);
    if (!clip) {
        engine::Log::Error("Not exist clip" + std::string(id));
        return nullptr;
    }
    return NewTrack(std::string(id), std::move(clip));
}

void AudioManager::StopTrack(const Track& track) {
    if (!track || track->IsDestroyed()) return;
    try {
        track->Source->Stop();
    } catch (const std::exception& error) {
        engine::Log::Info(error.what());
    }
}

// The caller may still hold the track afterwards, which is why the other methods check IsDestroyed
// before using its source.
void AudioManager::RemoveTrack(const Track& track) {
    if (!track) return;
    track->DestroyTrack();
    std::erase(_trackLists, track);
}

// Fades the current music out, then lets SwitchMusic start the new clip. A null clip, as for an
// empty id, fades to silence.
void AudioManager::PlayMusic(std::string_view id, bool fromSequence) {
    // A request from outside ends the sequence, which would otherwise replace the music at its
    // next step. The sequence passes true so that it does not stop itself.
    if (!fromSequence && _sequenceRoutine) StopRoutine(_sequenceRoutine);
    auto clip = GetClip(id);
    engine::AudioSource& music = *_musicSource;
    if (clip && music.Clip() == clip && music.IsPlaying()) return;

    // A new request drops the switch still pending from the last one.
    _musicFade.Kill();
    _nextMusic.reset();
    // The fade-out time follows the current volume, so the slope is the same: volume 1 takes 0.5 s
    // and 0.4 takes 0.2 s. At volume 0 there is nothing to fade and the switch happens at once.
    const float fadeOut = music.Volume() * 0.5f;
    if (fadeOut <= 0) {
        SwitchMusic(std::move(clip));
        return;
    }
    _nextMusic = std::move(clip);
    _musicFade = engine::Tweens::Make(music, VolumeAccess, engine::TweenValues::Scalar(0.0f), fadeOut)
                     .SetUpdate(engine::UpdateType::RealTime)
                     .OnComplete([this] { SwitchMusic(std::move(_nextMusic)); });
}

void AudioManager::SwitchMusic(std::shared_ptr<engine::AudioClip> clip) {
    engine::AudioSource& music = *_musicSource;
    music.Stop();
    music.SetClip(clip);
    if (!clip) return;  // the music falls silent
    music.Play();
    // The volume climbs from where the fade-out left it. With music switched off the target is 0
    // and the clip plays on silently, so CheckSettings can make it audible at once.
    _musicFade = engine::Tweens::Make(music, VolumeAccess, engine::TweenValues::Scalar(MusicVolume()), MusicFadeIn)
                     .SetUpdate(engine::UpdateType::RealTime);
}

// Stops the earlier sequence first, so that two routines never compete for the music source.
void AudioManager::PlayMusicSequence(std::vector<std::string> random, std::string last) {
    if (_sequenceRoutine) StopRoutine(_sequenceRoutine);
    _sequenceRoutine = StartRoutine(PlayMusicSequenceCor(std::move(random), std::move(last)));
}

// Plays endless rounds: the ids of `random` in a new order each time, then `last`. It ends only
// when its routine is stopped.
engine::Routine AudioManager::PlayMusicSequenceCor(std::vector<std::string> random, std::string last) {
    co_await engine::NextFrame();
    // One list for every round: the shuffled ids, then `last`.
    std::vector<std::string> playList = random;
    playList.push_back(std::move(last));
    const size_t shuffled = random.size();
    while (true) {
        // Drawn one by one from what is left of `random`, the rest keeping their order.
        std::copy(random.begin(), random.end(), playList.begin());
        for (size_t i = 0; i < shuffled; ++i) {
            const auto rest = playList.begin() + static_cast<std::ptrdiff_t>(i);
            const int pick = engine::Random::Range(0, static_cast<int>(shuffled - i));
            // Moves the picked element to the front of the rest and shifts those before it one
            // place back. With mainTrack1 and mainTrack2, a pick of 1 at i = 0 gives mainTrack2,
            // mainTrack1; `last` lies beyond the range and keeps its place.
            std::rotate(rest, rest + pick, rest + pick + 1);
        }
        for (const std::string& id : playList) {
            if (auto clip = GetClip(id)) {
                PlayMusic(id, true);
                // Counted from the request, not from the clip's start. At volume 1 and normal time
                // scale, a 60 s clip starts after the 0.5 s fade-out; the next request comes at
                // 59.5 s of the clip, and its fade-out fills the rest.
                co_await engine::WaitForSeconds(clip->Length());
            } else {
                PlayMusic("", true);
                // This wait also keeps the endless loop yielding when none of the clips exist.
                co_await engine::WaitForSeconds(MissingMusicWait);
            }
        }
    }
}

void AudioManager::StopMusic() { _musicSource->Stop(); }

void AudioManager::RestartMusic() {
    _musicSource->Stop();
    _musicSource->Play();
    _musicSource->SetVolume(MusicVolume());
}

void AudioManager::SetMusicVolumeMultiplier(float factor) {
    _musicMultiplierVolume = factor;
    // A running fade would overwrite the volume set below.
    engine::Tweens::Kill(_musicSource.Get());
    _musicSource->SetVolume(MusicVolume());
}

std::string AudioManager::GetPathToVoiceByLanguage(std::string_view key) const {
    LocalizationManager* localization = Manager<LocalizationManager>::Instance();
    // Without a localization manager, as while the application quits, English is used.
    const SystemLanguage language = localization ? localization->Language() : SystemLanguage::English;
    return Paths::ResourcesVoiceAudio + ToString(language) + "/" + std::string(key);
}

std::string AudioManager::GetPathToVoiceByDefaultLanguage(std::string_view key) {
    return Paths::ResourcesVoiceAudio + "English/" + std::string(key);
}

// Looks for the line in the current language, then in English. If neither exists, nothing plays
// and `onComplete` is not called.
void AudioManager::PlayVoice(std::string_view key, std::function<void()> onComplete) {
    StopVoice();
    _currentVoiceClip = engine::AudioClip::Load(GetPathToVoiceByLanguage(key));
    if (!_currentVoiceClip) _currentVoiceClip = engine::AudioClip::Load(GetPathToVoiceByDefaultLanguage(key));
    if (!_currentVoiceClip) return;
    if (onComplete)
        _voiceRoutine = StartRoutine(VoiceCompleteRoutine(_currentVoiceClip->Length(), std::move(onComplete)));
    _voiceSource->PlayOneShot(_currentVoiceClip);
    _voiceSource->SetVolume(SoundVolume());
}

// Completion is timed by the clip's length and does not watch the source.
engine::Routine AudioManager::VoiceCompleteRoutine(float length, std::function<void()> onComplete) {
    co_await engine::WaitForSeconds(length);
    onComplete();
}

void AudioManager::StopVoice() {
    _voiceSource->Stop();
    _voiceSource->SetClip(nullptr);
    // Voice lines are not kept in the clip cache: dropping ours lets the line go.
    _currentVoiceClip.reset();
    // Ending the timer means that a line cut short, also by the next PlayVoice, does not call its
    // `onComplete`.
    if (_voiceRoutine) StopRoutine(_voiceRoutine);
}

void AudioManager::CheckSettings() {
    // Both settings count as on until the player has saved a choice. Voice lines have no switch of
    // their own and follow the sound setting.
    _musicVolume = PrefsHelper::LoadDefault(PrefsType::MusicOn, true) ? 1.0f : 0.0f;
    _soundVolume = PrefsHelper::LoadDefault(PrefsType::SoundOn, true) ? 1.0f : 0.0f;
    engine::Tweens::Kill(_musicSource.Get());
    engine::Tweens::Kill(_soundSource.Get());
    _musicSource->SetVolume(MusicVolume());
    _soundSource->SetVolume(SoundVolume());
    _voiceSource->SetVolume(SoundVolume());
}

void AudioManager::OnChangeAudio(const SettingsAudioChangeEvent&) {
    CheckSettings();
    // Tracks from earlier scenes are no longer in the list; they take the new volume when
    // PlayTrack next starts them.
    for (const Track& track : _trackLists)
        if (!track->IsDestroyed()) track->Source->SetVolume(SoundVolume());
}

// Three scenes have their own theme. Leaving one of them for another scene, as from "Hell" to
// "Home", starts the menu sequence again; going on from "Home" matches no branch, so a running
// sequence continues without a break.
void AudioManager::OnSceneChange(const std::string& previous, const std::string& scene) {
    _trackLists.clear();  // the owners keep their tracks; the list only lasts a scene
    if (scene == "Hell") PlayMusic("mainTrack4Hell");
    else if (scene == "Snake") PlayMusic("mainTrack6Snake");
    else if (scene == "Heaven") PlayMusic("mainTrack5Heaven");
    else if (IsMenuMusicScene(previous)) PlayMusicSequence({"mainTrack1", "mainTrack2"}, "mainTrack3");
}
