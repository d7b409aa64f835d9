/*
 * Plays clips through SDL_mixer, with channel 0 for music and channels 1 to 23 for effects. A file
 * is loaded when first played and its chunk is kept until the destructor. `OpenSpeakers` opens the
 * device before it makes a `Speakers`, whose destructor closes it again. While nothing is
 * installed, `Audio::inst` falls back on `SilentAudio`.
 */
#include "platform/host/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>

#include "platform/base/log.h"

namespace cabinet::host {
namespace {

struct Installed {
  std::unique_ptr<Audio> audio;
};

class Speakers final : public Audio {
 public:
  Speakers() {
    Mix_AllocateChannels(CHANNELS);
    Mix_GroupChannels(MUSIC + 1, CHANNELS - 1, EFFECTS);
  }

  ~Speakers() override {
    // Channels are halted before their chunks are freed, and the chunks go before the mixer
    // closes.
    Mix_HaltChannel(-1);
    for (const auto& [file, chunk] : _chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void PlayEffect(const AudioClip& clip, float volume) override {
    // This is -1 when all 23 effect channels are busy; the effect that has played longest then
    // gives up its channel.
    const int idle = Mix_GroupAvailable(EFFECTS);
    Play(idle >= 0 ? idle : Mix_GroupOldest(EFFECTS), clip, volume, 0);
  }
  void StopEffects() override { Mix_HaltGroup(EFFECTS); }

  void PlayMusic(const AudioClip& clip, float volume) override {
    // Kept apart from the mute, so that unmuting brings this volume back.
    _musicVolume = volume;
    Play(MUSIC, clip, MusicVolume(), -1);
  }
  void StopMusic() override { Mix_HaltChannel(MUSIC); }
  void SetMusicPaused(bool paused) override { paused ? Mix_Pause(MUSIC) : Mix_Resume(MUSIC); }
  void SetMusicMuted(bool muted) override {
    _isMusicMuted = muted;
    SetVolume(MUSIC, MusicVolume());
  }

 private:
  static constexpr int CHANNELS = 24, MUSIC = 0, EFFECTS = 1;

  static void SetVolume(int channel, float volume) {
    // Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 becomes 64.
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
  }

  float MusicVolume() const { return _isMusicMuted ? 0 : _musicVolume; }

  void Play(int channel, const AudioClip& clip, float volume, int repeats) {
    // A failed load stays in the map as null, so the file is tried and warned of just once.
    const auto [entry, isNew] = _chunks.try_emplace(clip.file);
    Mix_Chunk*& chunk = entry->second;
    if (isNew) chunk = Mix_LoadWAV(clip.file.c_str());
    if (isNew && !chunk) Log::Warning("@Audio can't read {}: {}", clip.name, Mix_GetError());
    if (!chunk) return;
    // Set before playing, or the clip would start at the volume of the channel's last one.
    SetVolume(channel, volume);
    Mix_PlayChannel(channel, chunk, repeats);
  }

  std::map<std::filesystem::path, Mix_Chunk*> _chunks;
  float _musicVolume = 1;
  bool _isMusicMuted = false;
};

}  // namespace

Audio& Audio::inst() {
  const auto& installed = Instance<Installed>().audio;
  return installed ? *installed : SilentAudio::inst();
}

void Audio::Install(std::unique_ptr<Audio> audio) {
  Instance<Installed>().audio = std::move(audio);
}

std::unique_ptr<Audio> OpenSpeakers() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
    return std::make_unique<Speakers>();
  }
  // SDL's audio is left to end with the window: ending it now would hold the launch up by 0.1 s.
  Log::Info("@Audio runs silent: {}", SDL_GetError());
  return nullptr;
}

}  // namespace cabinet::host
