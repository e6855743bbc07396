/*
 * Simulates particles on the CPU and submits them as one blended item. Update ages and moves the
 * living ones, removes the expired, then emits new ones while playing; Collect only reads the
 * result. New particles are appended and removal keeps the order, so the oldest stay in front.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/DrawCollector.h"

namespace engine {

// Its own generator, so that particles never shift the game's random sequence.
float ParticleSystem::NextUnit() {
    _seed ^= _seed << 13;
    _seed ^= _seed >> 17;
    _seed ^= _seed << 5;
    // The top 24 bits over 2^24 fit a float exactly, so the result is at least 0 and below 1.
    return static_cast<float>(_seed >> 8) / 16777216.0f;
}

// A negative maximum would turn into a huge size when cast.
void ParticleSystem::Awake() { _particles.reserve(static_cast<size_t>(std::max(MaxParticles, 0))); }

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (PlayOnAwake) Play();
}

void ParticleSystem::Play() {
    _playing = true;
    _elapsed = 0;
    _emitCarry = 0;
}

void ParticleSystem::Stop() { _playing = false; }

void ParticleSystem::Emit(int count) {
    const Vector3 origin = GetTransform().Position();
    const Quaternion rotation = GetTransform().Rotation();
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < MaxParticles; ++i) {
        // The root spreads directions evenly over the cone instead of crowding its axis: a draw of
        // 0.25 gives half the cone angle.
        const float tilt = ConeAngle * Mathf::Deg2Rad * std::sqrt(NextUnit());
        const float turn = 2 * Mathf::PI * NextUnit();
        const Vector3 direction(std::sin(tilt) * std::cos(turn), std::cos(tilt), std::sin(tilt) * std::sin(turn));
        _particles.push_back({origin, rotation * direction * StartSpeed, 0, StartLifetime});
    }
}

void ParticleSystem::Update() {
    const float dt = World::Current().Time().DeltaTime;
    const Vector3 gravity = Vector3(0, -9.81f, 0) * GravityModifier;
    for (Particle& p : _particles) {
        p.Age += dt;
        // Velocity changes first, so the move already includes this step's gravity.
        p.Velocity = p.Velocity + gravity * dt;
        p.Position = p.Position + p.Velocity * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.Age >= p.Lifetime; });
    const size_t cap = static_cast<size_t>(std::max(MaxParticles, 0));
    if (_particles.size() > cap)
        _particles.erase(_particles.begin(), _particles.begin() + static_cast<std::ptrdiff_t>(_particles.size() - cap));
    // Comes after the ageing and moving, so living particles carry on once emission stops.
    if (!_playing) return;
    _elapsed += dt;
    _emitCarry += EmissionRate * dt;
    // The fraction is carried over: 2.5 due emits 2 now and leaves 0.5 for the next update.
    const int count = static_cast<int>(_emitCarry);
    _emitCarry -= static_cast<float>(count);
    Emit(count);
    if (_elapsed >= Duration) {
        // Keeps the overshoot, so 5.5 seconds into a duration of 5 restarts at 0.5. The lower
        // limit avoids a remainder by zero.
        if (Looping) _elapsed = std::fmod(_elapsed, std::max(Duration, 1e-3f));
        else _playing = false;
    }
}

void ParticleSystem::Collect(DrawCollector& collector) {
    if (_particles.empty()) return;
    DrawItem& item = collector.Add(*this, SharedMaterial());
    item.Blended = true;
    item.WritesDepth = false;
    item.Queue = std::max(item.Queue, Material::TransparentQueue);
    // Six vertices a particle: two triangles without shared corners.
    auto out = collector.Vertices(item, static_cast<std::uint32_t>(_particles.size() * 6));
    for (size_t i = 0; i < _particles.size(); ++i) {
        const Particle& p = _particles[i];
        // A lifetime of zero counts as fully faded rather than dividing by zero.
        const float life = p.Lifetime > 0 ? p.Age / p.Lifetime : 1;
        Color tint = StartColor;
        tint.a *= 1 - life;
        const float h = StartSize * 0.5f;
        DrawCollector::Quad(out.data() + i * 6, {p.Position + Vector3(-h, -h, 0), {0, 0}, tint},
                            {p.Position + Vector3(-h, h, 0), {0, 1}, tint},
                            {p.Position + Vector3(h, h, 0), {1, 1}, tint},
                            {p.Position + Vector3(h, -h, 0), {1, 0}, tint});
    }
}

}  // namespace engine
