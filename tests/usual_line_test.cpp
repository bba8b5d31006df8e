/*
 * Checks a fast reader of one line against the general grammar, whose results serve as the
 * reference. A helper reads the same bytes by both and compares the results field by field or,
 * where the fast reader refuses the line, checks that it wrote nothing. A table of lines at the
 * edges of what is taken fixes which are taken and which refused. Lines built from pseudo-random
 * numbers then look for disagreements that the table does not name.
 */
#include "reader/usual_line.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "reader/block.h"
#include "reader/line_grammar.h"
#include "reader/words.h"

namespace {

// The line, and the lines after it, in a block of their exact size, the
// last line feed the block's last byte, read by the fast path and by the
// grammar: where the fast path takes the line, it gives what the grammar
// gives, and where it does not, it changes nothing. Returns whether it
// took the line.
bool agreesWithTheGrammar(const std::string& line, const std::string& after = "")
{
    std::stringbuf in(line + '\n' + after);
    Block block(in, line.size() + 1 + after.size());
    block.refill();
    // The values set beforehand show whether a field was written: the out-of-range flag starts
    // true, so a taken line has to clear it, and a text or sum left out would still hold its odd
    // start value.
    LineFields fast;
    fast.identifier = "unset";
    fast.favourite = "unset";
    fast.sum = 12345;
    fast.allAtLeast60 = false;
    fast.sumOutOfRange = true;
    const char* lineFeed = nullptr;
    const bool taken = readUsualLine(block.position(), fast, lineFeed);
    // The grammar reads from the block's position again, so both readers see the same line.
    WordsInBlock is(block);
    const LineFields plain = interpret(is);
    if (taken) {
        // Both must stop at the line feed itself, past a carriage return: for "A d K 100 F\r" that
        // is offset 12, not 11.
        EXPECT_EQ(lineFeed, is.position()) << testing::PrintToString(line);
        EXPECT_EQ(fast.identifier, plain.identifier) << testing::PrintToString(line);
        EXPECT_EQ(fast.favourite, plain.favourite) << testing::PrintToString(line);
        EXPECT_EQ(fast.sum, plain.sum) << testing::PrintToString(line);
        EXPECT_EQ(fast.allAtLeast60, plain.allAtLeast60) << testing::PrintToString(line);
        EXPECT_FALSE(fast.sumOutOfRange) << testing::PrintToString(line);
    } else {
        // A line may be refused only after some of its words were read, so every field and the
        // pointer are checked for partial results.
        const bool unset = fast.identifier == "unset" && fast.favourite == "unset" && fast.sum == 12345 &&
                           !fast.allAtLeast60 && fast.sumOutOfRange && lineFeed == nullptr;
        EXPECT_TRUE(unset) << "nothing set: " << testing::PrintToString(line);
    }
    return taken;
}

// Only the decision to take the line is listed; the expected fields come from the grammar.
struct UsualCase {
    const char* name;
    std::string line;
    bool usual;
};

void PrintTo(const UsualCase& c, std::ostream* os) { *os << c.name; }

class UsualLineTest : public testing::TestWithParam<UsualCase> {};

TEST_P(UsualLineTest, TakesTheUsualLineAsTheGrammarReadsIt)
{
    EXPECT_EQ(agreesWithTheGrammar(GetParam().line), GetParam().usual);
}

// The edges are counted in bytes. "Discovery12 999" is 11 + 1 + 3 = 15 bytes and is taken; one
// more digit in the channel makes 16 and the line is refused. For the date its end counts, not its
// length: after an identifier of 15 bytes it starts at byte 16, and the blank behind it may stand
// at byte 31 but not at 32. Texts with a NUL give their length, as the constructor would otherwise
// stop there, and one literal is split because \02 would be a single octal escape.
INSTANTIATE_TEST_SUITE_P(
    Lines, UsualLineTest,
    testing::Values(
        UsualCase{"PairsThenFavourite", "A1 d1 RTL 120 M1 45 NG", true}, UsualCase{"NoPairs", "A d F", true},
        UsualCase{"NoFavourite", "A d K 100 L 70", true},
        UsualCase{"OneTwoAndThreeDigits", "A d K 1 L 22 M 333 F", true},
        UsualCase{"LeadingZeros", "A d K 007 L 0 F", true},
        UsualCase{"SixtyAndFiftyNine", "A d K 60 L 59 F", true},
        UsualCase{"ANumberAsChannel", "A d 100 200 F", true},
        UsualCase{"EightBitBytes", "\xC3\x81 d \xC3\x93 100 \xC3\x89", true},
        UsualCase{"PairOfFifteenBytes", "A d Discovery12 999 F", true},
        UsualCase{"PairOfSixteenBytes", "A d Discovery123 999 F", false},
        UsualCase{"IdentifierOfFifteenBytes", "ABCDEFGHIJKLMNO d F", true},
        UsualCase{"IdentifierOfSixteenBytes", "ABCDEFGHIJKLMNOP d F", false},
        UsualCase{"DateOfSixteenBytes", "A 2026-10-10-10-10 F", true},
        UsualCase{"DateEndingAtByte31", "ABCDEFGHIJKLMNO 2026-10-10-10-1 F", true},
        UsualCase{"DateEndingAtByte32", "ABCDEFGHIJKLMNO 2026-10-10-10-10 F", false},
        UsualCase{"NoDateAfterABlankAtByte15", "ABCDEFGHIJKLMNO  d F", false},
        UsualCase{"FavouriteOfSixteenBytes", "A d Discovery1234567", false},
        UsualCase{"EmptyLine", "", false}, UsualCase{"OnlyIdentifier", "A", false},
        UsualCase{"OnlyIdentifierAndDate", "A d", false}, UsualCase{"LeadingBlank", " A d F", false},
        UsualCase{"TwoBlanks", "A  d F", false}, UsualCase{"TwoBlanksBeforeMinutes", "A d K  100 F", false},
        UsualCase{"TwoBlanksAfterMinutes", "A d K 100  F", false},
        UsualCase{"TrailingBlank", "A d F ", false},
        UsualCase{"TrailingBlankAfterMinutes", "A d K 100 ", false}, UsualCase{"Tab", "A d\tK 100 F", false},
        UsualCase{"CarriageReturnLineFeed", "A d K 100 F\r", true},
        UsualCase{"CarriageReturnLineFeedAfterMinutes", "A d K 100\r", true},
        UsualCase{"TwoCarriageReturns", "A d K 100 F\r\r", false},
        UsualCase{"CarriageReturnWithin", "A d K\r100 F", false},
        UsualCase{"FourDigits", "A d K 1000 F", false}, UsualCase{"Plus", "A d K +5 F", false},
        UsualCase{"Minus", "A d K -5 F", false}, UsualCase{"DigitsThenLetters", "A d K 45x F", false},
        UsualCase{"NotANumber", "A d K abc L 100 F", false},
        UsualCase{"ControlInChannel", std::string("A d K\x01L 100 F"), false},
        UsualCase{"NulInMinutes",
                  std::string("A d K 1\0"
                              "2 F",
                              11),
                  false},
        UsualCase{"NulAfterMinutes", std::string("A d K 12\0 F", 11), false}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines put together from words and separators, usual or not: wherever the
// fast path takes one, it gives what the grammar gives, with a CR before
// its line feed or none, alone or before another line; it takes many.
TEST(UsualLine, AgreesWithTheGrammarOnLinesOfEveryShape)
{
    const std::vector<std::string> words = {"A",   "NG",   "Discovery12", "0",  "7",   "42",       "999",
                                            "007", "1000", "+5",          "-5", "45x", "\xC3\x81", "60"};
    // The single blank is four of the eight entries, so a line with n separators has about one
    // chance in 2^n of single blanks only: it is mostly short lines that are taken.
    const std::vector<std::string> separators = {" ", " ", " ", " ", "  ", "\t", "\r", std::string(1, '\0')};
    std::uint64_t state = 20261226;
    const auto next = [&](std::size_t n) {
        state = state * 6364136223846793005U + 1442695040888963407U;
        // The state wraps modulo 2^64. The low bits of such a sequence repeat after short periods,
        // so the index comes from the upper 31 bits; n must not be zero.
        return static_cast<std::size_t>(state >> 33) % n;
    };
    int taken = 0;
    for (int i = 0; i < 100000; ++i) {
        std::string line;
        for (std::size_t w = next(12); w > 0; --w)
            line += words[next(words.size())] + separators[next(separators.size())];
        line += words[next(words.size())];
        if (next(4) == 0) line += '\r';
        if (agreesWithTheGrammar(line, next(2) == 0 ? "" : "B d K 7 F\n")) ++taken;
        // The helper's checks do not end the test, so it stops here at the first line that
        // disagrees.
        if (HasFailure()) return;
    }
    // Without this bound the test would also pass if the fast path refused every line.
    EXPECT_GT(taken, 1000);
}

}  // namespace
