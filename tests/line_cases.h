/*
 * Pairs the raw bytes of a survey with the records a reader has to make of them, as one table that
 * several tests can share. A parameterized test takes a row, runs a reader over its bytes and
 * compares the result with the expected list as a whole, so the number and order of records count
 * as well as their fields. Rows do not depend on each other.
 */
#ifndef NEZOK_TESTS_LINE_CASES_H
#define NEZOK_TESTS_LINE_CASES_H

// Surveys and the weekly records they give: every rule of a line's grammar
// and of where lines and the data end. Both the line reader and nezoEnor
// must give these records (as Weeks: id, sumido, kedvenc, mind60).

#include <ostream>
#include <string>
#include <vector>

#include "reference_line.h"

struct LinesCase {
    // Becomes part of a generated test name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // A string with its own length, since a survey may hold NUL: that row passes the length 15, as
    // a bare literal would be cut at its first NUL.
    std::string bytes;
    // In the order of the lines; empty where the data end before a line gives a record.
    std::vector<Week> weeks;
};

inline void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }

// One value below 60 clears the flag for its whole line: 59 + 100 gives 159 and false. In 45x the
// digits count as 45 and x is left as the next channel, which becomes the favourite because no
// number follows it. Some literals are split after \xBF because a following A or B would be read
// as one more hex digit.
inline const LinesCase kLines[] = {
    {"PairsThenFavourite", "A1 d1 RTL 120 M1 45 NG\n", {{"A1", 165, "NG", false}}},
    {"SixtyKeepsFlag", "A d K 60 L 600 F\n", {{"A", 660, "F", true}}},
    {"FiftyNineClearsFlag", "A d K 59 L 100 F\n", {{"A", 159, "F", false}}},
    {"FlagStaysClearedForTheLine", "A d K 10 L 100 M 100 F\n", {{"A", 210, "F", false}}},
    {"NegativeAddsAndClears", "A d K -5 L 100 F\n", {{"A", 95, "F", false}}},
    {"PlusSign", "A d K +70 F\n", {{"A", 70, "F", true}}},
    {"OnlyIdentifier", "A\n", {{"A", 0, "", true}}},
    {"OnlyIdentifierAndDate", "A d\n", {{"A", 0, "", true}}},
    {"NoPairs", "A d F\n", {{"A", 0, "F", true}}},
    {"MissingFavouriteTakesLastChannel", "A d K 100 L 70\n", {{"A", 170, "L", true}}},
    {"DigitsThenLettersSplit", "A d K 70x 80 F\n", {{"A", 150, "F", true}}},
    {"LettersAfterDigitsAreNextChannel", "A d K 45x F\n", {{"A", 45, "x", false}}},
    {"NotANumberStopsPairs", "A d K abc L 100 F\n", {{"A", 0, "K", true}}},
    {"LoneSignIsNotANumber", "A d K - 5 F\n", {{"A", 0, "K", true}}},
    {"AboveInt32IsNotANumber", "A d K 100 L 2147483648 F\n", {{"A", 100, "L", true}}},
    {"BelowInt32IsNotANumber", "A d K -2147483649 F\n", {{"A", 0, "K", true}}},
    {"Int32Extremes", "A d K -2147483648 L 2147483647 F\n", {{"A", -1, "F", false}}},
    {"SumDoesNotWrap", "A d K 2147483647 L 2147483647 M 2147483647 F\n", {{"A", 6442450941, "F", true}}},
    {"AllWhiteSpaceSeparates", "\tA\vd\fK\r100 \t F  \n", {{"A", 100, "F", true}}},
    {"BytesAbove127AreWordCharacters",
     "\xC3\x89va d \xC3\xA9K 100 NG\xFF\n",
     {{"\xC3\x89va", 100, "NG\xFF", true}}},
    {"NulIsAWordCharacter",
     std::string("A\0B d K 100 F\0\n", 15),
     {{std::string("A\0B", 3), 100, std::string("F\0", 2), true}}},
    {"LastLineWithoutLineFeed", "A d K 100 F\nB d K 70 NG", {{"A", 100, "F", true}, {"B", 70, "NG", true}}},
    {"WhiteSpaceLineKeepsIdentifier",
     "X d K 700 NG\n \t \nY d F\n",
     {{"X", 700, "NG", true}, {"X", 0, "", true}, {"Y", 0, "F", true}}},
    {"WhiteSpaceFirstLineHasEmptyIdentifier", "  \nY d F\n", {{"", 0, "", true}, {"Y", 0, "F", true}}},
    {"EmptyFile", "", {}},
    {"EmptyFirstLineEndsData", "\nA d F\n", {}},
    {"EmptyLineEndsData", "A d F\n\nB d F\n", {{"A", 0, "F", true}}},
    {"CrLfIsALineEnd", "A d K 100 F\r\nB d K 70 NG\r\n", {{"A", 100, "F", true}, {"B", 70, "NG", true}}},
    {"CrLfAloneIsAnEmptyLine", "A d F\r\n\r\nB d F\r\n", {{"A", 0, "F", true}}},
    {"CrCrLfIsWhiteSpace",
     "A d F\r\n\r\r\nB d F\n",
     {{"A", 0, "F", true}, {"A", 0, "", true}, {"B", 0, "F", true}}},
    {"CrAtEndOfFileStays", "A d F\n\r", {{"A", 0, "F", true}, {"A", 0, "", true}}},
    {"ByteOrderMarkIsSkipped",
     "\xEF\xBB\xBFV1 d NG 700 NG\nV1 d K 10 K\n",
     {{"V1", 700, "NG", true}, {"V1", 10, "K", false}}},
    {"ByteOrderMarkThenWhiteSpace", "\xEF\xBB\xBF A d F\n", {{"A", 0, "F", true}}},
    {"ByteOrderMarkThenLineFeedIsAnEmptyLine", "\xEF\xBB\xBF\nA d F\n", {}},
    {"ByteOrderMarkThenCrLfIsAnEmptyLine", "\xEF\xBB\xBF\r\nA d F\n", {}},
    {"ByteOrderMarkAlone", "\xEF\xBB\xBF", {}},
    {"ByteOrderMarkLaterIsWordBytes",
     "A d F\n\xEF\xBB\xBF"
     "B d F\n",
     {{"A", 0, "F", true},
      {"\xEF\xBB\xBF"
       "B",
       0, "F", true}}},
    {"SecondByteOrderMarkIsWordBytes",
     "\xEF\xBB\xBF\xEF\xBB\xBF"
     "A d F\n",
     {{"\xEF\xBB\xBF"
       "A",
       0, "F", true}}},
    {"IncompleteByteOrderMarkIsWordBytes", "\xEF\xBBX d F\n", {{"\xEF\xBBX", 0, "F", true}}},
    {"IncompleteByteOrderMarkAlone", "\xEF\xBB", {{"\xEF\xBB", 0, "", true}}},
};

#endif
