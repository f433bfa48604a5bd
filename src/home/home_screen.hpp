#pragma once

#include "home/home.hpp"
#include "home/pack_list.hpp"
#include "home/puzzle_grid.hpp"
#include "shell/kinetic_scroll.hpp"

namespace quorvel {

/// One visit to the home screen: the scrolling list of packs under the title. It keeps the layout of the
/// window it was built in.
class HomeScreen final : public Node {
public:
    explicit HomeScreen(Home& home);

    bool animating = false;  ///< It is sliding in or switching packs, so the list and the settings wait.

private:
    NodePtr title_overlay() const;
    void add_buttons();
    void show_list();

    Routine live();
    Routine open_current_pack(bool first_appear);
    Routine unlock_next_pack();
    Routine switch_pack(int pack_num);
    void close_grid();

    void update_list();
    void handle_click(vec2 point);
    void transition_to_game(int puzzle_num);
    float title_bottom() const;

    Home& home_;
    Shell& shell_;
    GlobalState& record_;
    std::shared_ptr<PackList> list_;
    std::shared_ptr<Translate> scrollarea_;
    KineticScroll scroll_;
    std::shared_ptr<Translate> levels_group_;
    std::shared_ptr<PuzzleGrid> grid_;
};

}  // namespace quorvel
