/*
 * Builds the home screen, the settings page and the sign-up page and puts them into the scene. The
 * back button of either page leads through `page` to show_packselect, which makes a new home
 * screen each time. What outlasts a visit is kept here: the sign-up page and the decoded
 * thumbnails of one pack.
 */
#include "home/home.hpp"

#include "home/home_screen.hpp"
#include "home/menu.hpp"
#include "home/settings.hpp"
#include "runtime/scene/actions.hpp"
#include "view/colors.hpp"
#include "view/thumbnails.hpp"

namespace quorvel {

// shell_ is taken from `stage` and signup_ is built with shell_, so the members must stay declared
// in that order.
Home::Home(Stage& home_stage, Addresses addresses, std::function<void(const PuzzleState&)> start_puzzle)
    : stage(home_stage),
      play(std::move(start_puzzle)),
      shell_(stage.shell),
      privacy_address_(std::move(addresses.privacy)),
      signup_(shell_, std::move(addresses.signup)) {
    signup_.init_signup_webview();
}

void Home::show_packselect(bool no_ani, SlideFrom side) {
    signup_.init_signup_webview();
    shell_.window.clear_color = colors::ui_black;
    const auto screen = std::make_shared<HomeScreen>(*this);
    if (no_ani) return shell_.root_scene.replace_children(screen);
    screen->animating = true;
    // The callback refers to a flag inside the screen without owning the screen, so it must run
    // while the screen lives.
    slide_in(
        shell_, screen, [&animating = screen->animating] { animating = false; }, side);
}

void Home::show_settings() { slide_in(shell_, settings_page()); }

NodePtr Home::settings_page() {
    NodePtr screen = tagged("settings", page(settings_content(shell_, privacy_address_)));
    // A narrower window would leave the only way back outside it.
    screen->run(every_frame([this, built_for = shell_.window.shape()] {
        if (built_for == shell_.window.shape()) return;
        shell_.window.hold_back_input();
        const NodePtr rebuilt = settings_page();
        // menu_page hands out paused pages, and here no slide follows to start this one.
        rebuilt->paused = false;
        shell_.root_scene.replace_children(rebuilt);
    }));
    return screen;
}

void Home::show_signup() {
    slide_in(shell_, tagged("signup", page(group(), [this] { signup_.hide_signup_webview(); })),
             [this] { signup_.show_signup_webview(); });
}

// Home appears without an animation of its own because the page is sliding off it.
NodePtr Home::page(NodePtr content, std::function<void()> leaving) {
    const auto go_home = [this, leaving = std::move(leaving)] {
        if (leaving) leaving();
        show_packselect(true);
    };
    return menu_page(shell_, colors::ui_white, colors::ui_black, std::move(content), go_home);
}

// An atlas that cannot be decoded is treated like a missing one: it is dropped and the generator
// runs. A second failure throws.
Routine Home::complete_current_pack() {
    PackRecord& pack = shell_.global_state.current_pack;
    if (pack.atlas && cache_thumbnails(pack)) co_return;

    pack.atlas.reset();
    PackGenerator generator(stage, pack);
    while (!generator.gen_pack_inc()) co_await next_frame();
    if (!cache_thumbnails(pack)) throw std::logic_error("a thumbnail atlas just made cannot be read");
}

// Pack numbers alone decide whether the cache is valid. When decoding fails, the old sprites and
// their number both stay, so they still match.
bool Home::cache_thumbnails(const PackRecord& pack) {
    if (cached_level_sprites_pack_num_ == pack.pack_num) return true;
    std::optional<std::vector<Sprite>> sprites = decode_thumbnails(pack);
    if (!sprites) return false;
    cached_level_sprites_ = std::move(*sprites);
    cached_level_sprites_pack_num_ = pack.pack_num;
    return true;
}

}  // namespace quorvel
