#pragma once

#include <optional>
#include <vector>

#include "view/board_view.hpp"

namespace quorvel {

/// Makes a view show its rings straight from the front in their plain colours, centred in a square. All but
/// the largest boards share one scale.
void frame_as_thumbnail(Stage& stage, BoardView& view);

/// Draws a puzzle's thumbnail over a square of a target.
void genthumb(Stage& stage, PuzzleState puzzle, RenderTarget& target, PixelRect square);

/// Completes a pack with its puzzles and their thumbnails, in steps short enough for one frame each.
class PackGenerator {
public:
    /// The pack must outlive the generator.
    PackGenerator(Stage& stage, PackRecord& pack);

    /// One step. True when the pack is complete.
    bool gen_pack_inc();

private:
    Stage& stage_;
    PackRecord& pack_;
    Routine atlas_thread_;
};

/// A pack's thumbnails, ready to draw. Nothing when its atlas is missing, damaged or does not fit.
std::optional<std::vector<Sprite>> decode_thumbnails(const PackRecord& pack);

}  // namespace quorvel
