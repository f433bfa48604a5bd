#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "home/signup.hpp"
#include "shell/slides.hpp"
#include "view/stage.hpp"

namespace quorvel {

/// The web pages that the game links to.
struct Addresses {
    std::string privacy;
    std::optional<std::string> signup;  ///< Without one there is no sign-up button.
};

/// The home screen and the two pages behind it, and what they keep from one visit to the next.
class Home {
public:
    /// `start_puzzle` must show the game screen, with no animation of its own.
    Home(Stage& home_stage, Addresses addresses, std::function<void(const PuzzleState&)> start_puzzle);

    /// Builds the home screen afresh from the record, and shows it at once or sliding in.
    void show_packselect(bool no_ani, SlideFrom side = SlideFrom::Right);
    void show_settings();
    void show_signup();

    /// Makes the current pack's missing puzzles and thumbnails, a step each frame. After it, `level_sprites`
    /// are that pack's thumbnails.
    Routine complete_current_pack();
    const std::vector<Sprite>& level_sprites() const { return cached_level_sprites_; }

    bool signup_webview_available() const { return signup_.available(); }

    Stage& stage;
    const std::function<void(const PuzzleState&)> play;

private:
    /// A white page with a button that calls `leaving` and slides back to the home screen.
    NodePtr page(NodePtr content, std::function<void()> leaving = {});
    NodePtr settings_page();
    bool cache_thumbnails(const PackRecord& pack);

    Shell& shell_;
    std::string privacy_address_;
    SignupPage signup_;
    std::vector<Sprite> cached_level_sprites_;
    std::optional<int> cached_level_sprites_pack_num_;
};

}  // namespace quorvel
