#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Simple particles: emitted at a rate from the object's position into a cone around its up
/// direction, moved in world space by speed and gravity, drawn as camera-facing quads that fade.
class ParticleSystem : public Renderer {
public:
    bool PlayOnAwake = true;
    bool Looping = true;
    /// Seconds of emission in one go; a looping system starts again after it.
    float Duration = 5;
    float StartLifetime = 1;
    float StartSpeed = 2;
    float StartSize = 0.2f;
    Color StartColor = Color::White();
    /// Particles a second while playing.
    float EmissionRate = 10;
    /// Half-angle of the emission cone, degrees.
    float ConeAngle = 25;
    float GravityModifier = 0;
    /// Reserved up front; no particle beyond it is emitted, and lowering it ends the oldest
    /// living particles beyond it at the next update.
    int MaxParticles = 100;

    void Play();
    /// Stops emitting; living particles play out.
    void Stop();
    /// Removes every living particle.
    void Clear() { _particles.clear(); }
    /// Emits `count` particles at once (within MaxParticles).
    void Emit(int count);
    bool IsPlaying() const { return _playing; }
    /// Playing, or still has particles.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Collect(DrawCollector& collector) override;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("_playOnAwake", PlayOnAwake);
        v("_looping", Looping);
        v("_duration", Duration);
        v("_startLifetime", StartLifetime);
        v("_startSpeed", StartSpeed);
        v("_startSize", StartSize);
        v("_startColor", StartColor);
        v("_emissionRate", EmissionRate);
        v("_coneAngle", ConeAngle);
        v("_gravityModifier", GravityModifier);
        v("_maxParticles", MaxParticles);
    }

private:
    struct Particle {
        Vector3 Position;
        Vector3 Velocity;
        float Age;
        float Lifetime;
    };
    float NextUnit();

    std::vector<Particle> _particles;
    bool _playing = false;
    float _elapsed = 0;
    float _emitCarry = 0;
    std::uint32_t _seed = 0x9E3779B9u;
};

}  // namespace engine
