#include "io/write_out.h"

#include <ios>

namespace io {

void throwWriteFailure() { throw std::ios_base::failure("the output cannot be written"); }

void writeOut(std::streambuf& out)
{
    if (out.pubsync() != 0) throwWriteFailure();
}

}  // namespace io
