/*
 * Synthesises sounds and packs them as WAV. `Render` adds the notes into one buffer, each a sum of
 * fading partials under an envelope, and only then scales the whole buffer, so the notes keep
 * their balance while different sounds come out about equally loud. `EncodeWav` expects samples in
 * that scaled range and turns them into 16-bit integers.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/base/random.h"

namespace cabinet::sounds {
namespace {

using std::numbers::pi;

/// The level of a sound's loudest `LOUDNESS_WINDOW`, in decibels below full scale.
constexpr double LOUDNESS = -20;
constexpr double LOUDNESS_WINDOW = 0.05;
// Leaves headroom below full scale, and wins over the loudness target in `Level`.
constexpr double MAX_PEAK = 0.7;

struct Partial {
  double ratio, level;
  /// By how many factors of e it fades over the note.
  double decay;
};

struct Timbre {
  /// The share of the note over which it swells. 0 is a strike.
  double swell;
  std::vector<Partial> partials;
};

// The partials' levels and decays shape the tone. Ratios that aren't whole numbers, such as WOOD's
// 9.2, lie outside the harmonic series and sound less like a clear pitch.
Timbre TimbreOf(Voice voice) {
  switch (voice) {
    case Voice::POP: return {0, {{1, 1, 4}}};
    case Voice::WOOD: return {0, {{1, 1, 5}, {4, 0.22, 18}, {9.2, 0.04, 40}}};
    case Voice::BELL: return {0, {{1, 1, 4}, {2, 0.3, 6}, {3, 0.1, 9}, {5.4, 0.04, 16}}};
    case Voice::THUD: return {0, {{1, 1, 6}, {1.6, 0.45, 11}, {2.7, 0.25, 18}}};
    case Voice::HUM: return {0.15, {{1, 1, 1}, {2, 0.2, 1.5}, {3, 0.1, 2}}};
    case Voice::AIR: return {0.4, {{1, 1, 1}}};
  }
  return {};
}

std::size_t Samples(double seconds) { return std::lround(seconds * SAMPLE_RATE); }
double Amplitude(double decibels) { return std::pow(10, decibels / 20); }

/// From 0 to 1, flat at both ends.
double Ramp(double share) { return 0.5 - 0.5 * std::cos(pi * std::clamp(share, 0.0, 1.0)); }

/// Noise in a band around a frequency.
class Breath {
 public:
  // Advances a two-stage resonant filter by one sample, so it must be called once per output
  // sample. `_band` is computed from the `_low` just updated. The cap on the frequency, an eighth
  // of the sample rate or about 5512 Hz, keeps the step small enough for the filter to stay
  // stable.
  double Next(double frequency) {
    const double step = 2 * std::sin(pi * std::min(frequency / SAMPLE_RATE, 0.125));
    _low += step * _band;
    _band += step * (2 * _random.Value() - 1 - _low - 0.5 * _band);
    return 2 * _band;
  }

 private:
  Random _random;
  double _low = 0, _band = 0;
};

void Mix(const Note& note, std::vector<double>& samples) {
  constexpr double STRIKE_SECONDS = 0.004, RELEASE_SHARE = 0.35;
  const Timbre timbre = TimbreOf(note.voice);
  // As a share of the note: a strike of 0.2 seconds rises over 0.004 / 0.2 = 0.02 of it. The
  // minimum avoids a click, and a division by zero in the ramp below.
  const double attack = std::max(timbre.swell, STRIKE_SECONDS / note.length);
  const std::size_t first = Samples(note.start), count = Samples(note.length);
  samples.resize(std::max(samples.size(), first + count));

  Breath breath;
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // Reaches exactly 1 at the last sample, where the release ramp is 0. This needs at least two
    // samples; the shortest note a recipe allows, 0.02 seconds, has 882.
    const double progress = static_cast<double>(i) / static_cast<double>(count - 1);
    const double frequency = note.frequency * std::exp2(note.glide * progress / 12);
    // Summing the phase keeps the wave continuous while a glide changes the frequency.
    phase += 2 * pi * frequency / SAMPLE_RATE;
    double value = 0;
    for (const auto& [ratio, level, decay] : timbre.partials) {
      // Partials from half the sample rate up would fold back as false lower tones. At 3000 Hz,
      // WOOD keeps its partial at 12000 Hz and drops the one at 27600 Hz.
      if (frequency * ratio >= SAMPLE_RATE / 2) continue;
      const double wave =
          note.voice == Voice::AIR ? breath.Next(frequency) : std::sin(phase * ratio);
      value += wave * level * std::exp(-decay * progress);
    }
    samples[first + i] +=
        value * note.level * Ramp(progress / attack) * Ramp((1 - progress) / RELEASE_SHARE);
  }
}

// Slides a window of 2205 samples over the sound, adding the newest square and removing the
// oldest, to find its loudest stretch.
void Level(std::vector<double>& samples, double gain) {
  const std::size_t window = Samples(LOUDNESS_WINDOW);
  double energy = 0, mostEnergy = 0, peak = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    mostEnergy = std::max(mostEnergy, energy);
    peak = std::max(peak, std::abs(samples[i]));
  }
  // Silence, or no samples at all, has no loudness to divide by.
  if (peak == 0) return;
  const double loudness = std::sqrt(mostEnergy / static_cast<double>(window));
  // With gain 0 the loudest window gets an RMS of 0.1. A sound with sharp peaks ends up quieter
  // than that, because its peak is held at 0.7.
  const double scale = std::min(Amplitude(LOUDNESS + gain) / loudness, MAX_PEAK / peak);
  for (double& sample : samples) sample *= scale;
}

}  // namespace

std::vector<double> Render(const Sound& sound) {
  std::vector<double> samples;
  for (const Note& note : sound.notes) Mix(note, samples);
  Level(samples, sound.gain);
  return samples;
}

std::string EncodeWav(std::span<const double> samples) {
  std::string bytes;
  const auto put = [&](int width, std::uint64_t number) {
    // Lowest byte first, as WAV needs. A negative sample wraps around when converted to unsigned,
    // so its low two bytes are its two's complement form: -1 becomes FF FF.
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(number >> 8 * i);
  };
  constexpr int SAMPLE_BYTES = 2, FORMAT_BYTES = 16, PCM = 1, CHANNELS = 1;
  const std::size_t dataBytes = samples.size() * SAMPLE_BYTES;

  bytes += "RIFF";
  // The size counts what follows this field: 4 bytes of "WAVE", two chunk headers of 8 bytes, the
  // format and the samples.
  put(4, 20 + FORMAT_BYTES + dataBytes);
  bytes += "WAVEfmt ";
  put(4, FORMAT_BYTES);
  put(2, PCM);
  put(2, CHANNELS);
  put(4, SAMPLE_RATE);
  put(4, SAMPLE_RATE * SAMPLE_BYTES);
  put(2, SAMPLE_BYTES);
  put(2, 8 * SAMPLE_BYTES);
  bytes += "data";
  put(4, dataBytes);
  for (double sample : samples) put(SAMPLE_BYTES, std::lround(sample * INT16_MAX));
  return bytes;
}

}  // namespace cabinet::sounds
