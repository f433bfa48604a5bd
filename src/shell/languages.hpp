#pragma once

#include <map>
#include <optional>
#include <string>

#include "runtime/data/data_files.hpp"
#include "runtime/graphics/font.hpp"

namespace quorvel {

/// The texts of one language, with English underneath key by key.
class Strings {
public:
    Strings(const DataFiles& files, const std::string& language);

    /// Throws DataError when not even English has the key.
    const std::string& operator[](const std::string& key) const;

private:
    std::map<std::string, std::string> texts_;
};

/// A language's faces, named by style and pixel size.
struct Font {
    Face bold96, regular64, regular32, digits96, italic32, bold32, title32;
};

/// The atlas named after the language, which may be missing or lack faces.
std::string own_font_atlas(const std::string& language);

/// The language's own atlas when it holds every face of a `Font`, else the English one: an atlas that lacks a
/// face is none of the game's. Reads the own atlas's table.
std::string choose_font_atlas(const DataFiles& files, const std::string& language);

Font load_font(const DataFiles& files, const std::string& language);

/// The record's language when it names one, else the system's. The result is safe in a file name.
std::string choose_language(const std::optional<std::string>& stored, const std::string& system_locale);

}  // namespace quorvel
