/*
 * Shows two columns of scores that are filled by answers from Steam. display_leaderboard() puts an
 * empty table in the scene and then sends three queries, whose callbacks hand the entries to
 * receive(). Friends are drawn straight away, while the global column waits for both the top
 * entries and the player's neighbourhood, which merge_scores() joins. Rows are added and not
 * cleared, so drawing a column twice would lay one set over the other.
 */
#include "dormant/menus/leaderboard.hpp"

#include <algorithm>

#include "dormant/menus/achievements.hpp"
#include "dormant/menus/backdrop.hpp"
#include "dormant/menus/main_menu.hpp"
#include "shell/widgets.hpp"
#include "view/colors.hpp"

namespace quorvel {
namespace {

using Entries = std::vector<LeaderboardEntry>;

constexpr const char* board_name = "infinite_hard";
constexpr int limit = 20;
constexpr int neighbours_shown = 4;  // On either side of the player.

constexpr float heading_y = 280;
constexpr float column_heading_y = 200;
constexpr float first_row_y = 150;
constexpr float row_spacing = 20;

constexpr float global_x = -400;
constexpr float friends_x = 0;
constexpr float name_indent = 80;
constexpr float column_width = 350;

// Equals the number of entries when none is the player's, which merge_scores() relies on.
std::ptrdiff_t position_of_user(const Entries& entries) {
    const auto is_user = [](const LeaderboardEntry& entry) { return entry.is_user; };
    return std::find_if(entries.begin(), entries.end(), is_user) - entries.begin();
}

/// Adds those of `count` entries, from `first` on, that exist.
void add_rows(ScoreRows& rows, const Entries& entries, std::ptrdiff_t first, std::ptrdiff_t count) {
    // Only the end is clipped, so `first` must not exceed the number of entries.
    rows.insert(rows.end(), entries.begin() + first,
                entries.begin() + std::min(first + count, std::ssize(entries)));
}

class ScoreTable final : public Node {
public:
    explicit ScoreTable(const Shell& shell) : font_(shell.font) {
        const Strings& strings = shell.strings;
        add_heading(font_.bold96, strings["infinite"] + " (" + strings["hard"] + ")", {global_x, heading_y});
        add_heading(font_.bold32, strings["global"], {global_x, column_heading_y});
        add_heading(font_.bold32, strings["friends"], {friends_x, column_heading_y});
    }

    void receive(SteamBridge::Ranking ranking, const Entries& entries) {
        if (ranking == SteamBridge::Ranking::Friends)
            return render_scores(friends_x, {entries.begin(), entries.end()}, false);
        (ranking == SteamBridge::Ranking::Global ? global_ : nbh_) = entries;
        // The two answers may come in either order. If one of them fails, this column stays empty.
        if (global_ && nbh_) render_scores(global_x, merge_scores(*global_, *nbh_), true);
    }

private:
    void add_heading(const Face& face, const std::string& text, vec2 position) {
        append(place(position, text_node(face, text, colors::ui_black, {HAlign::Left, VAlign::Top})));
    }

    /// Rows that are not `global` are ranked among themselves.
    void render_scores(float x, const ScoreRows& rows, bool global) {
        for (int n = 0; n < limit && n < std::ssize(rows); ++n) {
            const std::optional<LeaderboardEntry>& entry = rows[n];
            const float y = first_row_y - row_spacing * static_cast<float>(n);
            const Color color = entry && entry->is_user ? colors::ui_black : opaque(colors::tile_color(15));
            const auto write = [&](const Face& face, const std::string& text, float indent, HAlign align) {
                append(place({x + indent, y}, text_node(face, text, color, {align, VAlign::Bottom})));
            };
            // A global row shows the entry's own rank, because after a gap the row number no
            // longer matches it.
            write(font_.bold32, entry ? std::to_string(global ? entry->rank : n + 1) : "...", 0,
                  HAlign::Left);
            // A gap has no name or score, and reading them would dereference an empty optional.
            if (!entry) continue;
            write(font_.regular32, entry->name, name_indent, HAlign::Left);
            write(font_.title32, std::to_string(entry->score), column_width, HAlign::Right);
        }
    }

    const Font& font_;
    SteamBridge::Answer global_;
    SteamBridge::Answer nbh_;
};

void request_scores(SteamBridge& steam, const std::weak_ptr<ScoreTable>& table) {
    const auto ask = [&](SteamBridge::Ranking ranking, int first, int last) {
        // The player may have left by the time the answer comes.
        steam.query_leaderboard(board_name, ranking, first, last,
                                [table, ranking](const SteamBridge::Answer& answer) {
                                    // A failed query brings no entries and is dropped here as
                                    // well.
                                    if (const auto shown = table.lock(); shown && answer)
                                        shown->receive(ranking, *answer);
                                });
    };
    ask(SteamBridge::Ranking::Friends, 1, limit);
    ask(SteamBridge::Ranking::Global, 1, limit);
    ask(SteamBridge::Ranking::GlobalNeighbourhood, -limit / 2, limit / 2);
}

}  // namespace

ScoreRows merge_scores(const Entries& global, const Entries& nbh) {
    // An absent player's position is the list's size, so the comparison is false for them.
    const bool at_the_top = position_of_user(global) < std::min<std::ptrdiff_t>(limit, std::ssize(global));
    const std::ptrdiff_t user = position_of_user(nbh);
    // Without the player in the neighbourhood there is nothing to add, so the top list stands
    // alone.
    if (at_the_top || user == std::ssize(nbh)) return {global.begin(), global.end()};

    ScoreRows rows;
    add_rows(rows, global, 0, limit / 2);
    rows.emplace_back();
    // A player at index 10 of 21 gets entries 6 to 14, and at index 2 the run starts at 0 and
    // still holds nine. With the ten top rows and the gap this makes 20 rows, as many as
    // render_scores() draws.
    add_rows(rows, nbh, std::max<std::ptrdiff_t>(0, user - neighbours_shown), 2 * neighbours_shown + 1);
    return rows;
}

void display_leaderboard(const MenuFlow& flow) {
    Shell& shell = flow.kit.shell;
    const auto table = std::make_shared<ScoreTable>(shell);
    shell.root_scene.replace_children(group(flat_backdrop(shell.window, colors::bg_color), table,
                                            main_menu_button(flow, colors::ui_black)));
    // Without Steam the headings and the menu button still show, with no rows below.
    if (SteamBridge* steam = running_steam(shell.host.services())) request_scores(*steam, table);
}

}  // namespace quorvel
