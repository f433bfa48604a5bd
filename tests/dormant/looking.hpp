#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "runtime/scene/text.hpp"
#include "support/host/stage_rig.hpp"
#include "support/same_color.hpp"
#include "view/colors.hpp"

namespace quorvel {

/// How far paper grain may take a colour.
inline constexpr float grain = 0.07F;

/// Every text from a node down, in drawing order.
inline std::vector<std::string> texts_in(const Node& node) {
    if (const auto* text = dynamic_cast<const Text*>(&node)) return {text->text()};
    std::vector<std::string> texts;
    for (const NodePtr& child : node.children())
        for (std::string& text : texts_in(*child)) texts.push_back(std::move(text));
    return texts;
}

/// The share of the window's pixels, or of those in `area`, that have another colour than the background.
inline double share_drawn(const StageRig& rig, std::optional<Rect> area = std::nullopt) {
    const Window& window = rig.shell.window;
    const Image image = rig.host.screenshot();
    const PixelRect pixels = window.shape().pixels_of(area.value_or(window.bounds()));
    int drawn = 0;
    for (int y = pixels.y; y < pixels.y + pixels.height; ++y) {
        for (int x = pixels.x; x < pixels.x + pixels.width; ++x) {
            const std::uint8_t* pixel = image.pixel(x, y);
            drawn +=
                glm::distance(vec3(pixel[0], pixel[1], pixel[2]) / 255.0F, vec3(window.clear_color)) > 0.01F;
        }
    }
    return static_cast<double>(drawn) / (pixels.width * pixels.height);
}

}  // namespace quorvel
