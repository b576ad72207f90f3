/*
 * Builds the message for an index outside a table and throws it.
 */
#include "retrokit/table.h"

namespace retrokit {

void throw_index_error(std::int64_t index, std::size_t size) {
  throw IndexError("index " + std::to_string(index) + " out of range (table of " +
                   std::to_string(size) + ")");
}

}  // namespace retrokit
