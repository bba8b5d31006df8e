#include "io/input_source.h"

#include <gtest/gtest.h>

#include <ios>
#include <sstream>
#include <string>
#include <vector>

#include "refusing_buffer.h"
#include "string_source.h"

namespace {

using port::Transfer;

// Reads that are interrupted are made again; a read that would block waits
// for input, then is made again; neither loses or repeats a byte.
TEST(InputSource, ReadsAgainAfterAnInterruptionOrAWait)
{
    StringSource in(std::vector<std::string>{"ab", "cd"});
    in.call.then(Transfer::Interrupted).then(Transfer::WouldBlock).then(Transfer::Interrupted);
    EXPECT_EQ(allBytesOf(in), "abcd");
    EXPECT_FALSE(in.source.failed());
    EXPECT_EQ(in.call.waits, 1);
}

// A read that fails ends the input there, as a failure: what was read
// before is still given, and no read is made again.
TEST(InputSource, AFailedReadEndsTheInputAsAFailure)
{
    StringSource in("abc");
    in.call.afterTheBytes(Transfer::Failed);
    EXPECT_EQ(allBytesOf(in), "abc");
    EXPECT_TRUE(in.source.failed());
    const std::size_t reads = in.call.asked.size();
    EXPECT_EQ(in.source.sgetc(), std::streambuf::traits_type::eof());
    EXPECT_EQ(in.call.asked.size(), reads);
}

// Once a read has brought nothing, the input has ended: no read is made
// again, as a terminal's one Ctrl-D ends it.
TEST(InputSource, TheEndIsFinal)
{
    StringSource in(std::vector<std::string>{"ab"});
    EXPECT_EQ(allBytesOf(in), "ab");
    EXPECT_EQ(in.call.asked.size(), 2U);
    EXPECT_EQ(in.source.sgetc(), std::streambuf::traits_type::eof());
    EXPECT_EQ(in.source.in_avail(), -1);
    EXPECT_EQ(in.call.asked.size(), 2U);
    EXPECT_FALSE(in.source.failed());
}

TEST(InputSource, ReadsAsMuchAsItHoldsWithEachCall)
{
    StringSource in(std::string(10, 'x'), 10, 4);
    EXPECT_EQ(allBytesOf(in), std::string(10, 'x'));
    EXPECT_EQ(in.call.asked, (std::vector<std::size_t>{4, 4, 4, 4}));
}

// A block asked for is what is held, or else what one read brings, read
// straight into the block: never a wait for more.
TEST(InputSource, GivesABlockFromOneReadAtMost)
{
    StringSource in(std::vector<std::string>{"abc", "defgh", "ij"}, 8);
    char block[16];
    EXPECT_EQ(in.source.look(1), "abc");
    EXPECT_EQ(in.source.sgetn(block, 2), 2);
    EXPECT_EQ(in.source.sgetn(block, 16), 1) << "what is held";
    EXPECT_EQ(std::string(block, 1), "c");
    EXPECT_EQ(in.source.sgetn(block, 16), 5) << "one read";
    EXPECT_EQ(std::string(block, 5), "defgh");
    EXPECT_EQ(in.call.asked, (std::vector<std::size_t>{8, 16}));
    EXPECT_EQ(in.source.sgetn(block, 16), 2);
    EXPECT_EQ(in.source.sgetn(block, 16), 0);
}

// look() reads until it holds what is asked, and no further; the bytes it
// shows are then given as any others.
TEST(InputSource, LooksAheadWithoutTakingAndWithoutReadingFurther)
{
    StringSource in("abcdef", 1, 8);
    EXPECT_EQ(in.source.look(2), "ab");
    EXPECT_EQ(in.call.asked.size(), 2U);
    EXPECT_EQ(in.source.sbumpc(), 'a');
    EXPECT_EQ(in.source.look(3), "bcd");
    EXPECT_EQ(allBytesOf(in), "bcdef");
    EXPECT_EQ(in.source.look(3), "");
}

// An output that counts how often it is written out.
class Counting : public std::stringbuf {
public:
    int syncs = 0;

protected:
    int sync() override
    {
        ++syncs;
        return 0;
    }
};

// The output it is tied to is written out before every read, and only
// then; if that fails, the read is not made.
TEST(InputSource, WritesItsTiedOutputOutBeforeEachRead)
{
    StringSource in(std::vector<std::string>{"a", "b"});
    Counting out;
    const io::Tie tied(in, out);
    EXPECT_EQ(in.source.sbumpc(), 'a');
    EXPECT_EQ(out.syncs, 1);
    EXPECT_EQ(in.source.sbumpc(), 'b');
    EXPECT_EQ(out.syncs, 2);
    EXPECT_EQ(in.source.sgetc(), std::streambuf::traits_type::eof());
    EXPECT_EQ(out.syncs, 3);
    EXPECT_EQ(in.source.sgetc(), std::streambuf::traits_type::eof());
    EXPECT_EQ(out.syncs, 3) << "no read after the end, so nothing written out";

    StringSource refused("a");
    class Failing : public std::stringbuf {
    protected:
        int sync() override { return -1; }
    } full;
    const io::Tie refusedTie(refused, full);
    EXPECT_THROW(refused.source.sgetc(), std::ios_base::failure);
    EXPECT_TRUE(refused.call.asked.empty());
}

// Once the tie has gone, reads write nothing out; the input may be tied
// again.
TEST(InputSource, IsUntiedWhenTheTieGoes)
{
    StringSource in(std::vector<std::string>{"a", "b", "c"});
    Counting first;
    Counting second;
    {
        const io::Tie tied(in, first);
        EXPECT_EQ(in.source.sbumpc(), 'a');
    }
    EXPECT_EQ(in.source.sbumpc(), 'b');
    EXPECT_EQ(first.syncs, 1);
    const io::Tie again(in, second);
    EXPECT_EQ(in.source.sbumpc(), 'c');
    EXPECT_EQ(first.syncs, 1);
    EXPECT_EQ(second.syncs, 1);
}

// A read after bytes held asks for the room left behind them, never past
// the buffer's end, however much the input has to give.
TEST(InputSource, ReadsIntoTheRoomLeftAfterTheBytesHeld)
{
    StringSource in(std::vector<std::string>{"\xFE", std::string(20, 'x')}, 8);
    EXPECT_EQ(in.source.look(2),
              "\xFE"
              "xxxxxxx");
    EXPECT_EQ(in.call.asked, (std::vector<std::size_t>{8, 7}));
}

// A read that says it moved more than it was asked for is a failure of the
// input, not bytes past the buffer.
class Overreading : public port::ReadCall {
public:
    port::Transfer read(char* /*into*/, std::size_t n) override { return {Transfer::Moved, n + 1}; }
    bool waitUntilReadable() override { return true; }
};

TEST(InputSource, AReadOfMoreThanAskedIsAFailure)
{
    Overreading call;
    char buffer[4];
    io::InputSource in(call, buffer, sizeof buffer);
    EXPECT_EQ(in.look(1), "");
    EXPECT_TRUE(in.failed());
}

// Looking at more than the buffer holds is an error of the program: it ends
// at once, in every build.
TEST(InputSourceDeathTest, LookingPastTheCapacityEndsTheProgram)
{
    EXPECT_DEATH(
        {
            StringSource in("abcdef", 1, 4);
            in.source.look(in.source.capacity() + 1);
        },
        "");
}

}  // namespace
