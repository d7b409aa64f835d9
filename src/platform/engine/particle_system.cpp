/*
 * Simulates particles on the CPU and draws them one by one. Enabling starts the clock; an update
 * then moves and ages the living, removes the dead and emits new ones from a running debt of
 * fractional particles. Positions and velocities are in the object's units with y upwards, and are
 * flipped when drawn. Drawing derives size, fade, sway and tumbling from a particle's age, so it
 * changes no state.
 */
#include "platform/engine/particle_system.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "platform/engine/keyframes.h"
#include "platform/gfx/canvas.h"
#include "platform/host/screen.h"

namespace cabinet::engine {
namespace {

constexpr float MOST_PARTICLES = 2000;

/// Apart from the app's random source, so that effects never change how a game goes.
struct Seeds : Random {};

// Scales the number of particles, not their look: with four quality names, level 1 gives 2 / 4 =
// 0.5.
float QualityShare() {
  return (host::Screen::inst().qualityLevel + 1.f) / host::Screen::QUALITY_NAMES.size();
}

/// A four-pointed star with hollow sides, one unit across.
gfx::Path SparklePath() {
  gfx::Path path;
  Vec2 tip{0, -0.5f};
  path.MoveTo(tip);
  for (int i = 0; i < 4; ++i) {
    // A quarter turn: (0, -0.5) goes to (0.5, 0), and four of them lead back to the start. The
    // control points lie near the centre, at (0.05, -0.15) and (0.15, -0.05) for the first side,
    // which hollows it.
    const Vec2 next{-tip.y, tip.x};
    path.CubicTo(tip * 0.3f + next * 0.1f, tip * 0.1f + next * 0.3f, next);
    tip = next;
  }
  return path.Close();
}

}  // namespace

// Restarts the clock, the burst count and the debt, but keeps particles that are still alive from
// an earlier run.
void ParticleSystem::Play() {
  if (std::exchange(_isEmitting, true)) return;
  _time = 0;
  _burstsDone = 0;
  _due = 0;
}

void ParticleSystem::Read(const Properties& properties) {
  Renderer::Read(properties);
  properties.Read("emission", settings.emission);
  properties.Read("delay", settings.delay);
  properties.Read("duration", settings.duration);
  properties.Read("loop", settings.loop);
  properties.Read("prewarm", settings.prewarm);
  properties.Read("rate", settings.rate);
  properties.Read("burst", settings.burst);
  properties.Read("lifetime", settings.lifetime);
  properties.Read("area", settings.area);
  properties.Read("radius", settings.radius);
  properties.Read("direction", settings.direction);
  properties.Read("speed", settings.speed);
  properties.Read("gravity", settings.gravity);
  properties.Read("drag", settings.drag);
  properties.Read("sway", settings.sway);
  properties.Read("spin", settings.spin);
  properties.Read("worldSpace", settings.worldSpace);
  properties.Read("shape", settings.shape);
  properties.Read("size", settings.size);
  properties.Read("lengthScale", settings.lengthScale);
  properties.Read("colors", settings.colors);
  properties.Read("sizeOverLife", settings.sizeOverLife);
  properties.Read("alphaOverLife", settings.alphaOverLife);
  // Emit divides by the duration, and Draw by a particle's lifetime.
  if (settings.duration <= 0 || settings.lifetime.min <= 0) {
    properties.Fail("duration and lifetime must be above 0");
  }
}

// Takes one number from the shared source as a seed, so that systems made together differ.
void ParticleSystem::OnCreate() { _random = Random(Instance<Seeds>().Next()); }

// Unlike Stop alone, this drops the living particles too, so enabling it again begins empty.
void ParticleSystem::OnDisable() {
  Stop();
  _particles.clear();
  Renderer::OnDisable();
}

void ParticleSystem::OnUpdate(float seconds) {
  // The clock is at 0 just after Play, so the warm-up runs once per start. It covers the longest
  // lifetime: with a maximum of 2 seconds, 100 steps of 0.02. Small steps spread the births over
  // that time.
  if (settings.prewarm && _isEmitting && _time == 0) {
    constexpr int STEPS = 100;
    for (int i = 0; i < STEPS; ++i) Simulate(settings.lifetime.max / STEPS);
  }
  // The step in which the last particle dies needs a redraw as well, or it would stay on the
  // screen.
  const bool hadParticles = !_particles.empty();
  Simulate(seconds);
  if (hadParticles || !_particles.empty()) Changed();
}

void ParticleSystem::Simulate(float seconds) {
  // Exponential, so that the drag does not depend on the frame rate: two steps of 0.1 s slow a
  // particle as much as one of 0.2 s.
  const float kept = std::exp(-settings.drag * seconds);
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity = particle.velocity * kept - Vec2(0, settings.gravity * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  // Comes before Emit, so that the dead make room under the limit and newborn particles are not
  // aged in the step of their birth.
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (_isEmitting) Emit(seconds);
}

void ParticleSystem::Emit(float seconds) {
  // The clock includes the delay, while `time` counts from its end and is negative until then.
  const double time = (_time += seconds) - settings.delay;
  if (time <= 0) return;
  const double end = settings.loop ? time : std::min<double>(time, settings.duration);
  // Bursts due so far: one at the start, and in a loop one more for each full duration. A duration
  // of 2 at time 4.5 gives 1 + 2 = 3. A long step that passes several still fires one.
  const long bursts = 1 + (settings.loop ? static_cast<long>(time / settings.duration) : 0);
  const bool burstsNow = std::exchange(_burstsDone, bursts) < bursts;
  // Ends the run for the next step; this one still emits what is owed up to `end`.
  _isEmitting = settings.loop || time < settings.duration;
  // The clock and the burst count have moved on by now, so bursts missed while emission is off are
  // not made up later.
  if (!settings.emission) return;

  // Counts just the part of the step between the delay and the end. With a duration of 1, a step
  // from 0.95 to 1.05 adds 0.05 seconds' worth of `rate`.
  _due += settings.rate * QualityShare() * static_cast<float>(end - std::max(time - seconds, 0.0));
  // Rounded up, so that a burst of 1 still shows at low quality.
  if (burstsNow) _due += std::ceil(static_cast<float>(settings.burst) * QualityShare());
  // What exceeds the limit is dropped, not put off, so a full system does not pile up a debt.
  _due = std::min(_due, MOST_PARTICLES - static_cast<float>(_particles.size()));
  // Each gets a slice of the directions to itself, so that a burst is not lopsided.
  const int count = static_cast<int>(_due);
  for (int i = 0; i < count; ++i) Spawn((i + _random.Range(0.f, 1.f)) / count);
  // The fraction carries over: at 0.25 particles a step, one appears every fourth step.
  _due -= count;
}

// `fan` runs from 0 to 1 across the range of directions; the other values are drawn at random. In
// world space just the origin is fixed in the world, while position and velocity stay in the
// object's units.
void ParticleSystem::Spawn(float fan) {
  const auto draw = [this](FloatRange range) { return _random.Range(range.min, range.max); };
  const float direction = glm::radians(Lerp(settings.direction.min, settings.direction.max, fan));
  const Vec2 along{std::cos(direction), std::sin(direction)};
  const Vec2 inArea{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
  _particles.push_back({
      .position = inArea * settings.area + along * settings.radius,
      .velocity = along * draw(settings.speed),
      .origin = settings.worldSpace ? GetObject()->GetWorldPosition() : Vec3(),
      .age = 0,
      .lifetime = draw(settings.lifetime),
      .size = draw(settings.size),
      .angle = settings.spin.min == 0 && settings.spin.max == 0 ? 0 : draw({0, 360}),
      .spin = draw(settings.spin),
      .phase = glm::radians(draw({0, 360})),
      .color = _random.Range(0, static_cast<int>(settings.colors.size())),
  });
}

void ParticleSystem::Draw(gfx::Canvas& canvas, const View& view) const {
  std::vector<Color> colors;
  // Resolved once per draw and not stored, so a particle keeps an index and follows changes to its
  // paint.
  for (const gfx::Paint& paint : settings.colors) colors.push_back(paint.Resolve());
  if (colors.empty()) colors.push_back(GetMaterial().color.Resolve());

  gfx::Transform toCanvas = Flatten(view.fromLocal);
  for (const Particle& particle : _particles) {
    const float life = particle.age / particle.lifetime;
    const float size = particle.size * SampleKeyframes(settings.sizeOverLife, life);
    // Sways the drawn place alone, about once in 3.1 seconds; the random phase keeps particles out
    // of step.
    const float swing = settings.sway * std::sin(particle.phase + 2 * particle.age);
    // Replaces the origin only, so the object's present scale and rotation still apply to
    // particles left behind.
    if (settings.worldSpace) toCanvas.origin = Project(view.fromWorld, particle.origin);

    const gfx::Canvas::Scope scope(canvas);
    // Makes the particle's size the unit for DrawParticle, and turns y to run down.
    canvas.Apply(toCanvas * gfx::Transform{{size, 0},
                                           {0, size},
                                           {particle.position.x + swing, -particle.position.y}});
    canvas.Fade(SampleKeyframes(settings.alphaOverLife, life));
    // The remainder keeps the index valid if `colors` has shrunk since the birth or is empty, when
    // the material's colour is the one entry.
    DrawParticle(canvas, particle, colors[particle.color % colors.size()]);
  }
}

void ParticleSystem::DrawParticle(gfx::Canvas& canvas, const Particle& particle,
                                  Color color) const {
  const Rect unit = Rect::Around({}, {1, 1});
  // Negated because angles are anticlockwise while the canvas's y runs down. Circles and rings
  // skip it, as a turn would not show.
  const auto turn = [&] { canvas.Apply(gfx::Transform::Rotation(-particle.angle)); };
  if (const auto& texture = GetMaterial().texture) {
    turn();
    return canvas.Draw(*texture, unit, color);
  }
  switch (settings.shape) {
    case ParticleShape::CIRCLE: return canvas.FillCircle({}, 0.5f, color);
    case ParticleShape::RING: return canvas.OutlineRect(unit, color, 0.07f, 0.5f);
    case ParticleShape::SPARKLE: turn(); return canvas.FillPath(SparklePath(), color);
    case ParticleShape::CONFETTI: {
      // Tumbling, it narrows, and its back is darker.
      const float tumble = std::cos(particle.phase + 9 * particle.age);
      turn();
      // The height goes from 0.6 face on to 0.1 edge on, so the piece never vanishes.
      return canvas.FillRect(
          Rect::Around({}, {1, 0.1f + 0.5f * std::abs(tumble)}),
          tumble > 0 ? color : color.Mix(Color::BLACK.WithAlpha(color.a), 0.15f));
    }
    case ParticleShape::STREAK: {
      // Points along the present velocity, so gravity bends its course; `spin` has no effect here.
      const float heading = std::atan2(particle.velocity.y, particle.velocity.x);
      canvas.Apply(gfx::Transform::Rotation(-glm::degrees(heading)));
      return canvas.FillRect(Rect::Around({}, {settings.lengthScale, 1}), color, 0.5f);
    }
  }
}

}  // namespace cabinet::engine
