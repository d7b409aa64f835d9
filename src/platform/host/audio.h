#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/singleton.h"

namespace cabinet::host {

struct AudioClip {
  /// Its resource path, such as "Sound/button_click".
  std::string name;
  std::filesystem::path file;
};

/// Effects, which may overlap, and one looping piece of music. Volumes run from 0 to 1.
class Audio {
 public:
  /// The app's output: a `SilentAudio` unless another was installed.
  static Audio& inst();
  static void Install(std::unique_ptr<Audio> audio);

  virtual ~Audio() = default;

  virtual void PlayEffect(const AudioClip& clip, float volume = 1) = 0;
  virtual void StopEffects() = 0;

  /// Replaces the music that is playing.
  virtual void PlayMusic(const AudioClip& clip, float volume = 1) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicPaused(bool paused) = 0;
  /// Muted music plays on unheard.
  virtual void SetMusicMuted(bool muted) = 0;
};

/// Notes what would have been heard.
class SilentAudio final : public Audio, public Singleton<SilentAudio> {
 public:
  using Singleton::inst;

  void PlayEffect(const AudioClip& clip, float) override { effects.push_back(clip.name); }
  void StopEffects() override {}
  void PlayMusic(const AudioClip& clip, float) override {
    music = clip.name;
    isMusicPaused = false;
  }
  void StopMusic() override { music.clear(); }
  void SetMusicPaused(bool paused) override { isMusicPaused = paused; }
  void SetMusicMuted(bool muted) override { isMusicMuted = muted; }

  std::vector<std::string> effects;
  std::string music;
  bool isMusicPaused = false;
  bool isMusicMuted = false;
};

/// The machine's loudspeakers, or null, after logging why, when it has none.
std::unique_ptr<Audio> OpenSpeakers();

}  // namespace cabinet::host
