#include "io/write_out.h"

#include <gtest/gtest.h>

#include <ios>
#include <sstream>
#include <string>

namespace {

// An output whose writing out succeeds or fails, as it is told.
class Syncing : public std::stringbuf {
public:
    explicit Syncing(int result) : _result(result) {}
    int syncs = 0;

protected:
    int sync() override
    {
        ++syncs;
        return _result;
    }

private:
    int _result;
};

TEST(WriteOut, WritesTheOutputOutOnce)
{
    Syncing out(0);
    io::writeOut(out);
    EXPECT_EQ(out.syncs, 1);
}

// A failed write of the output is thrown as the one failure the program
// knows for it.
TEST(WriteOut, AFailedWriteIsThrownAsTheOutputsFailure)
{
    Syncing out(-1);
    EXPECT_THROW(io::writeOut(out), std::ios_base::failure);
    EXPECT_EQ(out.syncs, 1);
    EXPECT_THROW(io::throwWriteFailure(), std::ios_base::failure);
}

}  // namespace
