#include "bytes/short_text.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Every length either side of the room of its own, and well past it.
constexpr std::size_t kLongest = 3 * ShortText::kOwnCapacity;

std::string bytesOf(std::size_t n, char first)
{
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>(first + static_cast<char>(i * 7));
    return s;
}

TEST(ShortText, HoldsEveryLength)
{
    for (std::size_t n = 0; n <= kLongest; ++n) {
        const std::string bytes = bytesOf(n, 'a');
        const ShortText text(bytes);
        EXPECT_EQ(text.view(), bytes) << n << " bytes";
        EXPECT_EQ(text.size(), n);
        EXPECT_EQ(text.empty(), n == 0);
        EXPECT_EQ(text.capacity(), n <= ShortText::kOwnCapacity ? ShortText::kOwnCapacity : n)
            << n << " bytes";
    }
}

// A text set shorter keeps the room it has, and shows none of the bytes
// of the text before, nor does a copy of it or the text it is moved to,
// which takes the room.
TEST(ShortText, SetLongerThenShorterKeepsItsRoom)
{
    for (std::size_t longer = 0; longer <= kLongest; ++longer) {
        for (std::size_t shorter = 0; shorter <= longer; ++shorter) {
            ShortText text(bytesOf(longer, 'a'));
            const std::size_t room = text.capacity();
            const std::string bytes = bytesOf(shorter, 'k');
            text.assign(bytes);
            EXPECT_EQ(text.view(), bytes) << longer << " then " << shorter << " bytes";
            EXPECT_EQ(text.capacity(), room) << longer << " then " << shorter << " bytes";

            const ShortText copied(text);  // NOLINT(performance-unnecessary-copy-initialization)
            EXPECT_EQ(copied.view(), bytes) << "copy of " << longer << " then " << shorter << " bytes";
            const ShortText moved(std::move(text));
            EXPECT_EQ(moved.view(), bytes) << "move of " << longer << " then " << shorter << " bytes";
            EXPECT_EQ(moved.capacity(), room) << "move of " << longer << " then " << shorter << " bytes";
        }
    }
}

// Copies and moves from a text of every length into one of every length:
// the same bytes as the plain assign() of the source's view, in the room
// the destination has where they fit (a short text is moved whole as a
// fast path); a copy's source is unchanged, and a moved-from text can be set
// again.
TEST(ShortText, CopiesAndMovesAgreeWithAssignAtEveryLength)
{
    for (std::size_t from = 0; from <= kLongest; ++from) {
        const std::string bytes = bytesOf(from, 'a');
        const ShortText source(bytes);
        ShortText plain;
        plain.assign(source.view());

        const ShortText copied(source);  // NOLINT(performance-unnecessary-copy-initialization)
        EXPECT_EQ(copied, plain) << "copy of " << from << " bytes";
        EXPECT_EQ(copied.capacity(), plain.capacity()) << "copy of " << from << " bytes";
        ShortText moveFrom(bytes);
        const ShortText moved(std::move(moveFrom));
        EXPECT_EQ(moved, plain) << "move of " << from << " bytes";
        // A text on the heap is taken, and leaves the one it came from empty.
        if (from > ShortText::kOwnCapacity) {
            EXPECT_TRUE(moveFrom.empty())
                << "moved from " << from << " bytes";  // NOLINT(bugprone-use-after-move)
            EXPECT_EQ(moveFrom.view(), "");
        }
        moveFrom.assign("again");
        EXPECT_EQ(moveFrom, "again");

        for (std::size_t to = 0; to <= kLongest; ++to) {
            ShortText copyTo(bytesOf(to, 'k'));
            const std::size_t room = copyTo.capacity();
            copyTo = source;
            EXPECT_EQ(copyTo, plain) << from << " bytes copied over " << to;
            EXPECT_EQ(copyTo.capacity(), from <= room ? room : from) << from << " bytes copied over " << to;
            EXPECT_EQ(source, bytes);

            ShortText moveTo(bytesOf(to, 'k'));
            ShortText moveSource(bytes);
            moveTo = std::move(moveSource);
            EXPECT_EQ(moveTo, plain) << from << " bytes moved over " << to;
            moveSource.assign("again");
            EXPECT_EQ(moveSource, "again");
        }
    }
}

// The fast path beside assign(), which moves in the bytes after a short
// text too, sets the same text into the same room, from every length into
// every length.
TEST(ShortText, AssignWithRoomAfterAgreesWithAssign)
{
    for (std::size_t from = 0; from <= kLongest; ++from) {
        const std::string bytes = bytesOf(from, 'a');
        const std::string withRoomAfter = bytes + std::string(ShortText::kOwnCapacity, '#');
        for (std::size_t to = 0; to <= kLongest; ++to) {
            ShortText plain(bytesOf(to, 'k'));
            ShortText fast(bytesOf(to, 'k'));
            plain.assign(bytes);
            fast.assignWithBytesAfter(std::string_view(withRoomAfter).substr(0, from));
            EXPECT_EQ(fast.view(), bytes) << from << " bytes set over " << to;
            EXPECT_EQ(fast.capacity(), plain.capacity()) << from << " bytes set over " << to;
        }
    }
}

TEST(ShortText, CopiedAndMovedOntoItselfStaysTheSame)
{
    for (const std::size_t n : {std::size_t{3}, kLongest}) {
        const std::string bytes = bytesOf(n, 'a');
        ShortText text(bytes);
        ShortText& same = text;
        text = same;
        EXPECT_EQ(text, bytes);
        text = std::move(same);
        EXPECT_EQ(text, bytes);
    }
}

// Equal only to the same bytes, from either side, against a view, a
// std::string, a literal and another text.
TEST(ShortText, ComparesWithTextsAsTheirBytes)
{
    for (std::size_t n = 0; n <= kLongest; ++n) {
        const std::string bytes = bytesOf(n, 'a');
        const ShortText text(bytes);
        EXPECT_TRUE(text == std::string_view(bytes));
        EXPECT_TRUE(bytes == text);
        EXPECT_TRUE(text == ShortText(bytes));
        EXPECT_FALSE(text != bytes);
        for (std::size_t i = 0; i < n; ++i) {
            std::string other = bytes;
            other[i] ^= 1;
            EXPECT_TRUE(text != other) << n << " bytes, byte " << i << " differs";
            EXPECT_TRUE(other != text) << n << " bytes, byte " << i << " differs";
            EXPECT_TRUE(text != ShortText(other)) << n << " bytes, byte " << i << " differs";
        }
        EXPECT_FALSE(text == bytes + 'x') << n << " bytes against one more";
        if (n > 0) {
            EXPECT_FALSE(std::string_view(bytes).substr(1) == text) << n << " bytes against one fewer";
        }
    }
    EXPECT_TRUE(ShortText("NG") == "NG");
    EXPECT_FALSE(ShortText("NG") == "NGx");
    // A view of no bytes at all, as a view is made empty.
    EXPECT_TRUE(ShortText() == std::string_view());
    EXPECT_FALSE(ShortText("N") == std::string_view());
    // A long text leaves the bytes of the short one before it in its buffer
    // of its own: it is still equal only to its own bytes.
    ShortText longAfterShort("NG");
    longAfterShort.assign(bytesOf(ShortText::kOwnCapacity + 1, 'N'));
    EXPECT_FALSE(longAfterShort == "NG");
    EXPECT_FALSE("NG" == longAfterShort);
    EXPECT_TRUE(longAfterShort == bytesOf(ShortText::kOwnCapacity + 1, 'N'));
}

TEST(ShortText, WritesItsBytesOnAStream)
{
    std::ostringstream out;
    out << ShortText(std::string("a\0b", 3)) << '|' << ShortText(bytesOf(kLongest, 'a'));
    EXPECT_EQ(out.str(), std::string("a\0b", 3) + "|" + bytesOf(kLongest, 'a'));
}

}  // namespace
