// A message block loaded from saved data: the wrap method older saves hold in the deprecated field is
// moved to the current one, whether the block is an asset, an object of a class with saved defaults or a
// widget of a design.
#include "QuelvanDialogueMsgTextBlock.h"

#include "object/SoftObjectPath.h"
#include "ui/UserWidget.h"
#include "world/World.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
using EWrap = EQuelvanDialogueTextOverflowWrapMethod;
using EWarp = EQuelvanDialogueTextOverflowWarpMethod_DEPRECATED;

// Writes both fields directly, so the object holds what a save would hold and nothing has been
// moved yet. The cast is unchecked: Object must be a message block, which holds for the three
// callers below.
void SetSaved(UObject* Object, EWarp Deprecated, EWrap Current)
{
    auto* Block = static_cast<UQuelvanDialogueMsgTextBlock*>(Object);
    Block->TextOverFlowWarpMethod = Deprecated;
    Block->TextOverFlowWrapMethod = Current;
}
} // namespace

TEST(MsgBlockLoadTest, TheDeprecatedWrapMethodMovesToTheCurrentOneWhereverTheBlockIsLoadedFrom)
{
    UWorld* World = UWorld::CreateWorld(EWorldType::Game, true, FName("LoadWorld"));
    World->BeginPlay();
    // Shared by reference among the three sources, so it counts on from one to the next. The nine
    // loads use 0 to 8, and no path is registered twice.
    int32 Made = 0;
    // Each source gives a block whose saved values are the two fields; the names keep the sources apart.
    const std::pair<const char*, std::function<UQuelvanDialogueMsgTextBlock*(EWarp, EWrap)>> Sources[] = {
        {"asset",
         [&Made](EWarp Deprecated, EWrap Current)
         {
             const FString Path = FString::Printf("/Game/UI/Block%d.Block%d", Made, Made);
             ++Made;
             // The factory plays the part of the saved asset. It returns the block with the values
             // still unmoved, so the move has to happen after it, before TryLoad hands the block
             // over.
             FAssetRegistry::RegisterFactory(Path,
                                             [Deprecated, Current]() -> UObject*
                                             {
                                                 auto* Block = NewObject<UQuelvanDialogueMsgTextBlock>();
                                                 SetSaved(Block, Deprecated, Current);
                                                 return Block;
                                             });
             return Cast<UQuelvanDialogueMsgTextBlock>(FSoftObjectPath(Path).TryLoad());
         }},
        {"class defaults",
         [&Made](EWarp Deprecated, EWrap Current)
         {
             const FString Path = FString::Printf("/Game/UI/BP_Block%d.BP_Block%d_C", Made, Made);
             ++Made;
             // Here the values enter only through the class's callback. The block returned below
             // is never touched by the test, so NewObject has to give it the saved values as well
             // as the move.
             UClass* Saved = UClass::CreateRuntimeClass(Path, UQuelvanDialogueMsgTextBlock::StaticClass(),
                                                        [Deprecated, Current](UObject* Object)
                                                        { SetSaved(Object, Deprecated, Current); });
             return NewObject<UQuelvanDialogueMsgTextBlock>(GetTransientPackage(), Saved);
         }},
        {"design",
         [&Made, World](EWarp Deprecated, EWrap Current)
         {
             const FString Path = FString::Printf("/Game/UI/WBP_Box%d.WBP_Box%d_C", Made, Made);
             ++Made;
             // The block is made inside the design's widget tree and set as its root, which is how
             // GetRootWidget finds the instance's block below. A widget that could not be created
             // gives null and fails the assertion in the loop.
             UClass* Designed = UWidgetBlueprintGeneratedClass::Create(
                 Path, UUserWidget::StaticClass(),
                 [Deprecated, Current](UWidgetTree& Tree, UUserWidget&)
                 {
                     auto* Block = Tree.ConstructWidget<UQuelvanDialogueMsgTextBlock>("Block");
                     Tree.RootWidget = Block;
                     SetSaved(Block, Deprecated, Current);
                 });
             UUserWidget* Widget = CreateWidget(World, Designed);
             return Widget ? Cast<UQuelvanDialogueMsgTextBlock>(Widget->GetRootWidget()) : nullptr;
         }},
    };
    struct FCase
    {
        EWarp Deprecated;
        EWrap Current;
        EWrap Expected;
    };
    // In the first two cases the current field starts with the opposite of the expected value, so
    // a block that ignored the deprecated field would fail. They cover both directions of the
    // move.
    const FCase Cases[] = {
        {EWarp::BreakAll, EWrap::Normal, EWrap::BreakAll},
        {EWarp::Normal, EWrap::BreakAll, EWrap::Normal},
        // Nothing in the deprecated field: the current one stands.
        {EWarp::Invalidated, EWrap::BreakAll, EWrap::BreakAll},
    };
    for (const auto& [Source, Load] : Sources)
    {
        for (const FCase& Case : Cases)
        {
            // The same assertions run for nine combinations, so a failure has to say which source
            // and which deprecated value it belongs to.
            SCOPED_TRACE(testing::Message() << Source << ", deprecated " << int(Case.Deprecated));
            const UQuelvanDialogueMsgTextBlock* Block = Load(Case.Deprecated, Case.Current);
            ASSERT_NE(Block, nullptr);
            EXPECT_EQ(Block->GetTextOverflowWrapMethod(), Case.Expected);
            // The old field must end up cleared, also after a move. A value left there would count
            // as saved data again and could override a wrap method chosen later.
            EXPECT_EQ(Block->TextOverFlowWarpMethod, EWarp::Invalidated);
        }
    }
    World->DestroyWorld();
    // The registry is reached through static calls, so factories registered here would otherwise
    // remain for tests that run later in the same process.
    FAssetRegistry::Reset();
    CollectGarbage();
}
