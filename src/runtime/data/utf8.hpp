#pragma once

#include <string>
#include <string_view>

namespace quorvel {

/// A malformed sequence gives U+FFFD.
std::u32string decode_utf8(std::string_view text);

}  // namespace quorvel
