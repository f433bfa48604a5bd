/*
 * Stacks numbered bands upwards from y = 0 and draws the part in view. Heights all derive from
 * `openings_`: `opened_below` sums it, `bottom_of` and `top_of` add that to the plain rows, and
 * `pack_at` inverts the result. The animations only change `openings_`, so a new pose shows once
 * `show` has been called again. `show` makes bands on demand through `band`, moves their nodes and
 * refills the one quad batch behind them.
 */
#include "home/pack_list.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/scene/actions.hpp"
#include "view/colors.hpp"

namespace quorvel {
namespace {

constexpr int pack_prev_buffer = 200;
constexpr int pack_group_size = 50;
constexpr int more_soon_threshold = 7;

constexpr float more_soon_height = 60;
// 300 - 100 = 200, four repeats of the 50-unit pattern. `band_quad` relies on this staying a whole
// multiple.
constexpr float full_opening = PackList::expanded_height - PackList::pack_height;

constexpr vec2 number_from_corner{20, -25};
constexpr vec2 marker_at{0, -50};

/// How far a band's top edge rises at its right end, and drops at its left, by the pack's number.
constexpr std::array<float, 4> slants{3, -3, 4, -4};

/// The slants reach a little into the neighbouring bands.
constexpr float slant_room = 4;

/// How far apart the background pattern repeats, along both axes.
constexpr float pattern_period = 50;

}  // namespace

PackRange listed_packs(int curr_pack, int latest_pack) {
    // Rounds up to a full group with at least seven packs above the newest: 143 gives 199 / 50 = 3
    // groups, so 150, while 144 gives 200 / 50 = 4, so 200.
    const int groups = (latest_pack + more_soon_threshold + pack_group_size - 1) / pack_group_size;
    // A current pack older than the buffer pulls the start down to itself, so it is always listed.
    return {std::min(curr_pack, std::max(1, latest_pack - pack_prev_buffer)), groups * pack_group_size};
}

PackList::PackList(Stage& stage)
    : range(
          listed_packs(stage.shell.global_state.current_pack.pack_num, stage.shell.global_state.latest_pack)),
      shell_(stage.shell),
      bounds_(shell_.window.bounds()),
      bg_quads_(std::make_shared<QuadBatch<PackBandVertex>>()),
      openings_{{shell_.global_state.current_pack.pack_num, full_opening}} {
    append(bind_uniforms({{"tex", stage.bg_pattern}},
                         render_with({.program = &stage.shaders.pack_band}, draw_quads(bg_quads_))));
    append(
        place({0, total_scroll_height() - more_soon_height / 2},
              text_node(shell_.font.regular32, shell_.strings["more_levels_coming_soon"], colors::ui_white)));
}

float PackList::total_scroll_height() const {
    // There are end - start + 1 bands, one of them counted as open: packs 1 to 50 give 49 * 100 +
    // 300 + 60 = 5260. This ignores `openings_`, so the height holds still during animations.
    return static_cast<float>(range.end_pack - range.start_pack) * pack_height + expanded_height +
           more_soon_height;
}

float PackList::opened_below(int pack_num) const {
    float total = 0;
    for (const auto& [open_pack, opening] : openings_)
        if (open_pack < pack_num) total += opening;
    // A band's own opening is left out: it raises the band's top, not its bottom.
    return total;
}

float PackList::bottom_of(int pack_num) const {
    return static_cast<float>(pack_num - range.start_pack) * pack_height + opened_below(pack_num);
}

std::optional<int> PackList::pack_at(float y) const {
    if (y < 0 || y >= top_of(range.end_pack)) return std::nullopt;
    // The guess takes every band as closed. Openings only push bands up, so it can be too high but
    // not too low, and the loop steps down. With packs from 1 and pack 2 open by 200, y = 450
    // guesses 5, whose bottom is 600, then 4 at 500, then settles on 3 at 400.
    int pack_num = std::min(range.start_pack + static_cast<int>(y / pack_height), range.end_pack);
    while (bottom_of(pack_num) > y) --pack_num;
    return pack_num;
}

Band& PackList::band(int pack_num) {
    // Later insertions into a `std::map` leave references valid, so callers may hold a band while
    // others are made.
    const auto found = bands_.find(pack_num);
    return found != bands_.end() ? found->second
                                 : bands_.emplace(pack_num, make_band(pack_num)).first->second;
}

Band PackList::make_band(int pack_num) {
    const GlobalState& record = shell_.global_state;
    Random rand = shell_.packs.get_pack_rand(pack_num, 1);
    const PackColors colors = get_bg_pattern_colors(rand, pack_num);

    // An open band shows its puzzles where the marker would be.
    const Color color = openings_.contains(pack_num) ? colors.ui_transparent : colors.ui_opaque;
    // The marker's colour is settled here once. Later changes to `openings_` do not touch it.
    const auto marker = translate(marker_at);
    if (pack_num > record.latest_pack) marker->append(lock_marker(shell_, color));
    else if (pack_num == record.latest_pack)
        marker->append(counter_marker(shell_, record.completed.size(), color));
    else marker->append(tick_marker(shell_, color));

    const auto number =
        text_node(shell_.font.regular32, std::to_string(pack_num), colors.ui_opaque, {HAlign::Left});
    const auto label = place(vec2(bounds_.left, 0) + number_from_corner, number);
    return {colors, append(translate({0, top_of(pack_num)}, group(label, marker))), marker};
}

Quad<PackBandVertex> PackList::band_quad(int pack_num) {
    const PackColors& colors = band(pack_num).colors;
    // The bottom edge uses the slant of the band below, so the two edges meet without a gap: pack
    // 5 has -3 at its top and 3 at its bottom, which is pack 4's top. The first band has a flat
    // bottom.
    const float top_slant = slants[pack_num % slants.size()];
    const float bottom_slant = pack_num > range.start_pack ? slants[(pack_num - 1) % slants.size()] : 0;
    const float bottom = bottom_of(pack_num);
    const float top = top_of(pack_num);
    // A band that is pushed by one opening or closing takes its pattern along. A whole opening is a whole
    // number of the pattern's repeats, so nothing jumps when that begins or ends.
    const float carried = openings_.size() == 1 ? opened_below(pack_num) : 0;
    // The list is thousands of units long, more than medium precision can tell apart, so each band reads its
    // pattern some whole repeats nearer zero.
    const float shift = pattern_period * std::round(((bottom + top) / 2 - carried) / pattern_period);
    // A band from 12300 to 12400 gets a shift of 12350 and reads its pattern from -50 to 50.
    // Carried up by 200, it still reads -50 to 50.
    const auto corner = [&](float x, float y) {
        return PackBandVertex{
            {x, y}, {x, y - carried - shift}, get_bg_pattern_offsets(pack_num), colors.bg1, colors.bg2};
    };
    return {corner(bounds_.left, top - top_slant), corner(bounds_.left, bottom - bottom_slant),
            corner(bounds_.right, bottom + bottom_slant), corner(bounds_.right, top + top_slant)};
}

void PackList::show(float bottom, float top) {
    for (auto& entry : bands_) entry.second.node->hidden = true;
    bg_quads_->clear();
    // The view is widened by the largest slant, so a neighbour's edge that dips into it is not
    // missed. Clamping to 0 keeps a view that starts below the list from finding no pack.
    const int first = pack_at(std::max(0.0F, bottom - slant_room)).value_or(range.end_pack);
    for (int pack_num = first; pack_num <= range.end_pack && bottom_of(pack_num) < top + slant_room;
         ++pack_num) {
        bg_quads_->push_back(band_quad(pack_num));
        Translate& node = *band(pack_num).node;
        // The position set in `make_band` goes stale as soon as a band further down opens or
        // closes.
        node.position.y = top_of(pack_num);
        node.hidden = false;
    }
}

Routine PackList::animate_pack_contract(int pack_num) { return move_opening(pack_num, std::nullopt, 0.5); }
Routine PackList::animate_pack_expand(int pack_num) { return move_opening(std::nullopt, pack_num, 0.5); }
Routine PackList::animate_pack_contract_and_expand(int old_pack, int new_pack) {
    return move_opening(old_pack, new_pack, 0.3);
}

Routine PackList::move_opening(std::optional<int> closing, std::optional<int> opening, double seconds) {
    shell_.sounds.play_sweep();
    // During a handover the two openings always add up to 200, so bands above both stay still. The
    // captured parameters live in the coroutine's frame and outlast the wait.
    const auto pose = [&](float progress) {
        if (closing) openings_[*closing] = (1 - progress) * full_opening;
        if (opening) openings_[*opening] = progress * full_opening;
    };
    co_await animate(seconds, ease::cubic_in_out, pose);
    // A closed band must leave the map, even at height 0, because `band_quad` carries the pattern
    // only while there is exactly one entry.
    if (closing) openings_.erase(*closing);
}

NodePtr lock_marker(const Shell& shell, Color color) {
    const auto half = [&](const char* name) {
        return tagged(
            name, translate({0, 0}, rotate(0, scale(marker_scale, sprite_node(shell.sprites[name], color)))));
    };
    return tagged("lock", rotate(0, group(half("locktop"), half("lockbottom"))));
}

NodePtr counter_marker(const Shell& shell, std::size_t solved, Color color) {
    const std::string count = std::to_string(solved) + "/" + std::to_string(puzzles_per_pack);
    return tagged("counter", scale(art_scale, text_node(shell.font.regular64, count, color)));
}

NodePtr tick_marker(const Shell& shell, Color color) {
    return tagged("tick", scale(marker_scale, sprite_node(shell.sprites["bigtick"], color)));
}

}  // namespace quorvel
