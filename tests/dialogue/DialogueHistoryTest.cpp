// The dialogue system of the game instance and its history: what is recorded and when, the bound, and the
// tile view, item objects and item widgets that list it.
#include "DialogueFixture.h"

#include "QuelvanDialogueEngineProxy.h"
#include "QuelvanDialogueFunctionLibrary.h"
#include "QuelvanDialogueHistoryItemObject.h"
#include "QuelvanDialogueHistoryItemWidget.h"
#include "QuelvanDialogueHistoryTileView.h"
#include "media/Texture.h"

namespace
{
// "WBP_HistoryItem": the item widget's three parts on a root canvas; the message block is 1300 by 50, one
// line a page as in WBP_Dialogue.
UWidgetBlueprintGeneratedClass* HistoryItemClass()
{
    static UWidgetBlueprintGeneratedClass* Class = UWidgetBlueprintGeneratedClass::Create(
        FString("/Game/UI/WBP_HistoryItem.WBP_HistoryItem_C"),
        UQuelvanDialogueHistoryItemWidget::StaticClass(),
        [](UWidgetTree& Tree, UUserWidget&)
        {
            UCanvasPanel* Root = Tree.ConstructWidget<UCanvasPanel>("Root");
            Tree.RootWidget = Root;
            Root->AddChild(Tree.ConstructWidget<UTextBlock>("TextBlock_TalkerName"));
            Root->AddChildToCanvas(Tree.ConstructWidget<UQuelvanDialogueMsgTextBlock>("MsgTextBlock_Content"))
                ->SetSize(FVector2D(1300.f, 50.f));
            Root->AddChild(Tree.ConstructWidget<UImage>("Image_Talker"));
        });
    return Class;
}

FQuelvanDialogueHistoryItem Entry(const std::string& Text, const std::string& Talker = std::string())
{
    FQuelvanDialogueHistoryItem Item;
    Item.ParamImpl = MessageParams(Text, Talker);
    return Item;
}

FText Said(const char* Text)
{
    return FText::FromString(FString(Text));
}

// A talker's message with an image, as a script adds it: typed, plain, waiting for its click.
void AddTalkerWithImage(ATestDialogueScene& S, const char* Talker, const char* Text,
                        const FQuelvanDialogueEventImageParameters& Image)
{
    UQuelvanDialogueEngineProxy::CreateDialogueTalkerNameAndMsgWithImage(&S, Said(Talker), Said(Text), Image,
                                                                         nullptr, true, true, false, false);
}

std::vector<std::string> Texts(const std::vector<FQuelvanDialogueHistoryItem>& List)
{
    std::vector<std::string> Out;
    for (const FQuelvanDialogueHistoryItem& Item : List)
    {
        Out.push_back(Item.ParamImpl.MsgText.ToString().ToUtf8());
    }
    return Out;
}

class DialogueHistoryTest : public DialogueTest
{
protected:
    void SetUpSettings(UQuelvanDialogueRuntimeSettings& Settings) override { Settings.bEnableHistory = true; }

    void Click(AQuelvanDialogueScene* Scene)
    {
        Scene->ClickButtonPressed();
        Scene->ClickButtonReleased();
    }
    // A tile view of the fixture's world on a live, arranged view whose entries are WBP_HistoryItem.
    UQuelvanDialogueHistoryTileView* MakeTileView()
    {
        auto* View = Hold(NewObject<UQuelvanDialogueHistoryTileView>(World));
        View->EntryWidgetClass = HistoryItemClass();
        View->SetEntryWidth(1300.f);
        View->SetEntryHeight(100.f);
        Arrange(View);
        return View;
    }
    static void Arrange(UQuelvanDialogueHistoryTileView* View)
    {
        View->TakeWidget();
        View->ArrangeWidget(FGeometry(FVector2D(), FVector2D(1300.f, 200.f)));
    }
    static const FQuelvanDialogueHistoryItem& ItemOf(UQuelvanDialogueHistoryTileView* View, int32 Index)
    {
        return Cast<UQuelvanDialogueHistoryItemObject>(View->GetItemAt(Index))->GetDialogueHistoryItem();
    }
};
} // namespace

TEST_F(DialogueTest, EveryGameInstanceHasADialogueSystemBeforeItStarts)
{
    EXPECT_TRUE(DialogueSystem());
    EXPECT_EQ(UQuelvanDialogueFunctionLibrary::GetDialogueSystem(Player), DialogueSystem());

    TObjectPtr<UGameInstance> Other = NewObject<UGameInstance>();
    EXPECT_FALSE(Other->GetSubsystem<UQuelvanDialogueSystem>()) << "not started";
    Other->Init();
    UQuelvanDialogueSystem* System = Other->GetSubsystem<UQuelvanDialogueSystem>();
    ASSERT_TRUE(System);
    EXPECT_NE(System, DialogueSystem());
    EXPECT_FALSE(System->IsAutoEvent());
    EXPECT_FALSE(System->IsSkipEvent());
    EXPECT_TRUE(System->GetDialogueHistoryList().empty());
    // Any world made with it finds it.
    UWorld* OtherWorld = UWorld::CreateWorld(EWorldType::Game, false, FName("OtherWorld"), Other.Get());
    EXPECT_EQ(UQuelvanDialogueFunctionLibrary::GetDialogueSystem(OtherWorld), System);
    OtherWorld->DestroyWorld(false);
    Other->Shutdown();
}

TEST_F(DialogueHistoryTest, EveryDisplayOfAMessageIsRecordedAndNothingElse)
{
    FQuelvanDialogueEventDialogueMsgTextParameters Second = MessageParams("Second.", "Bea");
    Second.EventName = FName("Second");
    ATestDialogueScene* Scene = PushAndSettle(MakeDialogueSceneClass(
        "Talk",
        [Second](ATestDialogueScene& S)
        {
            AddTalkerWithImage(S, "Aldo", "First.", Named<FQuelvanDialogueEventImageParameters>("Portrait"));
            AddTestEvent(S, "Pause");
            AddMessage(S, Second)->AddTag(FName("Again"));
        }));
    ASSERT_EQ(Texts(DialogueSystem()->GetDialogueHistoryList()), std::vector<std::string>{"First."});
    const FQuelvanDialogueHistoryItem& First = DialogueSystem()->GetDialogueHistoryList()[0];
    EXPECT_EQ(First.ParamImpl.TalkerNameText.ToString(), FString("Aldo"));
    ASSERT_EQ(First.Param.DialogueEventImageList.size(), 1u);
    EXPECT_EQ(First.Param.DialogueEventImageList[0].WidgetName, FName("Portrait"));

    // The test event between them is not recorded.
    Frames(1);
    Click(Scene);
    Click(Scene);
    Frames(4);
    EXPECT_EQ(Texts(DialogueSystem()->GetDialogueHistoryList()),
              (std::vector<std::string>{"First.", "Second."}));
    EXPECT_EQ(DialogueSystem()->GetDialogueHistoryList()[1].ParamImpl.EventName, FName("Second"));

    // A message shown again is recorded again.
    Scene->GoToEventByTag(FName("Again"), false);
    EXPECT_EQ(Texts(DialogueSystem()->GetDialogueHistoryList()),
              (std::vector<std::string>{"First.", "Second.", "Second."}));
    DialogueSystem()->ClearDialogueHistory();
    EXPECT_TRUE(DialogueSystem()->GetDialogueHistoryList().empty());
}

TEST_F(DialogueTest, HistoryTurnedOnAfterTheStartRecordsNothingUntilANewGameInstance)
{
    GetMutableDefault<UQuelvanDialogueRuntimeSettings>()->bEnableHistory = true;
    PushAndSettle(
        MakeDialogueSceneClass("Talk", [](ATestDialogueScene& S) { AddMessage(S, MessageParams("Hi.")); }));
    EXPECT_TRUE(DialogueSystem()->GetDialogueHistoryList().empty());

    // A game instance started now listens (to every message, in any world).
    TObjectPtr<UGameInstance> Later = NewObject<UGameInstance>();
    Later->Init();
    PushAndSettle(
        MakeDialogueSceneClass("Talk", [](ATestDialogueScene& S) { AddMessage(S, MessageParams("Yo.")); }));
    EXPECT_EQ(Texts(Later->GetSubsystem<UQuelvanDialogueSystem>()->GetDialogueHistoryList()),
              std::vector<std::string>{"Yo."});
    EXPECT_TRUE(DialogueSystem()->GetDialogueHistoryList().empty());
    Later->Shutdown();
}

TEST_F(DialogueTest, TheHistoryKeepsTheNewestEntriesWithinItsBound)
{
    struct FCase
    {
        const char* Name;
        int32 Bound;
        int32 Adds;
        int32 LaterBound; // set before one more addition, when not INDEX_NONE
        std::vector<std::string> Kept;
    };
    const FCase Cases[] = {
        {"the 101st of 100 drops the first", 100, 101, INDEX_NONE, {}},
        {"a bound of 0 keeps nothing", 0, 3, INDEX_NONE, {}},
        // A bound lowered at run time is met at the next addition, however far over it the list is; a
        // negative bound keeps the list empty without removing from an empty list.
        {"a bound lowered to 2 is met at the next addition", 100, 5, 2, {"5", "6"}},
        {"a negative bound keeps nothing", -3, 2, INDEX_NONE, {}},
        {"a bound raised keeps what is there", 2, 3, 5, {"2", "3", "4"}},
    };
    UQuelvanDialogueRuntimeSettings* Settings = GetMutableDefault<UQuelvanDialogueRuntimeSettings>();
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        UQuelvanDialogueSystem* System = DialogueSystem();
        System->ClearDialogueHistory();
        Settings->MaxDialogueHistory = Case.Bound;
        int32 Added = 0;
        for (; Added < Case.Adds; ++Added)
        {
            System->AddDialogueHistory(Entry(std::to_string(Added + 1)));
        }
        if (Case.LaterBound != INDEX_NONE)
        {
            Settings->MaxDialogueHistory = Case.LaterBound;
            System->AddDialogueHistory(Entry(std::to_string(++Added)));
        }
        const std::vector<std::string> Kept = Texts(System->GetDialogueHistoryList());
        if (Case.Bound == 100 && Case.LaterBound == INDEX_NONE)
        {
            ASSERT_EQ(Kept.size(), 100u);
            EXPECT_EQ(Kept.front(), "2");
            EXPECT_EQ(Kept.back(), "101");
        }
        else
        {
            EXPECT_EQ(Kept, Case.Kept);
        }
    }
}

TEST_F(DialogueHistoryTest, TheTileViewListsTheHistoryOnceOnEveryRebuildAndScrollsToTheNewest)
{
    for (int32 I = 1; I <= 5; ++I)
    {
        DialogueSystem()->AddDialogueHistory(Entry("Line " + std::to_string(I)));
    }
    UQuelvanDialogueHistoryTileView* View = MakeTileView();
    ASSERT_EQ(View->GetNumItems(), 5);
    EXPECT_EQ(ItemOf(View, 0).ParamImpl.MsgText.ToString(), FString("Line 1"));
    EXPECT_EQ(View->GetItemAt(4)->GetOuter(), View);
    // Two rows of 100 in view, scrolled to the bottom: the last two entries.
    ASSERT_EQ(View->GetDisplayedEntryWidgets().size(), 2u);
    EXPECT_EQ(View->GetListItemFromEntryWidget(View->GetDisplayedEntryWidgets()[1]), View->GetItemAt(4));

    // A second rebuild lists every entry once, the new one included.
    DialogueSystem()->AddDialogueHistory(Entry("Line 6"));
    View->ReleaseSlateResources(true);
    Arrange(View);
    ASSERT_EQ(View->GetNumItems(), 6);
    EXPECT_EQ(ItemOf(View, 5).ParamImpl.MsgText.ToString(), FString("Line 6"));

    // Without a game instance (or a world) the view stays empty, and still refreshes.
    auto* Loose = Hold(NewObject<UQuelvanDialogueHistoryTileView>());
    Loose->TakeWidget();
    EXPECT_EQ(Loose->GetNumItems(), 0);
    EXPECT_TRUE(Loose->GetTableView()->bRefreshPending);
    EXPECT_TRUE(Loose->GetTableView()->bScrollToBottomPending);
}

TEST_F(DialogueHistoryTest, AnItemWidgetShowsTheTalkerTheMessageAndThePortrait)
{
    TObjectPtr<UTexture2D> Face = UTexture2D::CreateTransient(4, 4);
    FQuelvanDialogueHistoryItem WithAll =
        Entry("<text>One.</text><br/><text>Two.</text><br/><text>Three.</text>", "Aldo");
    WithAll.ParamImpl.bIsRichText = true;
    FQuelvanDialogueEventImageParameters& Image = WithAll.Param.DialogueEventImageList.emplace_back();
    Image.bBrush = true;
    Image.Brush.SetResourceObject(Face);
    FQuelvanDialogueHistoryItem Unnamed = Entry("Just this.");
    FQuelvanDialogueHistoryItem NotShown = Entry("Quiet.", "Aldo");
    NotShown.ParamImpl.bShowTalkerName = false;
    for (const FQuelvanDialogueHistoryItem& Item : {WithAll, Unnamed, NotShown})
    {
        DialogueSystem()->AddDialogueHistory(Item);
    }
    auto* View = Hold(NewObject<UQuelvanDialogueHistoryTileView>(World));
    View->EntryWidgetClass = HistoryItemClass();
    View->SetEntryWidth(1300.f);
    View->SetEntryHeight(100.f);
    View->TakeWidget();
    View->ArrangeWidget(FGeometry(FVector2D(), FVector2D(1300.f, 300.f)));
    ASSERT_EQ(View->GetDisplayedEntryWidgets().size(), 3u);
    std::vector<UQuelvanDialogueHistoryItemWidget*> Entries;
    for (UWidget* Widget : View->GetDisplayedEntryWidgets())
    {
        Entries.push_back(Cast<UQuelvanDialogueHistoryItemWidget>(Widget));
        ASSERT_TRUE(Entries.back());
    }
    // The blocks rebuild in the next frame, once they have a width.
    FEngineLoop::Tick(1.f / 60.f);

    UQuelvanDialogueHistoryItemWidget* First = Entries[0];
    EXPECT_EQ(First->TextBlock_TalkerName->GetVisibility(), ESlateVisibility::SelfHitTestInvisible);
    EXPECT_EQ(First->TextBlock_TalkerName->GetText().ToString(), FString("Aldo"));
    EXPECT_EQ(First->Image_Talker->GetVisibility(), ESlateVisibility::SelfHitTestInvisible);
    EXPECT_EQ(First->Image_Talker->GetBrush().GetResourceObject(), Face.Get());
    // Three pages type themselves out and start again.
    UQuelvanDialogueMsgTextBlock* Pages = First->MsgTextBlock_Content.Get();
    EXPECT_EQ(Pages->GetNumPage(), 3);
    EXPECT_TRUE(Pages->bIsDialogueMsgText);
    EXPECT_TRUE(Pages->bIsRepeatDialogueMsg);
    EXPECT_TRUE(Pages->bIsStartTickDialogueMsg);
    EXPECT_EQ(ShownText(Pages), "");
    FEngineLoop::Tick(1.f / 60.f);
    EXPECT_EQ(ShownText(Pages), "O");

    // One page is shown at once; no talker name, no image: both hidden.
    UQuelvanDialogueHistoryItemWidget* Second = Entries[1];
    EXPECT_FALSE(Second->MsgTextBlock_Content->bIsDialogueMsgText);
    EXPECT_EQ(ShownText(Second->MsgTextBlock_Content.Get()), "Just this.");
    EXPECT_EQ(Second->TextBlock_TalkerName->GetVisibility(), ESlateVisibility::Hidden);
    EXPECT_EQ(Second->Image_Talker->GetVisibility(), ESlateVisibility::Hidden);
    EXPECT_EQ(Entries[2]->TextBlock_TalkerName->GetVisibility(), ESlateVisibility::Hidden);

    // An object that is not a history item shows nothing; a widget without parts skips them.
    TObjectPtr<UObject> Stranger = NewObject<UObject>();
    Second->NativeOnListItemObjectSet(Stranger);
    EXPECT_EQ(ShownText(Second->MsgTextBlock_Content.Get()), "Just this.");
    TObjectPtr<UQuelvanDialogueHistoryItemWidget> Bare = NewObject<UQuelvanDialogueHistoryItemWidget>();
    Bare->NativeOnListItemObjectSet(View->GetItemAt(0));
    Bare->OnRebuildDialogue();
}

TEST_F(DialogueHistoryTest, EntriesStaySafeToListAfterTheirSceneAndWidgetsAreGone)
{
    // An entry holds what its parameters name, so a history listed after the dialogue is over reads no
    // freed object; here the portrait's texture is held by the entry alone.
    // Held by the test until the message has been recorded.
    TWeakObjectPtr<UTexture2D> Face = Hold(UTexture2D::CreateTransient(4, 4));
    TWeakObjectPtr<UUserWidget> SceneWidget;
    {
        // The script holds the texture weakly: the scene class keeps its script for good.
        ATestDialogueScene* Scene = PushAndSettle(
            MakeDialogueSceneClass("Talk",
                                   [Face](ATestDialogueScene& S)
                                   {
                                       // The factory puts the image in the message's user widget.
                                       auto Image = Named<FQuelvanDialogueEventImageParameters>("Portrait");
                                       Image.bBrush = true;
                                       Image.Brush.SetResourceObject(Face.Get());
                                       AddTalkerWithImage(S, "Aldo", "Farewell.", Image);
                                   }));
        SceneWidget = Scene->GetUserWidgetObject();
        Frames(1);
        Click(Scene);
        Click(Scene);
        RunUntilRemoved(Scene);
    }
    Held.clear();
    CollectGarbage();
    ASSERT_EQ(DialogueSystem()->GetDialogueHistoryList().size(), 1u);
    EXPECT_TRUE(Face.IsValid()) << "the entry holds the texture";
    EXPECT_TRUE(SceneWidget.IsValid()) << "the entry holds the widget it names";

    UQuelvanDialogueHistoryTileView* View = MakeTileView();
    auto* Shown = Cast<UQuelvanDialogueHistoryItemWidget>(View->GetDisplayedEntryWidgets().at(0));
    FEngineLoop::Tick(1.f / 60.f);
    EXPECT_EQ(Shown->TextBlock_TalkerName->GetText().ToString(), FString("Aldo"));
    EXPECT_EQ(Shown->Image_Talker->GetBrush().GetResourceObject(), Face.Get());
    EXPECT_EQ(ShownText(Shown->MsgTextBlock_Content.Get()), "Farewell.");
    EXPECT_EQ(ItemOf(View, 0).Param.DialogueEventImageList[0].UserWidget.Get(), SceneWidget.Get());

    // Cleared, the history lets them go.
    DialogueSystem()->ClearDialogueHistory();
    View->ClearListItems();
    View->ReleaseSlateResources(true);
    Held.clear();
    CollectGarbage();
    EXPECT_FALSE(Face.IsValid());
}
