#pragma once

#include "shell/widgets.hpp"
#include "view/palette.hpp"

namespace quorvel {

/// The undo button with its tip. It only shows; the game screen takes the presses in its zone.
class UndoButton final : public Node {
public:
    /// Invisible at first.
    UndoButton(Shell& shell, const PackColors& palette);

    /// Where a press undoes. Tiles can be taken only above its top.
    const Rect& zone() const { return zone_; }

    void fade_in(double seconds) { fade(palette_.ui_opaque, seconds); }
    void fade_out() { fade(palette_.ui_transparent, quick_fade); }
    void fade_to_white() { fade(transparent(white), quick_fade); }

    void start_pulse();
    void show_tip();

    /// Ends the pulse, and the tip with it.
    void calm();

    static constexpr double quick_fade = 0.2;

private:
    void fade(Color color, double seconds);

    Shell& shell_;
    PackColors palette_;
    std::shared_ptr<Translate> button_;
    Rect zone_;
    std::shared_ptr<Translate> tip_;
};

}  // namespace quorvel
