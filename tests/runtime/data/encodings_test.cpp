/*
 * Checks the codecs for base64, UTF-8 and PNG on small inputs held in memory. Base64 and PNG go
 * through both directions and must throw DataError on damaged input, while the UTF-8 decoder never
 * refuses but puts a replacement character and carries on. The tests share no state and can run in
 * any order.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "runtime/data/base64.hpp"
#include "runtime/data/files.hpp"
#include "runtime/data/image.hpp"
#include "runtime/data/utf8.hpp"

namespace quorvel {
namespace {

TEST(Base64, EncodesAndDecodesEveryLengthOfTail) {
    // The last case gives its length because it contains a zero byte, which would otherwise end
    // the string.
    const std::pair<std::string, std::string> cases[]{
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\xfb\xff\0\x80", 4}, "+/8AgA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64_encode(bytes), text);
        EXPECT_EQ(base64_decode(text), bytes);
    }
    for (const char* bad : {"Zg", "Z===", "Zg==Zg==", "Zm 8", "Zm\xc3\xa9"})
        EXPECT_THROW(base64_decode(bad), DataError) << bad;
}

TEST(Utf8, ReplacesWhatIsMalformedAndGoesOn) {
    // One replacement stands for a whole malformed sequence, not for each of its bytes, and the z
    // next to it must survive.
    const std::pair<std::string, std::u32string> cases[]{
        {"aé日\U0001F600", U"aé日\U0001F600"},
        {"\x80z", U"\uFFFDz"},            // no lead byte
        {"\xe6\x97z", U"\uFFFDz"},        // cut short
        {"z\xe6", U"z\uFFFD"},            // cut short by the end
        {"\xc0\xaf", U"\uFFFD"},          // too long a spelling
        {"\xed\xa0\x80", U"\uFFFD"},      // a surrogate
        {"\xf4\x90\x80\x80", U"\uFFFD"},  // beyond the last code point
    };
    for (const auto& [text, code_points] : cases) EXPECT_EQ(decode_utf8(text), code_points);
}

TEST(Png, KeepsEveryPixel) {
    for (const Image::Format format : {Image::Grey, Image::Rgba}) {
        Image image(7, 5, format);
        // Distinct values reveal swapped pixels, and a grey row of 7 bytes reveals padding to a
        // multiple of four.
        std::iota(image.bytes.begin(), image.bytes.end(), 100);
        const Image decoded = decode_png(encode_png(image), format);
        EXPECT_EQ(decoded.width, 7);
        EXPECT_EQ(decoded.bytes, image.bytes);
    }
}

TEST(Png, TheFilesTopRowIsTheImagesLast) {
    const std::string white_over_black = base64_decode(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAACCAAAAAC86un7AAAADElEQVR4nGP4z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC");
    // Black comes first, so the bytes start at the bottom row. A round trip would miss a flip made
    // in both directions.
    EXPECT_THAT(decode_png(white_over_black, Image::Grey).bytes, testing::ElementsAre(0, 255));
}

TEST(Png, RefusesWhatIsDamagedOrHuge) {
    const std::string png = encode_png(Image(64, 64));
    EXPECT_THROW(decode_png(""), DataError);
    EXPECT_THROW(decode_png(png.substr(0, png.size() / 2)), DataError);
    // One row is enough to be refused, so the limit is on the side and not on the area.
    EXPECT_THROW(decode_png(encode_png(Image(4097, 1))), DataError);
}

}  // namespace
}  // namespace quorvel
