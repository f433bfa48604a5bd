/*
 * Decodes UTF-8 one code point at a time, each step taking at least one byte off the front, so the
 * loop ends on any input.
 */
#include "runtime/data/utf8.hpp"

#include <array>
#include <bit>

namespace quorvel {
namespace {

constexpr char32_t replacement = 0xFFFD;

/// By the length of a sequence: a smaller code point has a shorter spelling, and must use it.
constexpr std::array<char32_t, 5> smallest_code_point{0, 0, 0x80, 0x800, 0x10000};

bool is_character(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

char32_t take_code_point(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // Leading ones give the length: 0xE2 starts three bytes, and one alone marks a stray
    // continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacement;

    char32_t code = lead & (0x7F >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The offending byte stays for the next call: E2 41 gives U+FFFD and then A.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // C0 80 spells 0 in two bytes, below 0x80, and is refused.
    return code >= smallest_code_point[length] && is_character(code) ? code : replacement;
}

}  // namespace

std::u32string decode_utf8(std::string_view text) {
    std::u32string code_points;
    while (!text.empty()) code_points += take_code_point(text);
    return code_points;
}

}  // namespace quorvel
