/*
 * Works out how each code of a puzzle is drawn. The codes of the start position get colours and
 * pattern offsets from the pack's random source, and these are kept in a map inside the returned
 * function.
 */
#include "view/board_looks.hpp"

#include "board/undo.hpp"
#include "view/colors.hpp"

namespace quorvel {
namespace {

constexpr int default_pack = 2;

/// The refill can bring forth a plain code that the start lacks. It looks like the ring it came from.
Look look_of(const std::map<Code, Look>& looks, Code code) {
    if (const auto own = looks.find(code); own != looks.end()) return own->second;
    // The first known code with the same display colour lends its look. If there is none, the
    // general tile colours serve, so every code gets an answer.
    for (const auto& [other, look] : looks)
        if (display_color1(other) == display_color1(code)) return look;
    return {colors::tile_color(display_color1(code)), colors::tile_color(display_color1(code) + 1)};
}

}  // namespace

std::vector<Code> compute_required_colors(const PuzzleState& state) {
    return distinct_codes(start_position(state));
}

BoardLooks pack_looks(Shell& shell, const PuzzleState& state) {
    const int pack_num = state.pack_num.value_or(default_pack);
    const std::vector<Code> required_colors = compute_required_colors(state);
    const Random rand = shell.packs.get_pack_rand(pack_num, 1);
    const PackPalette palette = make_palette(rand, pack_num, required_colors, shell.host.console());
    const PatternOffsets offsets = get_pattern_offsets(rand, pack_num, required_colors);

    std::map<Code, Look> looks;
    // `at` throws if the palette or the offsets lack a required code.
    for (const Code code : required_colors)
        looks[code] = {palette.tile1.at(code), palette.tile2.at(code), offsets.tiles.at(code)};
    const PackColors& colors = palette;
    // The function owns the map, so it outlasts this call.
    return {colors, offsets.bg, [looks = std::move(looks)](Code code) { return look_of(looks, code); }};
}

}  // namespace quorvel
