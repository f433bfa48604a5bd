/*
 * Checks that values and table text convert into each other without loss, that the writer gives
 * one fixed layout while the reader takes looser ones, and that each refusal names its cause.
 */
#include "runtime/data/table_text.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/data_error.hpp"

namespace quorvel {
namespace {

TEST(TableText, HasOneSpellingForEveryKindOfValue) {
    const std::string text = R"(return {
    bag = {
    },
    list = {
        -4,
        true,
        {
            on = false,
        },
    },
    map = {
        [2] = 0.5,
        [10] = 1e+20,
        ["07"] = 1,
        ["a b"] = 2,
        name = 3,
    },
    text = "\"\\\n\0001\195\169",
})";
    // Whole-number keys come first and by value, 2 before 10, while "07" stays a string because
    // the number 7 would lose its zero. The zero byte is written with three digits, since \0
    // followed by the text 1 would read as \01. The letter é becomes its two UTF-8 bytes, 195 and
    // 169.
    const Json value = parse_json(R"({"bag": [], "list": [-4, true, {"on": false}], "text": "\"\\\n\u00001é",
                                      "map": {"2": 0.5, "10": 1e20, "07": 1, "a b": 2, "name": 3}})");
    EXPECT_EQ(read_table_text(text), value);
    EXPECT_EQ(write_table_text(value), text);
    // Numbers are cut to 14 significant digits, and 25.0 loses its point.
    EXPECT_EQ(write_table_text(Json{180.0 / 7, 25.0}), "return {\n    25.714285714286,\n    25,\n}");
    EXPECT_EQ(read_table_text("return{a=1,b={2}}\r\n"), parse_json(R"({"a": 1, "b": [2]})"));
}

TEST(TableText, NamesTheLineAndTheCauseOfAFault) {
    const std::pair<std::string, const char*> cases[]{
        {"", "line 1: expected \"return\""},
        {"return {\n a = 1\n b = 2 }", "line 3: expected \",\""},
        {"return { a = 1,", "without keys"},
        {"return { 1,", "expected a value"},
        {"return { a = run(), }", "expected a value"},
        {"return { 1e999 }", "expected a value"},
        {"return { 1, a = 2 }", "with and without keys"},
        {"return { a = 1, a = 2 }", "twice"},
        {"return { [1.5] = 1 }", "whole number"},
        {"return { \"open", "not closed"},
        {"return { \"\\300\" }", "escape"},
        {"return {} {}", "after the closing brace"},
        {"return " + std::string(100'000, '{'), "too deeply"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT(data_error_of([&] { read_table_text(bad.first); }), testing::HasSubstr(bad.second));
    }
    // A null has no spelling in a list, so writing one is an error.
    EXPECT_THROW(write_table_text(parse_json("[null]")), DataError);
}

}  // namespace
}  // namespace quorvel
