// Particle emitters: emission, motion and drawing. The simulation runs in the emitter's own
// every-frame callback, so it stands still with a paused scene and starts when the node runs.
#include "engine/ParticleSystem.h"

#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "ParticleLimits.h"
#include "ParticlePlist.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr const char* kUpdateKey = "ParticleSystem_update";

// A value in [-1, 1) from the engine's random source.
float spread() { return engine::random().uniform01() * 2.0f - 1.0f; }

uint8_t mix(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t));
}

}  // namespace

ParticleSystem::ParticleSystem() = default;

std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& file) {
    ParticleConfig config;
    if (const auto text = engine::assets().readText(file)) {
        // A file read again (each new emitter) is reported only the first time.
        if (auto parsed = parseParticlePlist(*text, file, engine::assets().firstReport("particles:" + file))) config = std::move(*parsed);
    }
    return create(config);
}

std::shared_ptr<ParticleSystem> ParticleSystem::create(const ParticleConfig& config) {
    auto system = std::make_shared<ParticleSystem>();
    system->config_ = config;
    clampParticleConfig(system->config_);
    if (!config.texture.empty()) system->textureId_ = engine::assets().picture(config.texture).id;
    return system;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleEveryFrame(kUpdateKey, [this](float dt) { update(dt); });
}

void ParticleSystem::start() {
    particles_.clear();
    active_ = true;
    elapsed_ = 0.0;
    emitCarry_ = 0.0;
}

void ParticleSystem::restart() { start(); }

void ParticleSystem::stop() {
    active_ = false;
    emitCarry_ = 0.0;
}

void ParticleSystem::emitOne() {
    const ParticleConfig& c = config_;
    Particle p;
    p.pos = {c.positionVariance.x * spread(), c.positionVariance.y * spread()};
    p.life = std::max(0.0f, c.life + c.lifeVariance * spread());
    const float speed = c.speed + c.speedVariance * spread();
    const float radians = (c.angle + c.angleVariance * spread()) * std::numbers::pi_v<float> / 180.0f;
    p.vel = {std::cos(radians) * speed, std::sin(radians) * speed};
    p.size0 = std::max(0.0f, c.startSize + c.startSizeVariance * spread());
    p.size1 = std::max(0.0f, c.endSize + c.endSizeVariance * spread());
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (active_) {
        elapsed_ += dt;
        if (config_.emissionRate > 0.0f) emitCarry_ += static_cast<double>(config_.emissionRate) * dt;
        // Owed particles beyond what the emitter can hold would be dropped anyway: the loop stays short
        // even for a long frame.
        const double most = static_cast<double>(config_.maxParticles) + 1.0;
        if (emitCarry_ > most) emitCarry_ = most + (emitCarry_ - std::floor(emitCarry_));
        // The small slack lets 20 per second at 1/60 s give exactly one particle every third frame.
        while (emitCarry_ >= 1.0 - 1e-9) {
            if (static_cast<int>(particles_.size()) < config_.maxParticles) emitOne();
            emitCarry_ -= 1.0;
        }
        if (emitCarry_ < 0.0) emitCarry_ = 0.0;
        if (config_.duration >= 0.0f && elapsed_ >= static_cast<double>(config_.duration) - 1e-6) stop();
    }
    for (Particle& p : particles_) {
        p.age += dt;
        p.vel = p.vel + config_.gravity * dt;
        p.pos = p.pos + p.vel * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= static_cast<double>(p.life) - 1e-6; });
    if (autoRemove_ && !active_ && particles_.empty()) removeFromParent();
}

void ParticleSystem::draw(DrawList& list, const AffineTransform& world) {
    if (particles_.empty()) return;
    const Color3B tint = color();
    const float nodeAlpha = static_cast<float>(opacity()) / 255.0f;
    std::vector<Vertex> vertices;
    vertices.reserve(particles_.size() * 6);
    // Square design units per square local unit: a scaled emitter paints more.
    const float scale = std::fabs(world.a * world.d - world.b * world.c);
    for (const Particle& p : particles_) {
        const float t = p.life > 0.0f ? std::min(static_cast<float>(p.age) / p.life, 1.0f) : 1.0f;
        const float half = (p.size0 + (p.size1 - p.size0) * t) * 0.5f;
        // Past the frame's budget the oldest particles are the ones drawn; the rest wait for a frame with room.
        if (!list.takeParticleArea(4.0f * half * half * scale)) break;
        const Color4B& a = config_.startColor;
        const Color4B& b = config_.endColor;
        const auto tinted = [](uint8_t channel, uint8_t by) { return static_cast<uint8_t>(channel * by / 255); };
        const Color4B col{tinted(mix(a.r, b.r, t), tint.r), tinted(mix(a.g, b.g, t), tint.g), tinted(mix(a.b, b.b, t), tint.b),
                          static_cast<uint8_t>(std::lround(mix(a.a, b.a, t) * nodeAlpha))};
        // Texture v runs down the picture: the quad's top edge takes the picture's top row.
        const Vertex bl{world.apply({p.pos.x - half, p.pos.y - half}), {0, 1}, col};
        const Vertex br{world.apply({p.pos.x + half, p.pos.y - half}), {1, 1}, col};
        const Vertex tr{world.apply({p.pos.x + half, p.pos.y + half}), {1, 0}, col};
        const Vertex tl{world.apply({p.pos.x - half, p.pos.y + half}), {0, 0}, col};
        vertices.insert(vertices.end(), {bl, br, tr, bl, tr, tl});
    }
    list.addTriangles(textureId_, vertices, config_.additive);
}

}  // namespace engine
