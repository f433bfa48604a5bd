#pragma once

#include <iosfwd>

#include "runtime/data/data_files.hpp"

namespace quorvel {

/// Prints the name of each puzzle level, and then how many sides carry each code in all of them.
void count_colors(const DataFiles& files, std::ostream& out);

}  // namespace quorvel
