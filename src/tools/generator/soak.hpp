#pragma once

#include <iosfwd>

#include "generator/pack.hpp"

namespace quorvel {

/// Makes every puzzle of packs 1 to 200 aloud. Throws at the first generated solution that fails.
void test_puzzlegen_long(const PackSource& packs, std::ostream& out);

}  // namespace quorvel
