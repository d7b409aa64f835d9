#pragma once

#include <span>
#include <string>
#include <vector>

namespace cabinet::sounds {

inline constexpr int SAMPLE_RATE = 44100;

enum class Voice { POP, WOOD, BELL, THUD, HUM, AIR };

/// Times are in seconds.
struct Note {
  Voice voice;
  double frequency;
  double start;
  double length;
  /// The semitones that the pitch slides over the note's length.
  double glide;
  /// Against the other notes of its sound.
  double level;
};

struct Sound {
  /// Under the sound folder, without extension.
  std::string path;
  /// Decibels above the loudness that all sounds share.
  double gain;
  std::vector<Note> notes;
};

/// Mono samples from −1 to 1 that begin and end in silence.
std::vector<double> Render(const Sound& sound);

/// A 16-bit WAV file's bytes.
std::string EncodeWav(std::span<const double> samples);

}  // namespace cabinet::sounds
