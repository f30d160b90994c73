// The widget-list and actor-list events: many named widgets or actors shown or hidden at once.
#include "DialogueFixture.h"
#include "QuelvanDialogueEventSetActorList.h"
#include "QuelvanDialogueEventSetWidgetList.h"
#include "QuelvanWidgetFunctionLibrary.h"
#include "ui/TextBlock.h"
#include "world/PaperSpriteComponent.h"

namespace
{
// Runs one event that shows or hides a whole list of named widgets, or of named level actors,
// inside a real dialogue scene and checks the result twice. Each test builds a scene class whose
// script fills the list and adds the event, pushes the scene and steps frames until the event has
// finished. It then checks the notification order and what became visible. Last, it runs the
// scene's pending actions and checks what was hidden again. State is set to the opposite value
// before each step that should change it, so a pass can't come from a leftover.
class DialogueListEventsTest : public DialogueTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, since the journal belongs to it; from here on the
        // "Any" notifications are written beside those of the event under test.
        DialogueTest::SetUp();
        JournalAnyNotifications();
    }
    // Frames until the event (set by the scene's script) has finished, ten at most; what the last wrote.
    template <typename TEvent> FJournal FramesUntilFinished(TEvent* const& Event)
    {
        FJournal Told;
        // Event is a reference to the caller's pointer because the scene's script may fill it only
        // during these frames; a null one counts as not finished. After ten frames the loop gives
        // up, so callers must still assert IsFinished.
        for (int32 I = 0; I < 10 && !(Event && Event->IsFinished()); ++I)
        {
            // Overwritten each frame, so the result holds only the finishing frame's entries; it
            // is empty if the event had finished before the call.
            Told = Frame();
        }
        return Told;
    }
    ESlateVisibility VisibilityOf(ATestDialogueScene* Scene, const char* Name) const
    {
        // The name must exist in the scene's widget, as the result is dereferenced unchecked.
        return FindWidget(Scene->GetUserWidgetObject(), Name)->GetVisibility();
    }
};
} // namespace

TEST_F(DialogueListEventsTest, AWidgetListSetsEachFoundWidgetAndHidesThemInItsPendingAction)
{
    UQuelvanDialogueEventSetWidgetList* Event = nullptr;
    UClass* Talk = MakeDialogueSceneClass(
        "WidgetList",
        [&Event](ATestDialogueScene& Scene)
        {
            UUserWidget* Widget = Scene.GetUserWidgetObject();
            // Collapsed beforehand, so that Visible later can only come from the list's entry.
            UQuelvanWidgetFunctionLibrary::GetWidgetFromNameRecursively(Widget, FName("Portrait"))
                ->SetVisibility(ESlateVisibility::Collapsed);
            const auto Entry = [Widget](const char* Name)
            {
                FQuelvanDialogueEventSetWidgetParameters Param;
                Param.UserWidget = Widget;
                Param.WidgetName = FName(Name);
                return Param;
            };
            FQuelvanDialogueEventSetWidgetListParameters List;
            // Left at its default, the caption is hidden, with its parent panel.
            List.WidgetParamList.push_back(Entry("Caption"));
            // The switch carries the caption's visibility over to its parent panel, "Box".
            List.WidgetParamList.back().bControlParentVisibility = true;
            List.WidgetParamList.push_back(Entry("Portrait"));
            List.WidgetParamList.back().SlateVisibility = ESlateVisibility::Visible;
            // Without a user widget, and with a name nothing has: skipped.
            List.WidgetParamList.push_back(Entry("Talker"));
            // "Talker" does exist in the widget, so its staying visible after the start shows that
            // an entry without a user widget is not looked up elsewhere.
            List.WidgetParamList.back().UserWidget = nullptr;
            List.WidgetParamList.push_back(Entry("Nothing"));
            // The common lists are only hidden by this kind, never shown.
            FQuelvanDialogueEventTextBlockParameters Talker;
            Talker.UserWidget = Widget;
            Talker.WidgetName = FName("Talker");
            Talker.MsgText = FText::FromString(FString("Ann"));
            FQuelvanDialogueEventParameters Common;
            Common.DialogueEventTextBlockList = {Talker};
            Event = AddEvent<UQuelvanDialogueEventSetWidgetList>(Scene, List, true, Common);
            JournalNotifications(Event, "List");
            // Stays unfinished, which keeps the scene and its widgets alive for the checks after
            // the list event has ended.
            AddTestEvent(Scene, "Hold", 0);
        });
    ATestDialogueScene* Scene = Push(Talk);
    const FJournal Told = FramesUntilFinished(Event);
    ASSERT_TRUE(Event && Event->IsFinished());
    // All five entries come from one frame: the event starts and finishes in the same tick, with
    // its own notification ahead of the "Any" one at each stage.
    EXPECT_EQ(Told, (FJournal{"List.PreStart", "Any.PreStart", "List.Start", "Any.Start", "List.Finished"}));
    EXPECT_EQ(VisibilityOf(Scene, "Caption"), ESlateVisibility::Hidden);
    EXPECT_EQ(VisibilityOf(Scene, "Box"), ESlateVisibility::Hidden);
    EXPECT_EQ(VisibilityOf(Scene, "Portrait"), ESlateVisibility::Visible);
    EXPECT_EQ(VisibilityOf(Scene, "Talker"), ESlateVisibility::Visible);
    // The text "Ann" was never written, so the common list was not applied at the start.
    EXPECT_TRUE(Find<UTextBlock>(Scene->GetUserWidgetObject(), "Talker")->GetText().IsEmpty());

    // The pending action hides every listed widget it finds (with its switches) and the common lists.
    FindWidget(Scene->GetUserWidgetObject(), "Box")->SetVisibility(ESlateVisibility::Visible);
    // "Box" was made visible again just before, so its being hidden below is the work of this
    // call.
    Scene->DialogueEngineComponent->ProcessPendingActionList(
        FQuelvanDialogueEventWaitPendingActionParameters());
    EXPECT_EQ(VisibilityOf(Scene, "Portrait"), ESlateVisibility::Hidden);
    EXPECT_EQ(VisibilityOf(Scene, "Box"), ESlateVisibility::Hidden);
    // The talker's own list entry has no user widget, so it is the common text block list that
    // hides it here.
    EXPECT_EQ(VisibilityOf(Scene, "Talker"), ESlateVisibility::Hidden);
    // "Msg" is in neither list and keeps its visibility.
    EXPECT_EQ(VisibilityOf(Scene, "Msg"), ESlateVisibility::Visible);
}

TEST_F(DialogueListEventsTest, AnActorListShowsActorsByNameAndHidesThemWithTheirOwnPropagation)
{
    FLevelActor Tree = SpawnLevelActor(World, "Tree", UPaperSpriteComponent::StaticClass());
    FLevelActor Bush = SpawnLevelActor(World, "Bush", UPaperSpriteComponent::StaticClass());
    // The last argument leaves this actor without a root component, so there is nothing on it to
    // show or hide.
    FLevelActor Mist = SpawnLevelActor(World, "Mist", UPaperSpriteComponent::StaticClass(), false);
    for (const FLevelActor& Actor : {Tree, Bush})
    {
        // Hides root and attached component alike, so each visible flag found later was set by the
        // event.
        Actor.Root->SetVisibility(false, true);
    }
    UQuelvanDialogueEventSetActorList* Event = nullptr;
    UClass* Talk = MakeDialogueSceneClass(
        "ActorList",
        [&Event](ATestDialogueScene& Scene)
        {
            const auto Entry = [](const char* Name, bool bPropagate)
            {
                FQuelvanDialogueEventSetActorParameters Param;
                Param.ActorName = FName(Name);
                Param.ActorComponentClass = UPaperSpriteComponent::StaticClass();
                Param.bVisible = true;
                Param.bVisibilityPropagateToChildren = bPropagate;
                // Never applied by the list.
                Param.RenderTransform = FTransform(FVector(3.f, 0.f, 0.f));
                Param.bRenderTransform = true;
                return Param;
            };
            FQuelvanDialogueEventSetActorListParameters List;
            // "Tree" is listed twice, and "Nobody" matches none of the actors spawned here;
            // neither may stop the other entries from being applied.
            List.ActorParamList = {Entry("Tree", true), Entry("Bush", false), Entry("Mist", true),
                                   Entry("Nobody", true), Entry("Tree", true)};
            // Without a component class the last entry finds nothing, so it hides nothing.
            List.ActorParamList.back().ActorComponentClass = nullptr;
            // If this entry did find the tree, it would undo the first one and the tree's root
            // would end up hidden.
            List.ActorParamList.back().bVisible = false;
            Event = AddEvent<UQuelvanDialogueEventSetActorList>(Scene, List);
            JournalNotifications(Event, "List");
            AddTestEvent(Scene, "Hold", 0);
        });
    ATestDialogueScene* Scene = Push(Talk);
    const FJournal Told = FramesUntilFinished(Event);
    ASSERT_TRUE(Event && Event->IsFinished());
    EXPECT_EQ(Told, (FJournal{"List.PreStart", "Any.PreStart", "List.Start", "Any.Start", "List.Finished"}));
    EXPECT_TRUE(Tree.Root->GetVisibleFlag());
    EXPECT_TRUE(Tree.Attached->GetVisibleFlag());
    EXPECT_TRUE(Bush.Root->GetVisibleFlag());
    // The bush's entry does not propagate: its root is shown while the attached component keeps
    // the false flag set at the beginning.
    EXPECT_FALSE(Bush.Attached->GetVisibleFlag());
    // The entries asked for a move to X = 3, so a location of zero shows that the transform was
    // ignored.
    EXPECT_TRUE(Tree.Actor->GetActorLocation().IsZero());

    // Hidden again entry by entry, each with its own switch; the actor without a root is passed over.
    Bush.Attached->SetVisibility(true);
    // The bush's attached component was just made visible, so that hiding without propagation can
    // be told from hiding with it.
    Scene->DialogueEngineComponent->ProcessPendingActionList(
        FQuelvanDialogueEventWaitPendingActionParameters());
    EXPECT_FALSE(Tree.Root->GetVisibleFlag());
    EXPECT_FALSE(Tree.Attached->GetVisibleFlag());
    EXPECT_FALSE(Bush.Root->GetVisibleFlag());
    // The flag is the component's own, so it stays true although its parent is now hidden.
    EXPECT_TRUE(Bush.Attached->GetVisibleFlag());
    // Passing over the actor must not give it a root either.
    EXPECT_EQ(Mist.Actor->GetRootComponent(), nullptr);
}
