/*
 * Checks that random numbers come from std::rand until a source is installed, and again once it is
 * removed.
 */
#include "core/RandSource.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(RandSourceTest, TheCRuntimesRandUnlessATestInstallsASource)
{
    std::srand(7);
    const int32 First = std::rand();
    // The same seed repeats the sequence, so both first values must match.
    std::srand(7);
    EXPECT_EQ(FRandSource::Rand(), First);

    int32 Next = 32767;
    FRandSource::SetSource([&Next] { return Next--; });
    EXPECT_EQ(FRandSource::Rand(), 32767);
    EXPECT_EQ(FRandSource::Rand(), 32766);

    FRandSource::SetSource(nullptr);
    std::srand(7);
    EXPECT_EQ(FRandSource::Rand(), First);
}
