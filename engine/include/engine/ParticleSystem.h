// ParticleSystem: an emitter loaded from a property-list description in the asset folder
// (rate, life, speed, angle, gravity, start and end size and colour, texture). Particles move
// in the emitter's own space and draw additively when the file asks for it. Deterministic: all
// variance comes from the engine's random source.
#pragma once

#include "engine/Node.h"

#include <vector>

namespace engine {

/// Emitter parameters as read from a description file; units are design units, seconds, degrees.
struct ParticleConfig {
    std::string texture;  ///< picture of every particle, as the description names it
    int maxParticles = 50;
    float duration = -1.0f;  ///< seconds of emission; -1 = until stopped
    float emissionRate = 20.0f;
    float life = 1.0f, lifeVariance = 0.0f;
    float speed = 50.0f, speedVariance = 0.0f;
    float angle = 90.0f, angleVariance = 0.0f;  ///< 0 = right, 90 = up
    Vec2 gravity;
    Vec2 positionVariance;
    float startSize = 16.0f, startSizeVariance = 0.0f;
    float endSize = 4.0f, endSizeVariance = 0.0f;
    Color4B startColor;
    Color4B endColor{255, 255, 255, 0};
    bool additive = true;
};

class ParticleSystem : public Node {
public:
    /// An emitter from the description file; a missing or broken file logs one line and gives a default emitter.
    static std::shared_ptr<ParticleSystem> create(const std::string& file);
    /// An emitter from parameters (tests, code-made effects).
    static std::shared_ptr<ParticleSystem> create(const ParticleConfig& config);
    ParticleSystem();
    const char* className() const override { return "Particles"; }

    /// Starts emitting from the beginning (also after stop()).
    void start();
    /// Same as start(): clears the particles and emits afresh.
    void restart();
    /// Stops emitting; live particles fade out by their life.
    void stop();
    /// True while emitting.
    bool isActive() const { return active_; }
    /// Number of live particles.
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const ParticleConfig& config() const { return config_; }
    /// Removes the emitter from its parent once a finite emission has ended and no particle is left.
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    std::string picture() const override { return config_.texture; }
    void onEnter() override;
    void draw(DrawList& list, const AffineTransform& world) override;

private:
    struct Particle {
        Vec2 pos, vel;
        double age = 0;  // double: a life of N frames ends on frame N, not one later by rounding
        float life = 1;
        float size0 = 0, size1 = 0;
    };
    void update(float dt);
    ParticleConfig config_;
    std::vector<Particle> particles_;
    void emitOne();
    bool active_ = true;
    bool autoRemove_ = false;
    int textureId_ = -1;
    double elapsed_ = 0.0;    // seconds of emission so far
    double emitCarry_ = 0.0;  // fraction of a particle owed to the next frame
};

}  // namespace engine
