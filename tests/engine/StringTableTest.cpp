// String tables: source strings by key in a namespace.
#include "world/StringTable.h"

#include <gtest/gtest.h>

// Edits go through the mutable pointer and are read back through GetStringTable, so the test also
// shows that both reach the same table.
TEST(StringTableTest, AStringTableMapsKeysToSourceStringsInItsNamespace)
{
    UStringTable* Table = NewObject<UStringTable>(GetTransientPackage(), FName("ST_Menu"));
    // The id is the object's full path as a name, not the short name ST_Menu.
    EXPECT_EQ(Table->GetStringTableId(), FName(Table->GetPathName()));
    const std::shared_ptr<FStringTable> Strings = Table->GetMutableStringTable();
    Strings->SetNamespace(FString("Menu"));
    Strings->SetSourceString(FString("Start"), FString("Start game"));
    Strings->SetSourceString(FString("Quit"), FString("Quit"));
    // Setting a key again replaces its string, so the count below is 2 after three calls.
    Strings->SetSourceString(FString("Start"), FString("New game"));
    EXPECT_EQ(Table->GetStringTable()->GetNamespace(), FString("Menu"));
    EXPECT_EQ(Table->GetStringTable()->Num(), 2);

    FString Found("untouched");
    EXPECT_TRUE(Table->GetStringTable()->GetSourceString(FString("Start"), Found));
    EXPECT_EQ(Found, FString("New game"));
    // Keys compare exactly; a missing key leaves the output alone.
    Found = FString("untouched");
    EXPECT_FALSE(Table->GetStringTable()->GetSourceString(FString("start"), Found));
    EXPECT_EQ(Found, FString("untouched"));

    std::vector<FString> Keys;
    // The callback returns true to let the walk go on to the next entry.
    Table->GetStringTable()->EnumerateSourceStrings(
        [&Keys](const FString& Key, const FString&)
        {
            Keys.push_back(Key);
            return true;
        });
    // Quit comes before Start although Start was set first, so the order is not that of insertion.
    EXPECT_EQ(Keys, (std::vector<FString>{FString("Quit"), FString("Start")}));
    Strings->RemoveSourceString(FString("Quit"));
    EXPECT_FALSE(Table->GetStringTable()->GetSourceString(FString("Quit"), Found));
    Strings->ClearSourceStrings();
    EXPECT_EQ(Table->GetStringTable()->Num(), 0);
}
