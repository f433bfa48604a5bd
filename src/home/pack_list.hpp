#pragma once

#include <map>
#include <optional>

#include "runtime/scene/drawing.hpp"
#include "shell/widgets.hpp"
#include "view/palette.hpp"
#include "view/stage.hpp"

namespace quorvel {

/// What one pack's band carries. Its origin is the middle of the band's top edge.
struct Band {
    PackColors colors;
    std::shared_ptr<Translate> node;
    std::shared_ptr<Translate> marker;  ///< A lock, a counter or a big tick.
};

struct PackBandVertex {
    vec2 vert;
    vec2 uv;
    vec2 offset;
    vec3 color1;
    vec3 color2;

    static constexpr std::array<VertexAttribute, 5> attributes{
        {{"vert", 2}, {"uv", 2}, {"offset", 2}, {"color1", 3}, {"color2", 3}}};
};

struct PackRange {
    int start_pack;
    int end_pack;
};

/// The packs to list: the two hundred below the newest, and locked ones above it up to a round number.
PackRange listed_packs(int curr_pack, int latest_pack);

/// The packs as bands stacked upwards from y = 0, the current one open to three times their height. A band is
/// made when it first comes into view, so a long list costs no more than a short one.
class PackList final : public Node {
public:
    explicit PackList(Stage& stage);

    static constexpr float pack_height = 100;
    static constexpr float expanded_height = 300;

    const PackRange range;

    /// Of all the bands, and the strip above the last that promises more.
    float total_scroll_height() const;

    float bottom_of(int pack_num) const;
    float top_of(int pack_num) const { return bottom_of(pack_num + 1); }
    std::optional<int> pack_at(float y) const;

    Band& band(int pack_num);

    /// Lays out the bands between two heights, and hides the rest.
    void show(float bottom, float top);

    Routine animate_pack_contract(int pack_num);
    Routine animate_pack_expand(int pack_num);
    Routine animate_pack_contract_and_expand(int old_pack, int new_pack);

private:
    Band make_band(int pack_num);
    Quad<PackBandVertex> band_quad(int pack_num);
    float opened_below(int pack_num) const;
    Routine move_opening(std::optional<int> closing, std::optional<int> opening, double seconds);

    Shell& shell_;
    Rect bounds_;
    std::shared_ptr<QuadBatch<PackBandVertex>> bg_quads_;
    std::map<int, Band> bands_;

    /// How much taller than the others a band is. Two are open only while one hands over to another.
    std::map<int, float> openings_;
};

/// The markers, each centred on its origin.
NodePtr lock_marker(const Shell& shell, Color color);
NodePtr counter_marker(const Shell& shell, std::size_t solved, Color color);
NodePtr tick_marker(const Shell& shell, Color color);

inline constexpr float marker_scale = 0.45F;

}  // namespace quorvel
