/*
 * Checks that a key is a name whose equality and hash ignore case, and that an empty or None key
 * is invalid.
 */
#include "core/Key.h"

#include <gtest/gtest.h>
#include <unordered_set>

TEST(KeyTest, KeysAreNamesComparedWithoutRegardToCase)
{
    const FKey Space("SpaceBar");
    EXPECT_TRUE(Space.IsValid());
    EXPECT_FALSE(FKey().IsValid());
    EXPECT_FALSE(FKey(NAME_None).IsValid());
    EXPECT_EQ(Space, FKey("spacebar"));
    EXPECT_FALSE(Space == FKey("LeftMouseButton"));
    EXPECT_EQ(Space.ToString(), FString("SpaceBar"));
    EXPECT_EQ(Space.GetFName(), FName("SpaceBar"));
    // SPACEBAR falls together with Space, leaving two.
    const std::unordered_set<FKey> Keys{Space, FKey("SPACEBAR"), FKey("Enter")};
    EXPECT_EQ(Keys.size(), 2u);
}
