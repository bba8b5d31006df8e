/*
 * Keeps the throw and its message in one place, out of line.
 */
#include "io/write_out.h"

#include <ios>

namespace io {

void throwWriteFailure() { throw std::ios_base::failure("the output cannot be written"); }

}  // namespace io
