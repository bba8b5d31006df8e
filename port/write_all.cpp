/*
 * Repeats single write calls until the whole range is out; an n of 0 makes none.
 */
#include "port/transfer.h"

namespace port {

bool writeAll(WriteCall& call, const char* s, std::size_t n)
{
    while (n > 0) {
        const Transfer t = call.write(s, n);
        if (t.outcome == Transfer::Interrupted) continue;
        if (t.outcome == Transfer::WouldBlock && call.waitUntilWritable()) continue;
        // A count of 0 would loop forever, and one above n would wrap the unsigned n.
        if (t.outcome != Transfer::Moved || t.bytes == 0 || t.bytes > n) return false;
        s += t.bytes;
        n -= t.bytes;
    }
    return true;
}

}  // namespace port
