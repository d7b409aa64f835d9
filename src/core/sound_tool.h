#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/model_base.h"
#include "platform/base/singleton.h"

namespace cabinet {
namespace host {
struct AudioClip;
}

/// The same as `engine::Asset<host::AudioClip>`.
using SoundClip = std::shared_ptr<const host::AudioClip>;

enum class SoundEvent { MUTE_UPDATE };

/// What a channel's sound passes through.
struct AudioMixerGroup {
  float volume = 1;
};

/// Effects and music, each behind a stored mute switch.
class SoundTool : public ModelBase, public Singleton<SoundTool> {
 public:
  static constexpr char PREFS_KEY_SFX_MUTE[] = "sfx_mute";
  static constexpr char PREFS_KEY_MUSIC_MUTE[] = "music_mute";

  SoundTool();

  bool sfxMute() const { return _sfxMute; }
  bool musicMute() const { return _musicMute; }
  /// Whether both are muted.
  bool IsMute() const { return _sfxMute && _musicMute; }
  /// Each switch stores its new state and raises `MUTE_UPDATE`.
  void SwitchSfxMute();
  void SwitchMusixMute();
  void SwitchMute();

  /// Effects overlap. A path without a sound is logged; a null clip is ignored.
  void PlaySoundEffect(std::string_view path);
  void PlaySoundEffect(const SoundClip& audioClip);

  /// Music loops, and does not start while it is muted.
  void PlayBGM(std::string path, float volume, bool isAysnc);
  void PlayBGM(const SoundClip& audioClip, float volume);
  void StopBGM();
  void PauseBGM();
  void UnPauseBGM();

  /// Sounds by id are for a device's pool of preloaded sounds. No host has one, so they are silent.
  int LoadSound(std::string_view /*soundName*/, std::string_view /*audioFormat*/) { return 0; }
  void PlaySound(int /*soundId*/, float /*volume*/ = 1) {}
  void PlaySound(int /*soundId*/, float /*leftVolume*/, float /*rightVolume*/, int /*priority*/,
                 int /*loop*/, float /*rate*/) {}
  void UnloadSound(int /*soundId*/) {}

  /// They apply to what is started afterwards.
  AudioMixerGroup sfxMixer, musicMixer;

 private:
  void ApplySfxMute() const;

  bool _sfxMute;
  bool _musicMute;
  /// Counts the changes of music, so that a load that has been overtaken is dropped.
  int _musicRequest = 0;
};

}  // namespace cabinet
