/*
 * Runs interpret on two kinds of word source and checks the fields it returns. Table cases go
 * through fieldsOf, which puts a real line into a Block and reads it with WordsInBlock. The
 * failing sum instead comes from a scripted source with the same member functions, so no huge text
 * is needed.
 */
#include "reader/line_grammar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>

#include "reader/block.h"
#include "reader/words.h"

namespace {

// identifier, favourite, sum, flagged
using Fields = std::tuple<std::string, std::string, std::int64_t, bool>;

Fields fieldsOf(const std::string& line)
{
    std::stringbuf in(line + '\n');
    // The room is the line and its line feed, so the single refill below brings all of it: "A"
    // needs 2 bytes.
    Block block(in, line.size() + 1);
    block.refill();
    WordsInBlock is(block);
    const LineFields f = interpret(is);
    // The names are copied into strings because the block they were read from ends with this
    // function.
    return {std::string(f.identifier), std::string(f.favourite), f.sum, f.flagged};
}

struct GrammarCase {
    const char* name;
    const char* line;
    Fields fields;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name when a test fails.
void PrintTo(const GrammarCase& c, std::ostream* os) { *os << c.name; }

class GrammarTest : public testing::TestWithParam<GrammarCase> {};

TEST_P(GrammarTest, GivesTheseFields) { EXPECT_EQ(fieldsOf(GetParam().line), GetParam().fields); }

// The line's own fields: a line with no word has no identifier (the record
// above keeps the one before).
INSTANTIATE_TEST_SUITE_P(
    Lines, GrammarTest,
    testing::Values(GrammarCase{"PairsThenFavourite", "A1 d1 RTL 120 M1 45 NG", {"A1", "NG", 165, false}},
                    GrammarCase{"NoWord", " \t ", {"", "", 0, true}},
                    GrammarCase{"IdentifierOnly", "A", {"A", "", 0, true}},
                    GrammarCase{"DateIsNoChannel", "A 700", {"A", "", 0, true}},
                    GrammarCase{"FavouriteAfterDate", "A d F", {"A", "F", 0, true}},
                    GrammarCase{"LastPairsChannel", "A d K 100 L 70", {"A", "L", 170, true}},
                    GrammarCase{"StopsAtNotANumber", "A d K 100 L x M 100 F", {"A", "L", 100, true}},
                    GrammarCase{"SumBeyond32Bits",
                                "A d K -2147483648 K -2147483648 K -2147483648 K -2147483648 K -2147483648 F",
                                {"A", "F", -10737418240, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// An endless line of pairs "K 1" whose sum leaves its range at the third
// add: what interpret makes of a line too long for 64 bits.
class EndlessPairs {
public:
    bool identifier() { return true; }
    std::string_view identifierRead() const { return "A"; }
    bool skipWord() { return true; }
    bool channel() { return true; }
    std::string_view lastChannel() const { return "K"; }
    bool number(std::int32_t& n)
    {
        n = 1;
        return true;
    }
    bool add(std::int64_t& sum, std::int32_t n)
    {
        // Adds one and two succeed and leave the sum at 2; the third returns before touching it,
        // so the test expects 2, not 3.
        if (++_adds == 3) return false;
        sum += n;
        return true;
    }
    void skipRest() { restSkipped = true; }

    bool restSkipped = false;

private:
    int _adds = 0;
};

// The pairs never run out, so interpret returns only because it stops at the refused add.
TEST(Grammar, ASumBeyondItsRangeEndsTheLine)
{
    EndlessPairs is;
    const LineFields f = interpret(is);
    EXPECT_TRUE(f.sumOutOfRange);
    EXPECT_EQ(f.sum, 2);
    EXPECT_TRUE(is.restSkipped);
}

}  // namespace
