/*
 * Builds the sixteen quads of a square ring from one constant table, which names for each corner
 * the planes it lies on and the texel it shows. One function turns the planes into positions,
 * another turns the texels into texture coordinates, and both walk the table in the same order, so
 * a quad's index means the same to each. The strips passed to the second come from ring_strip.
 * Neither function writes the vertex colours, which are left to the caller.
 */
#include "view/ring_mesh.hpp"

#include "shell/shell.hpp"

namespace quorvel {
namespace {

/// The walls stand this far under the faces' edges, so that no crack or stray wall pixel shows.
constexpr float epsilon = is_mobile ? 0.025F : 0.05F;

constexpr float strip_height = 8.0F / 128;

/// Every wall shows this one corner of the texture.
constexpr Rect wall_region{0.75F, 124.0F / 128, 1, 1};
constexpr float wall_mirror_y = 126.0F / 128;

// The planes that corners lie on: the faces' outer and inner edges, then the outer and inner walls.
enum X { xl, xr, il, ir, wl, wr, vl, vr };
enum Y { yb, yt, ib, it, wb, wt, vb, vt };
enum Z { N, B, n, b };  // The front and back faces, then where the walls end.

// The corners of a strip's outer and inner edge, and of the wall region.
enum Texel { O1, O2, I1, I2, W1, W2, W3, W4 };
using Texels = std::array<Texel, 4>;
// On the front faces t rises from bottom to top on the left and right sides, and from left to
// right on the top and bottom.
constexpr Texels left_uv{O2, O1, I1, I2};
constexpr Texels top_uv{O1, I1, I2, O2};
constexpr Texels right_uv{I2, I1, O1, O2};
constexpr Texels bottom_uv{I1, O1, O2, I2};
constexpr Texels wall_uv{W1, W2, W3, W4};

// A corner as planes to look up: x and y index `from_center` and z indexes `depths` in
// compute_ring_verts, so the enumerators and those arrays must keep the same order.
struct Corner {
    X x;
    Y y;
    Z z;
};

struct RingQuad {
    std::array<Corner, 4> corners;
    Texels texels;
};

// Corners run counterclockwise as seen from the side a quad faces, which is why a back face lists
// them in reverse. The sides must stay in the order of Side's values, with four quads each,
// because set_ring_uvs finds a quad's strip by dividing its index.
constexpr std::array<RingQuad, quads_per_ring> ring_quads{{
    // Left
    {{{{xl, yt, N}, {xl, yb, N}, {il, ib, N}, {il, it, N}}}, left_uv},
    {{{{il, it, B}, {il, ib, B}, {xl, yb, B}, {xl, yt, B}}}, right_uv},
    {{{{wl, wt, n}, {wl, wt, b}, {wl, wb, b}, {wl, wb, n}}}, wall_uv},
    {{{{vl, vb, n}, {vl, vb, b}, {vl, vt, b}, {vl, vt, n}}}, wall_uv},
    // Top
    {{{{xl, yt, N}, {il, it, N}, {ir, it, N}, {xr, yt, N}}}, top_uv},
    {{{{xr, yt, B}, {ir, it, B}, {il, it, B}, {xl, yt, B}}}, top_uv},
    {{{{wr, wt, n}, {wr, wt, b}, {wl, wt, b}, {wl, wt, n}}}, wall_uv},
    {{{{vl, vt, n}, {vl, vt, b}, {vr, vt, b}, {vr, vt, n}}}, wall_uv},
    // Right
    {{{{ir, it, N}, {ir, ib, N}, {xr, yb, N}, {xr, yt, N}}}, right_uv},
    {{{{xr, yt, B}, {xr, yb, B}, {ir, ib, B}, {ir, it, B}}}, left_uv},
    {{{{wr, wb, n}, {wr, wb, b}, {wr, wt, b}, {wr, wt, n}}}, wall_uv},
    {{{{vr, vt, n}, {vr, vt, b}, {vr, vb, b}, {vr, vb, n}}}, wall_uv},
    // Bottom
    {{{{il, ib, N}, {xl, yb, N}, {xr, yb, N}, {ir, ib, N}}}, bottom_uv},
    {{{{ir, ib, B}, {xr, yb, B}, {xl, yb, B}, {il, ib, B}}}, bottom_uv},
    {{{{wl, wb, n}, {wl, wb, b}, {wr, wb, b}, {wr, wb, n}}}, wall_uv},
    {{{{vr, vb, n}, {vr, vb, b}, {vl, vb, b}, {vl, vb, n}}}, wall_uv},
}};

// Each ring inwards divides the distance of `s_in` from 1 by `depth` and narrows t equally at both
// ends, so the middle never moves. With depth 4 and k = 2, `s_in` goes from 0 to 0.75 to 0.9375,
// the outer edge covers start + 1/128 to start + 7/128, and the inner edge start + 2/128 to start
// + 6/128.
RingStrip resting_strip(float start, int depth, int k) {
    const auto rings = static_cast<float>(depth);
    float s_in = 0;
    float low = start;
    float high = start + strip_height;
    float step = 0;
    for (int ring = 1; ring <= k; ++ring) {
        s_in = 1 + (s_in - 1) / rings;
        step = (high - low) / (2 * rings);
        low += step * static_cast<float>(ring - 1);
        high -= step * static_cast<float>(ring - 1);
    }
    return {s_in, low, high, low + step, high - step, start + strip_height / 2};
}

/// Only the ranges of t are blended.
RingStrip mix_uvs(const RingStrip& from, RingStrip to, float weight) {
    for (const auto t : {&RingStrip::t1, &RingStrip::t2, &RingStrip::t1_i, &RingStrip::t2_i})
        to.*t = glm::mix(from.*t, to.*t, weight);
    return to;
}

}  // namespace

void compute_ring_verts(RingQuads quads, const RingBounds& bounds) {
    // The faces overhang the walls at both edges. With outer 50, inner 30 and an epsilon of 0.05,
    // the faces span 29.95 to 50 while the walls stand at 30 and 49.95.
    const float face_inner = bounds.inner - epsilon;
    const float wall_outer = bounds.outer - epsilon;
    const std::array<float, 8> from_center{-bounds.outer, bounds.outer, -face_inner,   face_inner,
                                           -wall_outer,   wall_outer,   -bounds.inner, bounds.inner};
    const float back = bounds.front - tile_d;
    const std::array<float, 4> depths{bounds.front, back, bounds.front - epsilon, back + epsilon};

    for (std::size_t quad = 0; quad < quads_per_ring; ++quad) {
        for (std::size_t v = 0; v < 4; ++v) {
            const Corner corner = ring_quads[quad].corners[v];
            quads[quad][v].vert = {bounds.center.x + from_center[corner.x],
                                   bounds.center.y + from_center[corner.y], depths[corner.z]};
        }
    }
}

RingStrip ring_strip(float start, int depth, int k, float growth) {
    const RingStrip to = resting_strip(start, depth, k);
    if (growth >= 1) return to;
    const float mid = to.mid_t;
    // The innermost ring has no place further in to come from, so its range of t opens out from
    // the middle line.
    const RingStrip from =
        k < depth ? resting_strip(start, depth, k + 1) : RingStrip{0, mid, mid, mid, mid, mid};
    return mix_uvs(from, to, growth);
}

void set_ring_uvs(RingQuads quads, const std::array<RingStrip, 4>& strips) {
    for (std::size_t quad = 0; quad < quads_per_ring; ++quad) {
        const RingStrip& strip = strips[quad / quads_per_side];
        // Listed in the order of Texel, whose values index this array.
        const std::array<vec2, 8> uvs{{{1, strip.t1},
                                       {1, strip.t2},
                                       {strip.s_in, strip.t1_i},
                                       {strip.s_in, strip.t2_i},
                                       {wall_region.right, wall_region.top},
                                       {wall_region.left, wall_region.top},
                                       {wall_region.left, wall_region.bottom},
                                       {wall_region.right, wall_region.bottom}}};
        const Texels& texels = ring_quads[quad].texels;
        for (std::size_t v = 0; v < 4; ++v) {
            quads[quad][v].uv = uvs[texels[v]];
            quads[quad][v].uv_mirror_y = texels == wall_uv ? wall_mirror_y : strips[Left].mid_t;
            quads[quad][v].uv_least_s = texels == wall_uv ? wall_region.left : strip.s_in;
        }
    }
}

}  // namespace quorvel
