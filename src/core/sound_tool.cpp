/*
 * Plays effects and music through the host's audio, behind two mute flags that are read from the
 * prefs at construction and written back on each switch. The overloads that take a path load a
 * clip and pass it to those that take one. Music requests share the counter _musicRequest, which
 * StopBGM raises.
 */
#include "core/sound_tool.h"

#include "core/asset_manager.h"
#include "platform/host/audio.h"
#include "platform/host/prefs.h"
#include "platform/toolkit/config.h"

namespace cabinet {

using host::Audio;
using host::Prefs;

SoundTool::SoundTool()
    : _sfxMute(Prefs::inst().GetInt(PREFS_KEY_SFX_MUTE) == 1),
      _musicMute(Prefs::inst().GetInt(PREFS_KEY_MUSIC_MUTE) == 1) {
  ApplySfxMute();
  Audio::inst().SetMusicMuted(_musicMute);
}

void SoundTool::SwitchSfxMute() {
  _sfxMute = !_sfxMute;
  ApplySfxMute();
  Prefs::inst().SetInt(PREFS_KEY_SFX_MUTE, _sfxMute);
  SendEvent(SoundEvent::MUTE_UPDATE);
}

void SoundTool::SwitchMusixMute() {
  _musicMute = !_musicMute;
  Audio::inst().SetMusicMuted(_musicMute);
  Prefs::inst().SetInt(PREFS_KEY_MUSIC_MUTE, _musicMute);
  SendEvent(SoundEvent::MUTE_UPDATE);
}

void SoundTool::SwitchMute() {
  SwitchSfxMute();
  SwitchMusixMute();
}

// Running effects are stopped here, since the flag only holds back new ones. The toolkit's sounds
// follow the same switch.
void SoundTool::ApplySfxMute() const {
  if (_sfxMute) Audio::inst().StopEffects();
  tk::Config::inst().soundEnabled = !_sfxMute;
}

void SoundTool::PlaySoundEffect(std::string_view path) {
  // Testing the flag here as well spares a muted effect the load.
  if (!_sfxMute) PlaySoundEffect(AssetManager::Load<host::AudioClip>(path));
}

void SoundTool::PlaySoundEffect(const SoundClip& audioClip) {
  if (!_sfxMute && audioClip) Audio::inst().PlayEffect(*audioClip, sfxMixer.volume);
}

void SoundTool::PlayBGM(std::string path, float volume, bool isAysnc) {
  if (_musicMute) return;
  StopBGM();
  // The number is captured after StopBGM has raised it. If this request is 5 and another makes the
  // counter 6 before the clip arrives, the two differ and the clip is dropped.
  const auto play = [this, volume, request = _musicRequest](const SoundClip& clip) {
    if (request == _musicRequest) PlayBGM(clip, volume);
  };
  AssetManager::LoadResource<host::AudioClip>(std::move(path), {this, play}, isAysnc);
}

void SoundTool::PlayBGM(const SoundClip& audioClip, float volume) {
  // Tested again because music may have been muted during the load.
  if (_musicMute) return;
  StopBGM();
  if (audioClip) Audio::inst().PlayMusic(*audioClip, volume * musicMixer.volume);
}

void SoundTool::StopBGM() {
  ++_musicRequest;
  Audio::inst().StopMusic();
}

void SoundTool::PauseBGM() { Audio::inst().SetMusicPaused(true); }

void SoundTool::UnPauseBGM() { Audio::inst().SetMusicPaused(false); }

}  // namespace cabinet
