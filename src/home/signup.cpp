/*
 * Loads a web page hidden behind the game and shows or hides it on request. `init_signup_webview`
 * creates the view, and `watch_loading` polls it each frame until it can set `available_`, which
 * the other methods check first.
 */
#include "home/signup.hpp"

namespace quorvel {
namespace {

constexpr int first_pack_to_invite = 3;
constexpr float room_for_back_button = 80;

}  // namespace

void SignupPage::init_signup_webview() {
    const auto& create_web_view = shell_.host.services().create_web_view;
    if (view_ || !address_ || !create_web_view || shell_.language != "en" ||
        shell_.global_state.latest_pack < first_pack_to_invite)
        return;

    Rect area = shell_.window.bounds();
    area.top = shell_.window.safe().top - room_for_back_button;
    view_ = create_web_view(*address_, shell_.window.shape().pixels_of(area));
    shell_.root_scene.run("signup", watch_loading());
}

Routine SignupPage::watch_loading() {
    while (view_->status() == WebView::Status::Loading) co_await next_frame();
    available_ = view_->status() == WebView::Status::Loaded;
    // Dropping the view also clears the `view_` check that blocks another attempt.
    if (!available_) view_.reset();
}

void SignupPage::show_signup_webview() {
    if (available_) view_->set_visible(true);
}

void SignupPage::hide_signup_webview() {
    if (available_) view_->set_visible(false);
}

}  // namespace quorvel
