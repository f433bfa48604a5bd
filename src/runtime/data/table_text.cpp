/*
 * Reads and writes table text. The reader descends recursively, from table to key to value and
 * back to table, over one shared position; next, accept and expect skip blanks first, while peek
 * and take_while look at the very next character. The writer recurses the same way and shares the
 * reader's escape tables and name rules, so that what it spells can be read back.
 */
#include "runtime/data/table_text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "runtime/data/files.hpp"

namespace quorvel {
namespace {

constexpr int max_nesting = 32;
constexpr std::size_t indent_width = 4;

/// The characters that a string holds as a backslash and a letter, and their letters.
constexpr std::string_view escaped_characters = "\"\\\n\r\t";
constexpr std::string_view escape_letters = "\"\\nrt";

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool starts_name(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool continues_name(char c) { return starts_name(c) || is_digit(c); }
// Wider than any number, so that 12abc is taken whole and refused rather than split after 12.
bool continues_number(char c) { return continues_name(c) || c == '-' || c == '+' || c == '.'; }
bool is_blank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    Json read() {
        skip_blanks();
        if (take_while(continues_name) != "return") fail("expected \"return\"");
        Json table = read_table(1);
        skip_blanks();
        if (at_ < text_.size()) fail("text after the closing brace");
        return table;
    }

private:
    Json read_table(int nesting) {
        if (nesting > max_nesting) fail("tables nested too deeply");
        expect('{');
        // An empty table stays an array; only a key on the first entry turns it into an object.
        Json table = Json::array();
        while (!accept('}')) {
            const std::optional<std::string> key = read_key();
            if (key && table.empty()) table = Json::object();
            // The first entry has fixed the kind by now: {1, a = 2} fails at a, and {a = 1, 2}
            // fails at 2.
            if (key.has_value() != table.is_object()) fail("a table has entries both with and without keys");
            if (key && table.contains(*key)) fail("a key stands twice");
            if (key) table[*key] = read_value(nesting);
            else table.push_back(read_value(nesting));
            // The comma after the last entry may be there or not: both {1} and {1,} pass.
            if (next() != '}') expect(',');
        }
        return table;
    }

    std::optional<std::string> read_key() {
        if (accept('[')) {
            const Json key = next() == '"' ? Json(read_string()) : read_number();
            if (key.is_number_float()) fail("a key must be a whole number or a string");
            expect(']');
            expect('=');
            // Whole numbers become their decimal text, so [51] and ["51"] are the same key and
            // count as a duplicate.
            return key.is_string() ? key.get<std::string>() : key.dump();
        }
        if (!starts_name(next())) return std::nullopt;
        const std::size_t start = at_;
        const std::string_view name = take_while(continues_name);
        if (accept('=')) return std::string(name);
        // A name without an equals sign is a value, such as true, so the reader goes back and lets
        // read_value take it.
        at_ = start;
        return std::nullopt;
    }

    Json read_value(int nesting) {
        if (next() == '{') return read_table(nesting + 1);
        if (next() == '"') return read_string();
        if (!starts_name(next())) return read_number();
        const std::string_view word = take_while(continues_name);
        if (word != "true" && word != "false") fail("expected a value");
        return word == "true";
    }

    /// Numbers are spelled as in JSON, whose reader does not depend on the locale.
    Json read_number() {
        // With exceptions off, bad text gives a discarded value, which is no number. This refuses
        // an empty spelling, 01 and +5.
        Json number = Json::parse(take_while(continues_number), nullptr, false);
        if (!number.is_number()) fail("expected a value");
        return number;
    }

    std::string read_string() {
        expect('"');
        std::string value;
        // The closing quote is looked for before escapes are decoded, so an escaped quote becomes
        // part of the value.
        for (char c = take_in_string(); c != '"'; c = take_in_string())
            value += c == '\\' ? read_escape() : c;
        return value;
    }

    char read_escape() {
        const char letter = take_in_string();
        // The two tables pair up by index: the letter n is at 2, and so is the newline.
        if (const auto found = escape_letters.find(letter); found != std::string_view::npos) {
            return escaped_characters[found];
        }
        if (!is_digit(letter)) fail("unknown escape in a string");
        int byte = letter - '0';
        // Takes at most three decimal digits: \065 gives byte 65, and \1234 gives byte 123
        // followed by the character 4.
        for (int digits = 1; digits < 3 && is_digit(peek()); ++digits)
            byte = byte * 10 + (text_[at_++] - '0');
        if (byte > 255) fail("unknown escape in a string");
        return static_cast<char>(byte);
    }

    char take_in_string() {
        // A raw newline is an error and is not consumed, so the message names the line where the
        // string was left open.
        if (at_ == text_.size() || peek() == '\n') fail("a string is not closed");
        return text_[at_++];
    }

    std::string_view take_while(bool (*belongs)(char)) {
        const std::size_t start = at_;
        while (belongs(peek())) ++at_;
        return text_.substr(start, at_ - start);
    }

    // The zero at the end of the text belongs to no character class, which is what stops
    // take_while there.
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    void skip_blanks() { take_while(is_blank); }

    char next() {
        skip_blanks();
        return peek();
    }

    bool accept(char c) {
        if (next() != c) return false;
        ++at_;
        return true;
    }

    void expect(char c) {
        if (!accept(c)) fail(fmt::format("expected \"{}\"", c));
    }

    [[noreturn]] void fail(std::string_view cause) const {
        // Lines are counted only on failure. As next has already skipped blanks, a missing comma
        // is reported at the line of the entry that follows it.
        const auto line = 1 + std::count(text_.begin(), text_.begin() + at_, '\n');
        throw DataError(fmt::format("line {}: {}", line, cause));
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

std::string string_text(std::string_view value) {
    std::string text = "\"";
    for (const char c : value) {
        if (const auto found = escaped_characters.find(c); found != std::string_view::npos) {
            text += {'\\', escape_letters[found]};
        } else if (c < ' ' || c > '~') {
            // Always three digits, or a digit that follows would be read as part of the escape:
            // byte 1 before the character 2 becomes \0012.
            text += fmt::format("\\{:03}", static_cast<unsigned char>(c));
        } else {
            text += c;
        }
    }
    return text + '"';
}

std::string scalar_text(const Json& value) {
    if (value.is_string()) return string_text(value.get_ref<const std::string&>());
    // Integers leave here with all their digits; the format for reals below would round those
    // longer than 14.
    if (value.is_boolean() || value.is_number_integer()) return value.dump();
    if (value.is_number() && std::isfinite(value.get<double>()))
        return fmt::format("{:.14g}", value.get<double>());
    throw DataError("table text holds only finite numbers, booleans, strings and tables");
}

std::optional<int> integer_key(const std::string& key) {
    int number = 0;
    std::from_chars(key.data(), key.data() + key.size(), number);
    // Only the exact decimal spelling survives the round trip. 007 comes back as 7, an empty key
    // or one too large for int as 0, so they all remain strings.
    if (std::to_string(number) != key) return std::nullopt;
    return number;
}

std::string key_text(const std::string& key) {
    if (integer_key(key)) return "[" + key + "]";
    // For an empty key, key[0] is the terminating zero, which starts no name, so the key is
    // quoted.
    if (starts_name(key[0]) && std::all_of(key.begin(), key.end(), continues_name)) return key;
    return "[" + string_text(key) + "]";
}

std::vector<std::string> keys_in_order(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& entry : object.items()) keys.push_back(entry.key());
    // Names compare as equal to each other, and the stable sort leaves them in the object's byte
    // order: 10, 9, a, b becomes 9, 10, a, b.
    std::stable_sort(keys.begin(), keys.end(), [](const std::string& a, const std::string& b) {
        const std::optional<int> first = integer_key(a);
        const std::optional<int> second = integer_key(b);
        return first && (!second || *first < *second);
    });
    return keys;
}

void write_value(std::string& text, const Json& value, std::size_t nesting) {
    if (!value.is_structured()) {
        text += scalar_text(value);
        return;
    }
    const auto write_entry = [&](const std::string& label, const Json& entry) {
        text.append((nesting + 1) * indent_width, ' ').append(label);
        write_value(text, entry, nesting + 1);
        text += ",\n";
    };
    text += "{\n";
    if (value.is_array()) {
        for (const Json& entry : value) write_entry("", entry);
    } else {
        for (const std::string& key : keys_in_order(value)) write_entry(key_text(key) + " = ", value.at(key));
    }
    text.append(nesting * indent_width, ' ').append("}");
}

}  // namespace

Json read_table_text(std::string_view text) { return Reader(text).read(); }

std::string write_table_text(const Json& table) {
    std::string text = "return ";
    write_value(text, table, 0);
    return text;
}

}  // namespace quorvel
