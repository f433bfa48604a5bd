#pragma once

#include <string>
#include <string_view>

namespace quorvel {

/// The path of the font file that a language's faces of one kind are baked from. The kinds are "bold",
/// "regular" and "italic"; any other means the title face.
std::string get_font(std::string_view language, std::string_view kind);

}  // namespace quorvel
