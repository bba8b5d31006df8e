/*
 * Checks that a UTF-8 mark at the start of a stream is passed once, and that the bytes of a broken
 * one are returned.
 */
#include "reader/utf8_mark.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

TEST(PassUtf8Mark, PassesTheMarkAndGivesBackTheBytesOfAnIncompleteOne)
{
    const struct {
        std::string input;
        std::string incomplete;  // what the call returns
        std::string left;        // what stays unread
    } cases[] = {
        {"\xEF\xBB\xBFV1", "", "V1"},
        {"\xEF\xBB\xBF", "", ""},
        {"\xEF\xBBV1", "\xEF\xBB", "V1"},
        {"\xEFV1", "\xEF", "V1"},
        {"V1", "", "V1"},
        {"", "", ""},
        {"\xEF\xBB\xBF\xEF\xBB\xBF", "", "\xEF\xBB\xBF"},
    };
    for (const auto& c : cases) {
        std::stringbuf in(c.input);
        EXPECT_EQ(std::string(passUtf8Mark(in)), c.incomplete) << testing::PrintToString(c.input);
        // The unread count gives the place reached: of the four bytes EF BB V 1, two are left, so
        // the rest starts at 2.
        EXPECT_EQ(in.str().substr(c.input.size() - static_cast<std::size_t>(in.in_avail())), c.left)
            << testing::PrintToString(c.input);
    }
}

}  // namespace
