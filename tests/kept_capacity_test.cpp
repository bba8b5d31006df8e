#include "io/kept_capacity.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A buffer keeps the capacity of a block, and what it held; past that it
// gives its memory back and is empty.
TEST(KeptCapacity, GivesBackOnlyWhatGrewPastTheBlock)
{
    std::string kept(io::kKeptCapacity, 'k');
    EXPECT_FALSE(io::giveBackLargeCapacity(kept));
    EXPECT_EQ(kept, std::string(io::kKeptCapacity, 'k'));

    std::string grown(io::kKeptCapacity + 1, 'g');
    EXPECT_TRUE(io::giveBackLargeCapacity(grown));
    EXPECT_TRUE(grown.empty());
    EXPECT_LE(grown.capacity(), io::kKeptCapacity);
}

}  // namespace
