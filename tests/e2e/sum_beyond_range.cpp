// Writes to standard output the name /dev/stdin and then one survey line
// whose minutes add up beyond 64 bits: an identifier, a date and more pairs
// of the largest minutes value than a 64-bit sum can take. Some 56 GB, so
// it is streamed, never held; it ends early when its reader stops reading.

#include <cstdint>
#include <cstdio>
#include <string>

int main()
{
    // 2^32 + 2 pairs of 2^31 - 1 minutes still fit in a 64-bit sum; the
    // pair after them does not. Two more follow it, then the favourite.
    const std::uint64_t pairs = (std::uint64_t{1} << 32) + 5;
    const std::string pair = " K 2147483647";
    std::string block;
    while (block.size() + pair.size() <= (1U << 16)) block += pair;
    const std::uint64_t perBlock = block.size() / pair.size();

    if (std::fputs("/dev/stdin\nA d", stdout) == EOF) return 1;
    for (std::uint64_t left = pairs; left > 0;) {
        const std::uint64_t n = left < perBlock ? left : perBlock;
        if (std::fwrite(block.data(), pair.size(), n, stdout) != n) return 1;
        left -= n;
    }
    return std::fputs(" F\n", stdout) == EOF || std::fflush(stdout) != 0 ? 1 : 0;
}
