// The dialogue queue: scenes pushed one after another through the default manager, with a random pick of
// their class, their contexts, and the scenes' transitions told again under the queue's names.
#include "DialogueFixture.h"
#include "QuelvanDialogueFunctionLibrary.h"
#include "ScopedRandSource.h"

#include <algorithm>

namespace
{
class DialogueQueueTest : public DialogueTest
{
protected:
    void SetUp() override
    {
        DialogueTest::SetUp();
        Queue = AddDialogueQueue(World->SpawnActor<AActor>());
    }

    // Journals the queue's three notifications (reflected and twin) with the scene's class, and whether
    // the skip mode was on when the transition out was told.
    void JournalQueue()
    {
        const auto Label = [](AQuelvanDialogueScene* Scene)
        { return Scene ? Scene->GetClass()->GetName().ToUtf8() : std::string("none"); };
        Queue->OnStartTransInDialogueSceneEvent.AddLambda([Label](AQuelvanDialogueScene* S)
                                                          { Note("Queue.StartTransIn " + Label(S)); });
        Queue->OnStartTransInDialogueSceneEventNative.AddLambda(
            [Label](AQuelvanDialogueScene* S) { Note("Queue.StartTransIn.Native " + Label(S)); });
        Queue->OnTransInDialogueSceneFinishedEvent.AddLambda([Label](AQuelvanDialogueScene* S)
                                                             { Note("Queue.TransInFinished " + Label(S)); });
        Queue->OnTransInDialogueSceneFinishedEventNative.AddLambda(
            [Label](AQuelvanDialogueScene* S) { Note("Queue.TransInFinished.Native " + Label(S)); });
        Queue->OnStartTransOutDialogueSceneEvent.AddLambda(
            [this, Label](AQuelvanDialogueScene* S)
            {
                Note("Queue.StartTransOut " + Label(S) +
                     (UQuelvanDialogueFunctionLibrary::IsSkipEvent(World) ? " skipping" : ""));
            });
        Queue->OnStartTransOutDialogueSceneEventNative.AddLambda(
            [Label](AQuelvanDialogueScene* S) { Note("Queue.StartTransOut.Native " + Label(S)); });
    }
    static FJournal QueueEntries(const FJournal& Journal)
    {
        FJournal Entries;
        std::copy_if(Journal.begin(), Journal.end(), std::back_inserter(Entries),
                     [](const std::string& Entry) { return Entry.rfind("Queue.", 0) == 0; });
        return Entries;
    }

    UQuelvanDialogueQueueComponent* Queue = nullptr;
};

// A dialogue that waits until the test lets it end; its events are listed in Waits.
FDialogueScript WaitingDialogue(std::vector<UTestDialogueEvent*>& Waits)
{
    return [&Waits](ATestDialogueScene& Scene) { Waits.push_back(AddTestEvent(Scene, "Wait", 0)); };
}
} // namespace

TEST_F(DialogueQueueTest, TwoScenesPlayOneAfterTheOtherWithTheChosenPickAndTheirContexts)
{
    std::vector<UTestDialogueEvent*> Waits;
    UClass* A1 = MakeDialogueSceneClass("QueueA1", WaitingDialogue(Waits));
    UClass* A2 = MakeDialogueSceneClass("QueueA2", WaitingDialogue(Waits));
    UClass* A3 = MakeDialogueSceneClass("QueueA3", WaitingDialogue(Waits));
    UClass* B = MakeDialogueSceneClass("QueueB", WaitingDialogue(Waits));
    UObject* ContextA = Hold(NewObject<UTestDialogueEvent>());
    UObject* ContextB = Hold(NewObject<UTestDialogueEvent>());
    JournalQueue();

    FQuelvanDialogueQueueInfo First;
    First.DialogueContext = ContextA;
    First.DialogueSceneClassPathList = {FSoftClassPath(A1), FSoftClassPath(A2), FSoftClassPath(A3)};
    // 16384 of 32767 among three candidates is the second.
    FScopedRandSource Rand({16384});
    EXPECT_FALSE(Queue->IsComponentTickEnabled());
    EXPECT_TRUE(Queue->EnqueueDialogue(First));
    EXPECT_TRUE(Queue->EnqueueDialogueBySceneClass(ContextB, B, true));
    EXPECT_TRUE(Queue->IsComponentTickEnabled());

    // Frame 1: the head's turn: its pick is pushed with its context; the second entry waits.
    Frame();
    AQuelvanDialogueScene* SceneA = Hold(Queue->GetCurrentDialogueScene());
    ASSERT_TRUE(SceneA);
    EXPECT_EQ(SceneA->GetClass(), A2);
    EXPECT_EQ(SceneA->GetDialogueContext(), ContextA);
    EXPECT_EQ(Rand.Count, 1);
    EXPECT_FALSE(Queue->IsQueueEmpty());

    // Frame 2 the manager accepts the push, frame 3 the scene starts its entry, frame 4 it has entered.
    EXPECT_EQ(QueueEntries(Frame()), FJournal{});
    EXPECT_EQ(QueueEntries(Frame()),
              (FJournal{"Queue.StartTransIn QueueA2", "Queue.StartTransIn.Native QueueA2"}));
    EXPECT_EQ(QueueEntries(Frame()),
              (FJournal{"Queue.TransInFinished QueueA2", "Queue.TransInFinished.Native QueueA2"}));

    // The second scene waits as long as the first one runs.
    Frames(10);
    EXPECT_EQ(Queue->GetCurrentDialogueScene(), SceneA);
    EXPECT_EQ(Stack(), std::vector<std::string>{"QueueA2"});
    ASSERT_EQ(Waits.size(), 1u);

    // The first dialogue ends: its transition out switches the skip mode off before it is told.
    UQuelvanDialogueFunctionLibrary::StartSkipEvent(World);
    Waits[0]->bReady = true;
    const TWeakObjectPtr<AQuelvanDialogueScene> WeakA = SceneA;
    FJournal Told;
    for (int32 I = 0; I < 20 && WeakA.IsValid(); ++I)
    {
        const FJournal Entries = QueueEntries(Frame());
        Told.insert(Told.end(), Entries.begin(), Entries.end());
        // Pushed only once the first scene is gone.
        EXPECT_EQ(Stack().size(), WeakA.IsValid() ? 1u : 0u);
    }
    ASSERT_FALSE(WeakA.IsValid());
    EXPECT_EQ(Told, (FJournal{"Queue.StartTransOut QueueA2", "Queue.StartTransOut.Native QueueA2"}));
    EXPECT_FALSE(UQuelvanDialogueFunctionLibrary::IsSkipEvent(World));
    EXPECT_EQ(Queue->GetCurrentDialogueScene(), nullptr);

    // The frame after the first scene is destroyed, the second is pushed with its own context.
    Frame();
    AQuelvanDialogueScene* SceneB = Queue->GetCurrentDialogueScene();
    ASSERT_TRUE(SceneB);
    EXPECT_EQ(SceneB->GetClass(), B);
    EXPECT_EQ(SceneB->GetDialogueContext(), ContextB);
    EXPECT_TRUE(Queue->IsQueueEmpty());
    // The next tick finds the queue empty and switches ticking off.
    Frame();
    EXPECT_FALSE(Queue->IsComponentTickEnabled());
    Settle();
    EXPECT_EQ(Stack(), std::vector<std::string>{"QueueB"});
}

TEST_F(DialogueQueueTest, ThePickScalesTheLow15BitsOfRandToTheCandidates)
{
    struct FCase
    {
        int32 Rand;
        int32 Num;
        int32 Index;
    };
    for (const FCase& Case : {FCase{0, 3, 0}, FCase{10922, 3, 0}, FCase{10923, 3, 1}, FCase{21845, 3, 2},
                              FCase{32767, 3, 2}, FCase{0x18000, 3, 0}, FCase{0x7FFFFFFF, 3, 2},
                              FCase{32767, 1, 0}, FCase{16383, 2, 0}, FCase{16384, 2, 1}, FCase{32767, 7, 6}})
    {
        EXPECT_EQ(UQuelvanDialogueQueueComponent::PickIndex(Case.Rand, Case.Num), Case.Index)
            << Case.Rand << " of " << Case.Num;
    }
    // Over many draws of the C runtime's rand every candidate comes up.
    std::vector<int32> Picks(3, 0);
    for (int32 I = 0; I < 300; ++I)
    {
        ++Picks[size_t(UQuelvanDialogueQueueComponent::PickIndex(FRandSource::Rand(), 3))];
    }
    EXPECT_GT(*std::min_element(Picks.begin(), Picks.end()), 50);
}

TEST_F(DialogueQueueTest, EntriesTheQueueRefusesLosesOrPassesOver)
{
    std::vector<UTestDialogueEvent*> Waits;
    UClass* Talk = MakeDialogueSceneClass("QueueTalk", WaitingDialogue(Waits));
    UClass* Plain = MakePlainSceneClass("QueuePlain");

    // Refused at once: nothing is queued and the queue does not tick.
    EXPECT_FALSE(Queue->EnqueueDialogue(FQuelvanDialogueQueueInfo()));
    EXPECT_FALSE(Queue->EnqueueDialogueBySceneClass(nullptr, nullptr, false));
    EXPECT_FALSE(Queue->EnqueueDialogueBySceneClass(nullptr, Plain, false));
    EXPECT_TRUE(Queue->IsQueueEmpty());
    EXPECT_FALSE(Queue->IsComponentTickEnabled());

    // A path that does not load and an empty path are lost at their turn; a scene that is no dialogue
    // scene is pushed, but is not waited for.
    const auto Entry = [](FSoftClassPath Path)
    {
        FQuelvanDialogueQueueInfo Info;
        Info.DialogueSceneClassPathList = {Path};
        return Info;
    };
    EXPECT_TRUE(Queue->EnqueueDialogue(Entry(FSoftClassPath("/Game/Dialogue/Missing.Missing_C"))));
    EXPECT_TRUE(Queue->EnqueueDialogue(Entry(FSoftClassPath())));
    EXPECT_TRUE(Queue->EnqueueDialogue(Entry(FSoftClassPath(Plain))));
    EXPECT_TRUE(Queue->EnqueueDialogueBySceneClass(nullptr, Talk, false));

    Frames(2);
    EXPECT_TRUE(Manager->SceneEventList.empty());
    EXPECT_FALSE(Queue->IsQueueEmpty());
    Frame();
    ASSERT_EQ(Manager->SceneEventList.size(), 1u);
    EXPECT_EQ(Manager->SceneEventList[0]->GetTransInScene()->GetClass(), Plain);
    EXPECT_EQ(Queue->GetCurrentDialogueScene(), nullptr);
    Frame();
    ASSERT_EQ(Manager->SceneEventList.size(), 2u);
    EXPECT_EQ(Queue->GetCurrentDialogueScene()->GetClass(), Talk);
    EXPECT_TRUE(Queue->IsQueueEmpty());
    Frame();
    EXPECT_FALSE(Queue->IsComponentTickEnabled());
}

TEST_F(DialogueQueueTest, ACachedDialogueSceneHoldsTheQueueForAsLongAsItLives)
{
    UClass* Cached = MakeDialogueSceneClass(
        "QueueCached", [](ATestDialogueScene& Scene) { AddTestEvent(Scene, "Once"); },
        SceneOptions().Cached());
    UClass* Next =
        MakeDialogueSceneClass("QueueNext", [](ATestDialogueScene& Scene) { AddTestEvent(Scene, "Next"); });
    EXPECT_TRUE(Queue->EnqueueDialogueBySceneClass(nullptr, Cached, false));
    EXPECT_TRUE(Queue->EnqueueDialogueBySceneClass(nullptr, Next, false));
    Frame();
    AQuelvanDialogueScene* Scene = Queue->GetCurrentDialogueScene();
    ASSERT_TRUE(Scene);

    // Its dialogue runs out and it leaves the stack, but it is kept, so the next entry never comes.
    Frames(40);
    EXPECT_TRUE(Stack().empty());
    EXPECT_TRUE(Manager->SceneEventList.empty());
    EXPECT_EQ(Queue->GetCurrentDialogueScene(), Scene);
    EXPECT_FALSE(Scene->IsSceneRunning());
    EXPECT_FALSE(Queue->IsQueueEmpty());
}

TEST_F(DialogueQueueTest, WithoutItsSceneManagerTheQueueWaits)
{
    UClass* Talk =
        MakeDialogueSceneClass("QueueOrphan", [](ATestDialogueScene& Scene) { AddTestEvent(Scene, "E"); });
    Manager->Destroy();
    Manager = nullptr;
    EXPECT_TRUE(Queue->EnqueueDialogueBySceneClass(nullptr, Talk, false));
    Frames(5);
    EXPECT_FALSE(Queue->IsQueueEmpty());
    EXPECT_TRUE(Queue->IsComponentTickEnabled());
    EXPECT_EQ(Queue->GetCurrentDialogueScene(), nullptr);
    const std::vector<AActor*> Actors = World->GetActors();
    EXPECT_EQ(std::count_if(Actors.begin(), Actors.end(),
                            [](AActor* Actor) { return Actor->IsA<AQuelvanDialogueScene>(); }),
              0);
}
