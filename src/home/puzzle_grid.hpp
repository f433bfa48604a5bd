#pragma once

#include <vector>

#include "shell/widgets.hpp"

namespace quorvel {

/// The centre of a puzzle's cell, from the centre of the grid.
vec2 get_puzzle_xy(int puzzle_num);

/// The puzzle whose cell is nearest to a point of the grid.
int nearest_puzzle(vec2 point);

/// A short burst of dots that removes itself.
void spawn_particles(Shell& shell, Node& group, vec2 position, Color color, float size);

/// The current pack's puzzles as tilted thumbnails, and as ticks once they are solved.
class PuzzleGrid final : public Node {
public:
    /// Enters newly solved puzzles in the record's `ticked`, and turns them into ticks one by one. With
    /// `first_appear` the cells pop in.
    PuzzleGrid(Shell& shell, const std::vector<Sprite>& thumbnails, Color ui_opaque, bool first_appear);

    Routine wait_for_appear_anis() const;
    Routine fade_to(Color color, double seconds);

private:
    NodePtr tick() const;
    Routine appear(std::vector<Routine> animations);
    Routine pop_in(Scale& cell);
    Routine turn_into_tick(Scale& cell, vec2 position);

    Shell& shell_;
    Color ui_opaque_;
    std::vector<std::shared_ptr<Scale>> cells_;
    bool appear_anis_running_ = false;
};

}  // namespace quorvel
