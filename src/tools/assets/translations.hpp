#pragma once

#include <map>
#include <string>

#include "runtime/data/data_files.hpp"

namespace quorvel {

/// One language's own texts by key, without English underneath.
using Translation = std::map<std::string, std::string>;

/// Throws DataError when the language has no string table, or one that holds anything but texts. So do the
/// reports below, for every table that they read. Each line of a report ends in a line break.
Translation read_translation(const DataFiles& files, const std::string& language);

/// The code points that the language's fonts must hold, as ascending ranges: "0x20-0x21,0x23-0x23". They are
/// those of its texts, of the English ones where it has none, and of digits, punctuation and the alphabet.
std::string lang_glyphs(const DataFiles& files, const std::string& language);

/// A line for each English text that some of the languages lack: "key (de,fr,)   The text". The languages
/// are the runs of letters and hyphens in `supported_languages`.
std::string missing_translations(const DataFiles& files, const std::string& supported_languages);

/// Every English text, for counting the words that a translator will have to translate.
std::string word_count(const DataFiles& files);

}  // namespace quorvel
