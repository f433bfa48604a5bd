#pragma once

#include "runtime/graphics/font.hpp"
#include "runtime/scene/picture.hpp"

namespace quorvel {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// Which point of a text lies on its node's origin. Lines align among themselves in the same way.
struct Alignment {
    HAlign horizontal = HAlign::Center;
    VAlign vertical = VAlign::Center;
};

/// UTF-8 text at one unit per font pixel, broken only at line feeds. The face must outlive it.
class Text final : public Picture {
public:
    Text(const Face& face, Alignment alignment);

    const std::string& text() const { return text_; }
    void set_text(std::string text);

    float width() const { return size_.x; }
    float height() const { return size_.y; }

private:
    /// Returns the line's width.
    float add_line(std::u32string_view line, float baseline);

    const Face& face_;
    Alignment alignment_;
    std::string text_;
    vec2 size_{0};
};

std::shared_ptr<Text> text_node(const Face& face, std::string text, Color color, Alignment alignment = {});

}  // namespace quorvel
