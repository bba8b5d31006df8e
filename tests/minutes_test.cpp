#include "reader/minutes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

// The minutes value of text, an optional sign and digits, as the readers
// take it; nothing if it is not a 32-bit number.
std::optional<std::int32_t> minutesOf(const std::string& text)
{
    const char* p = text.c_str();
    const char sign = *p;
    if (sign == '-' || sign == '+') ++p;
    std::uint64_t magnitude = 0;
    const char* end = passDigits(p, magnitude);
    std::int32_t n = 12345;
    if (!toMinutes(sign, magnitude, static_cast<std::size_t>(end - p), n)) {
        EXPECT_EQ(n, 12345) << "a value that is not a number leaves n as it was";
        return std::nullopt;
    }
    return n;
}

struct MinutesCase {
    const char* text;
    std::optional<std::int32_t> value;
};

void PrintTo(const MinutesCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class MinutesTest : public testing::TestWithParam<MinutesCase> {};

TEST_P(MinutesTest, Reads) { EXPECT_EQ(minutesOf(GetParam().text), GetParam().value); }

INSTANTIATE_TEST_SUITE_P(
    Edges, MinutesTest,
    testing::Values(MinutesCase{"0", 0}, MinutesCase{"007", 7}, MinutesCase{"+60", 60}, MinutesCase{"-5", -5},
                    MinutesCase{"2147483647", 2147483647}, MinutesCase{"-2147483648", INT32_MIN},
                    MinutesCase{"2147483648", std::nullopt}, MinutesCase{"-2147483649", std::nullopt},
                    MinutesCase{"+2147483648", std::nullopt}, MinutesCase{"12000000000", std::nullopt},
                    MinutesCase{"-21474836480", std::nullopt},
                    MinutesCase{"99999999999999999999999999", std::nullopt}, MinutesCase{"", std::nullopt},
                    MinutesCase{"-", std::nullopt}, MinutesCase{"+", std::nullopt},
                    MinutesCase{"x1", std::nullopt}, MinutesCase{"45x", 45}),
    [](const auto& info) {
        // The text itself, signs spelt out: "Minus5", "Plus60", "Nothing".
        std::string name;
        for (const char c : std::string(info.param.text))
            name += c == '-' ? "Minus" : c == '+' ? "Plus" : std::string(1, c);
        return name.empty() ? std::string("Nothing") : name;
    });

// The fast path looks at four bytes as one word. Its texts: every first
// byte, and after it bytes at the edges of the digits and of the byte
// values, then line feeds; each given to check, which stops at a failure.
template <class Check>
void forFourBytes(Check check)
{
    const std::string edges = std::string("/09:5") + ' ' + '\n' + '\0' + "A\x7F\x80\xFF-+";
    std::string text(5, '\n');
    for (int first = 0; first < 256; ++first) {
        text[0] = static_cast<char>(first);
        for (const char b1 : edges) {
            for (const char b2 : edges) {
                for (const char b3 : edges) {
                    text[1] = b1;
                    text[2] = b2;
                    text[3] = b3;
                    check(text);
                    if (testing::Test::HasFatalFailure()) return;
                }
            }
        }
    }
}

// Whatever the four bytes, the count is that of the digits that begin
// them, but at most 3, and where it is 1 to 3 the value is theirs as the
// plain loop takes them.
TEST(ShortDigitsAt, CountsAndValuesTheDigitsAsPassDigits)
{
    forFourBytes([](const std::string& text) {
        std::uint64_t magnitude = 0;
        const auto digits = static_cast<unsigned>(passDigits(text.c_str(), magnitude) - text.c_str());
        std::uint32_t value = 12345;
        const unsigned count = shortDigitsAt(text.c_str(), value);
        ASSERT_EQ(count, digits < 3 ? digits : 3U) << testing::PrintToString(text);
        if (count == 0) return;
        std::uint64_t expected = 0;
        passDigits(text.substr(0, count).c_str(), expected);
        ASSERT_EQ(value, expected) << testing::PrintToString(text);
    });
}

// Whatever bytes follow the digits (next to them in ASCII or far, and
// digits or line feeds after that), the digits are counted up to the first
// byte that is no digit, and valued as the plain loop values them.
TEST(ShortDigitsAt, StopsAtTheFirstByteThatIsNoDigit)
{
    for (const std::string digits : {"", "0", "7", "42", "007", "999"}) {
        for (const char after : {' ', '\n', '\0', 'x', '/', ':', '-', '\xFF'}) {
            for (const std::string rest : {"\n\n\n", "999"}) {
                const std::string text = digits + after + rest + "\n";
                std::uint32_t value = 12345;
                EXPECT_EQ(shortDigitsAt(text.c_str(), value), digits.size()) << testing::PrintToString(text);
                std::uint64_t magnitude = 0;
                passDigits(digits.c_str(), magnitude);
                if (!digits.empty()) {
                    EXPECT_EQ(value, magnitude) << testing::PrintToString(text);
                }
            }
        }
    }
}

TEST(AddMinutes, ChecksTheRangeOfTheSumAtItsEdges)
{
    const struct {
        std::int64_t sum;
        std::int32_t minutes;
        bool added;
    } cases[] = {
        {INT64_MAX - INT32_MAX, INT32_MAX, true},
        {INT64_MAX - INT32_MAX + 1, INT32_MAX, false},
        {INT64_MAX, 0, true},
        {INT64_MAX, 1, false},
        {INT64_MIN - INT32_MIN, INT32_MIN, true},
        {INT64_MIN - INT32_MIN - 1, INT32_MIN, false},
        {INT64_MIN, -1, false},
        {INT64_MIN, 1, true},
        {0, INT32_MIN, true},
    };
    for (const auto& c : cases) {
        std::int64_t sum = c.sum;
        EXPECT_EQ(addMinutes(sum, c.minutes), c.added) << c.sum << " + " << c.minutes;
        EXPECT_EQ(sum, c.added ? c.sum + c.minutes : c.sum) << c.sum << " + " << c.minutes;
    }
}

}  // namespace
