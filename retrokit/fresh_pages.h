#pragma once
// Memory just allocated and about to be filled row by row (a saved game's tables as a load
// reads them) costs a trap into the system for every page of it as the rows reach it; on a
// virtual machine each such trap costs several times the page itself. Taking all its pages
// in one call first leaves the memory as it was (fresh pages read as zero) and the later
// writes free of traps.
#include <cstddef>

namespace retrokit {

// Takes every whole page of [p, p + bytes) now; false where the system cannot, which only
// costs the traps back.
bool take_pages_now(void* p, std::size_t bytes);

}  // namespace retrokit
