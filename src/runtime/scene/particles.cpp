/*
 * Simulates particles in an endless routine and rebuilds the quads that the base class draws. Each
 * frame emits what is due, moves and ages the particles, drops the expired ones and makes a quad
 * for each that is left.
 */
#include "runtime/scene/particles.hpp"

#include <cmath>

namespace quorvel {

Particles::Particles(const ParticleSettings& settings, Random& random)
    : settings_(settings), random_(random), owed_(settings.start_particles) {
    color = settings.color;
    texture = settings.sprite.texture;
    run(simulate());
}

Routine Particles::simulate() {
    // The first length is taken without waiting, so the simulation already advances in the
    // routine's first step.
    for (double dt = co_await this_frame();; dt = co_await next_frame()) advance(static_cast<float>(dt));
}

void Particles::advance(float dt) {
    // At 40 a second, a frame of 0.0625 s adds 2.5: two are emitted and 0.5 carries over.
    // Particles beyond the maximum are still paid off, so no backlog bursts out later.
    for (owed_ += settings_.emission_rate * dt; owed_ >= 1; --owed_)
        if (static_cast<float>(particles_.size() + 1) <= settings_.max_particles) emit();

    // Integrated exactly, so that a burst is as wide at any frame rate.
    const float slowdown = std::exp(-settings_.damping * dt);
    // The integral of the decaying speed: damping 2 over 0.5 s gives a travel of about 0.316 s.
    // Zero damping would divide by zero.
    const float travel = settings_.damping > 0 ? (1 - slowdown) / settings_.damping : dt;
    for (Particle& particle : particles_) {
        particle.position += particle.velocity * travel;
        particle.velocity *= slowdown;
        particle.age += dt;
    }
    // Goes before the quads are built, so that age / life stays below 1 and a life of zero is
    // never divided by.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    quads.clear();
    for (const Particle& particle : particles_) {
        const float end_size = settings_.end_size.value_or(particle.size);
        const float size = glm::mix(particle.size, end_size, particle.age / particle.life);
        quads.push_back(picture_quad(Rect::around(particle.position, vec2(2 * size)), settings_.sprite.uv));
    }
}

void Particles::emit() {
    const float direction = pick(settings_.direction);
    const vec2 velocity = vec2(std::cos(direction), std::sin(direction)) * pick(settings_.speed);
    particles_.push_back({{pick(settings_.x), pick(settings_.y)},
                          velocity,
                          pick(settings_.start_size),
                          pick(settings_.life),
                          0});
}

float Particles::pick(Varied value) {
    return value.mean + value.spread * static_cast<float>(2 * random_.real() - 1);
}

}  // namespace quorvel
