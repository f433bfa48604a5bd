#pragma once

#include <memory>
#include <optional>
#include <string>

#include "shell/shell.hpp"

namespace quorvel {

/// The sign-up web page, which loads in the background while the player plays.
class SignupPage {
public:
    SignupPage(Shell& shell, std::optional<std::string> address)
        : shell_(shell), address_(std::move(address)) {}

    /// Starts loading, if the page is meant for this player and is not loading or loaded already. A page that
    /// fails is dropped without a word, so the next call tries again.
    void init_signup_webview();

    bool available() const { return available_; }
    void show_signup_webview();
    void hide_signup_webview();

private:
    Routine watch_loading();

    Shell& shell_;
    std::optional<std::string> address_;
    std::unique_ptr<WebView> view_;
    bool available_ = false;
};

}  // namespace quorvel
