#pragma once

#include "runtime/data/random.hpp"
#include "runtime/scene/picture.hpp"

namespace quorvel {

/// A value drawn anew for each particle, evenly from mean - spread to mean + spread.
struct Varied {
    float mean = 0;
    float spread = 0;
};

struct ParticleSettings {
    Varied x, y;
    Varied direction;  ///< Radians.
    Varied speed;
    Varied life;
    Varied start_size;              ///< From a particle's centre to its edge.
    std::optional<float> end_size;  ///< Without one, particles keep their size.
    float damping = 0;              ///< Speed falls by e to this power each second.
    float start_particles = 0;
    float max_particles = 0;
    float emission_rate = 0;  ///< Particles a second.
    Color color = white;
    Sprite sprite;  ///< Without a texture, particles are squares.
};

class Particles final : public Picture {
public:
    /// The random source must outlive the particles.
    Particles(const ParticleSettings& settings, Random& random);

    void stop_emitting() { settings_.emission_rate = 0; }

private:
    struct Particle {
        vec2 position, velocity;
        float size, life, age;
    };

    Routine simulate();
    void advance(float dt);
    void emit();
    float pick(Varied value);

    ParticleSettings settings_;
    Random& random_;
    std::vector<Particle> particles_;
    float owed_;  ///< Particles due to be emitted; the fraction carries over to the next frame.
};

}  // namespace quorvel
