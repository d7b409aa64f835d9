#pragma once

#include <vector>

#include "platform/base/random.h"
#include "platform/engine/properties.h"
#include "platform/engine/renderer.h"

namespace cabinet::engine {

enum class ParticleShape { CIRCLE, RING, CONFETTI, SPARKLE, STREAK };

/// Each field is the template attribute of the same name. Lengths are in the object's units, times
/// in seconds, and angles in degrees anticlockwise from the right.
struct ParticleSettings {
  bool emission = true;
  float delay = 0;
  /// How long `rate` goes on, and how often a loop repeats its burst.
  float duration = 1;
  bool loop = false;
  /// Begins as if it had been running for a whole lifetime.
  bool prewarm = false;
  /// Particles a second, and particles at once at the start.
  float rate = 0;
  int burst = 0;
  FloatRange lifetime{1, 1};

  /// Particles start anywhere in a box of this size, and `radius` further along their direction.
  Vec2 area{};
  float radius = 0;
  FloatRange direction{0, 360};
  FloatRange speed{};
  /// Pulls down.
  float gravity = 0;
  /// Speed falls to about a third in 1 / `drag` seconds.
  float drag = 0;
  /// How far particles swing from side to side.
  float sway = 0;
  /// Degrees a second.
  FloatRange spin{};
  /// Whether particles stay behind when the object moves on.
  bool worldSpace = false;

  /// A `texture` takes the shape's place.
  ParticleShape shape = ParticleShape::CIRCLE;
  FloatRange size{0.1f, 0.1f};
  /// A streak's length, in sizes.
  float lengthScale = 3;
  /// Each particle takes one; the material's colour when there are none.
  std::vector<gfx::Paint> colors;
  /// Factors, evenly spaced over a particle's life.
  std::vector<float> sizeOverLife{1};
  std::vector<float> alphaOverLife{1, 1, 1, 0};
};

/// Emits, moves and draws particles. It plays by itself whenever it is enabled.
class ParticleSystem final : public Renderer {
 public:
  /// From the start, unless it is emitting already.
  void Play();
  /// Stops emitting, and lets the particles live out their lives.
  void Stop() { _isEmitting = false; }
  /// Whether it is emitting or has particles left.
  bool IsAlive() const { return _isEmitting || !_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  ParticleSettings settings;

 private:
  struct Particle {
    Vec2 position, velocity;
    /// Where the object stood in the world at its birth.
    Vec3 origin;
    float age, lifetime, size, angle, spin, phase;
    int color;
  };

  void Read(const Properties& properties) override;
  void OnCreate() override;
  void OnEnable() override { Play(); }
  void OnDisable() override;
  void OnUpdate(float seconds) override;
  void Draw(gfx::Canvas& canvas, const View& view) const override;

  void Simulate(float seconds);
  void Emit(float seconds);
  /// At that share of the range of directions.
  void Spawn(float fan);
  void DrawParticle(gfx::Canvas& canvas, const Particle& particle, Color color) const;

  Random _random;
  std::vector<Particle> _particles;
  bool _isEmitting = false;
  double _time = 0;
  long _burstsDone = 0;
  /// Particles owed, of which the whole ones are spawned.
  float _due = 0;
};

}  // namespace cabinet::engine
