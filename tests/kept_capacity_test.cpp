#include "io/kept_capacity.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A buffer keeps up to the capacity of a block, and what it held; past
// that it gives its memory back and is empty. (A standard library may give
// a string more capacity than it asks for, so the kept one asks for half.)
TEST(KeptCapacity, GivesBackOnlyWhatGrewPastTheBlock)
{
    std::string kept(io::kKeptCapacity / 2, 'k');
    ASSERT_LE(kept.capacity(), io::kKeptCapacity);
    EXPECT_FALSE(io::giveBackLargeCapacity(kept));
    EXPECT_EQ(kept, std::string(io::kKeptCapacity / 2, 'k'));

    std::string grown(io::kKeptCapacity + 1, 'g');
    EXPECT_TRUE(io::giveBackLargeCapacity(grown));
    EXPECT_TRUE(grown.empty());
    EXPECT_LE(grown.capacity(), io::kKeptCapacity);
}

}  // namespace
