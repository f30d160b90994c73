// The suite's string-table asset class.
#include "QuelvanStringTable.h"

#include <gtest/gtest.h>

TEST(StringTableTest, TheSuitesStringTableIsTheEnginesUnderAClassOfItsOwn)
{
    UQuelvanStringTable* Table = NewObject<UQuelvanStringTable>(GetTransientPackage(), FName("ST_Menu"));
    // IsA also accepts derived classes, so this checks that the suite's class descends from
    // UStringTable.
    EXPECT_TRUE(Table->IsA<UStringTable>());
}
