#pragma once

#include <array>
#include <span>

#include "board/puzzle.hpp"
#include "runtime/graphics/draw_list.hpp"

// The shape of one square ring, and how its pattern lies on it.

namespace quorvel {

struct TileVertex {
    vec3 vert;
    vec2 uv;
    vec3 color1;
    vec3 color2;
    float uv_mirror_y;
    float uv_least_s;  ///< Where the quad's part of the texture ends.

    static constexpr std::array<VertexAttribute, 6> attributes{
        {{"vert", 3}, {"uv", 2}, {"color1", 3}, {"color2", 3}, {"uv_mirror_y", 1}, {"uv_least_s", 1}}};
};

/// Each side has a front face, a back face, an outer wall and an inner wall.
inline constexpr std::size_t quads_per_side = 4;
inline constexpr std::size_t quads_per_ring = 4 * quads_per_side;
using RingQuads = std::span<Quad<TileVertex>, quads_per_ring>;

/// The thickness of a ring.
inline constexpr float tile_d = 16;

struct RingBounds {
    vec2 center;
    float outer;      ///< Half the ring's width.
    float inner;      ///< Half the width of its hole.
    float front = 0;  ///< The z of its front face; the viewer is towards +z.
};

void compute_ring_verts(RingQuads quads, const RingBounds& bounds);

/// The part of the tile texture that one side of a ring shows. Across the side, s runs from 1 at the outer
/// edge to `s_in` at the inner; along it, t covers a range that is mirrored about `mid_t`.
struct RingStrip {
    float s_in;
    float t1, t2;      ///< At the ends of the outer edge.
    float t1_i, t2_i;  ///< At the ends of the inner edge.
    float mid_t;
};

/// The strip of ring k for a code whose pattern starts at t = `start`. A ring that is still growing into
/// place k, with `growth` below 1, has a strip on the way there from that of the place further in.
RingStrip ring_strip(float start, int depth, int k, float growth = 1);

/// Takes a strip for each Side.
void set_ring_uvs(RingQuads quads, const std::array<RingStrip, 4>& strips);

}  // namespace quorvel
