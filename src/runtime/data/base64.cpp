/*
 * Converts between bytes and padded base64 text. Both directions push their input into the low end
 * of a bit buffer and take output from its upper end, with `num_bits` counting the bits not yet
 * used.
 */
#include "runtime/data/base64.hpp"

#include <array>
#include <cstdint>

#include "runtime/data/files.hpp"

namespace quorvel {
namespace {

constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr int not_a_digit = -1;
constexpr auto digit_values = [] {
    std::array<int, 256> values{};
    values.fill(not_a_digit);
    for (int value = 0; value < 64; ++value) values[digits[value]] = value;
    return values;
}();

}  // namespace

std::string base64_encode(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() / 3 * 4 + 4);
    std::uint32_t bits = 0;
    int num_bits = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (num_bits += 8; num_bits >= 6; num_bits -= 6) text += digits[bits >> (num_bits - 6) & 63];
    }
    // Left-over bits are filled up with zeros: "M" is 77, which gives 77 >> 2 = 19, "T", then 16,
    // "Q", and with padding "TQ==".
    if (num_bits > 0) text += digits[bits << (6 - num_bits) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string base64_decode(std::string_view text) {
    if (text.size() % 4 != 0) throw DataError("base64 text is cut short");
    // Removes at most two signs, so a third is rejected below as no digit.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

    std::string bytes;
    bytes.reserve(text.size() / 4 * 3 + 2);
    std::uint32_t bits = 0;
    int num_bits = 0;
    for (const unsigned char digit : text) {
        if (digit_values[digit] == not_a_digit) throw DataError("not base64 text");
        bits = bits << 6 | digit_values[digit];
        num_bits += 6;
        if (num_bits >= 8) {
            num_bits -= 8;
            // The cast drops older bits above the lowest eight. From "TQ", 1232 >> 4 gives 77
            // again, and the last four bits are ignored.
            bytes += static_cast<char>(bits >> num_bits);
        }
    }
    return bytes;
}

}  // namespace quorvel
