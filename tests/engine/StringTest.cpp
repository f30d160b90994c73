#include "core/String.h"

#include <gtest/gtest.h>

TEST(StringTest, Utf8RoundTripKeepsCodePoints)
{
    const FString S("aé€😀");
    EXPECT_EQ(S.Len(), 4);
    EXPECT_EQ(S[3], U'\U0001F600');
    EXPECT_EQ(S.ToUtf8(), "aé€😀");
}
