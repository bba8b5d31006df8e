#include "echo/test_line.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "bytes/short_text.h"
#include "bytes/text_cursor.h"
#include "port/line_end.h"
#include "string_output.h"

namespace {

// A record with a piece of each kind that a layout may put, the short text
// near the end, where no wide number's room comes after it.
struct Sample {
    ShortText name;
    std::int64_t count = 0;
    bool flag = false;

    template <class Sink>
    friend Sink& layTestLine(Sink& to, const Sample& x)
    {
        return to << "sample= " << x.count << ' ' << (x.flag ? '1' : '0') << ' ' << x.name << '\n';
    }
};

// The line that Sample's layout stands for, written by hand.
std::string lineOf(const Sample& x)
{
    return "sample= " + std::to_string(x.count) + " " + (x.flag ? "1" : "0") + " " + std::string(x.name) +
           "\n";
}

// Names of every length either side of a short text's own room, with the
// widest counts and a short one.
std::vector<Sample> samples()
{
    std::vector<Sample> all;
    for (std::size_t n = 0; n <= 3 * ShortText::kOwnCapacity; ++n) {
        for (const std::int64_t count : {std::int64_t{7}, std::numeric_limits<std::int64_t>::min(),
                                         std::numeric_limits<std::int64_t>::max()}) {
            all.push_back({ShortText(std::string(n, static_cast<char>('a' + n % 26))), count, n % 2 == 0});
        }
    }
    return all;
}

// The room counted is room enough: the line laid out in exactly that much,
// with a guard after it, puts its bytes and touches no byte of the guard.
TEST(TestLine, FitsInTheRoomItsLayoutCounts)
{
    constexpr std::size_t kGuard = 2 * ShortText::kOwnCapacity;
    for (const Sample& x : samples()) {
        const std::size_t room = echo::roomOf(x);
        std::string bytes(room + kGuard, '#');
        TextCursor at(bytes.data(), bytes.data() + room);
        layTestLine(at, x);
        const auto size = static_cast<std::size_t>(at.position() - bytes.data());
        EXPECT_EQ(bytes.substr(0, size), lineOf(x));
        EXPECT_EQ(bytes.substr(room), std::string(kGuard, '#')) << lineOf(x);
    }
}

// The echo is the head, the line and an empty line, the platform's line end,
// both where the output's put area takes it and where it is too small for
// the line.
TEST(TestLine, EchoesTheHeadTheLineAndAnEmptyLine)
{
    for (const std::size_t area : {std::size_t{512}, std::size_t{8}}) {
        StringOutput out(area);
        std::string expected;
        for (const Sample& x : samples()) {
            echo::echoTo(out, x);
            echo::echoTo(out, x, "head: ");
            expected +=
                lineOf(x) + std::string(port::kLineEnd) + "head: " + lineOf(x) + std::string(port::kLineEnd);
        }
        EXPECT_EQ(out.str(), expected) << "a put area of " << area << " bytes";
    }
}

TEST(TestLine, WritesTheLineOnAStream)
{
    for (const Sample& x : samples()) {
        std::ostringstream out;
        echo::writeTestLine(out, x) << '|';
        EXPECT_EQ(out.str(), lineOf(x) + "|");
    }
}

}  // namespace
