#pragma once

#include <string>
#include <string_view>

namespace quorvel {

/// The language code for a locale name: "de" for "de_AT.UTF-8", "zh-Hant" for "zh-TW". A region stays in the
/// code only where it has a written language of its own ("en-GB", "pt-BR"). Whatever is no locale is "en".
std::string language_of_locale(std::string_view locale);

}  // namespace quorvel
