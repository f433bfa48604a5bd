#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/math.hpp"

namespace quorvel {

/// A web page over part of the window. It starts loading when it is made, and starts out hidden.
class WebView {
public:
    enum class Status { Loading, Loaded, Failed };

    virtual ~WebView() = default;
    virtual Status status() const = 0;
    virtual void set_visible(bool visible) = 0;
};

/// What only some machines can do. A service that this one lacks is empty.
struct Services {
    std::function<void(const std::string& url)> open_url;
    std::function<std::unique_ptr<WebView>(const std::string& url, PixelRect area)> create_web_view;
    std::function<void()> request_review;
};

}  // namespace quorvel
