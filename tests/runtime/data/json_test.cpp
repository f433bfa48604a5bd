/*
 * Checks the limits of the JSON reader: nesting, the range of numbers, and what can be saved from
 * broken text.
 */
#include "runtime/data/json.hpp"

#include <gtest/gtest.h>

#include "runtime/data/fields.hpp"

namespace quorvel {
namespace {

TEST(Json, RefusesDeepNestingButNotBracketsInStrings) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    EXPECT_THROW(parse_json(deep), DataError);
    // The string opens with an escaped quote, so a scan that took it for the closing one would
    // count the brackets behind it as nesting.
    EXPECT_EQ(parse_json("\"\\\"" + deep + "\""), "\"" + deep);
    EXPECT_THROW(parse_json("1e999"), DataError);
}

TEST(Json, SalvagesTheFieldsThatAreWhole) {
    // A field counts only when its end is certain: 12 in the first case might be the start of 123.
    const std::pair<const char*, const char*> cases[]{
        {R"({"a": [1, 2], "b": "x,}", "c": 12)", R"({"a": [1, 2], "b": "x,}"})"},
        {R"({"a": 1, "b": {"c": ?, "d": 2}, "e": 3})", R"({"a": 1, "e": 3})"},
        {R"({"a": 1} and more)", R"({"a": 1})"},
        {"[1, 2", "{}"},
        {"", "{}"},
    };
    for (const auto& [text, fields] : cases) EXPECT_EQ(salvage_json_fields(text), parse_json(fields)) << text;
}

TEST(Fields, WholeNumbersAreNeitherRoundedNorWrapped) {
    EXPECT_EQ(read_int(parse_json("-3.0")), -3);
    // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits.
    for (const char* text : {"1.5", "4294967297", "18446744073709551615", "1e300", "\"1\"", "true"}) {
        EXPECT_THROW(read_int(parse_json(text)), DataError) << text;
    }
}

}  // namespace
}  // namespace quorvel
