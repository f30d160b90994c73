// Tutorials page by page in each execution mode, the first run, starts and stops while running, refused
// starts, cached pages shown again, and a page whose manager has gone.
#include "QuelvanGameInstance.h"
#include "QuelvanTutorialSystem.h"
#include "SceneTestSupport.h"
#include "world/GameplayStatics.h"

namespace
{
using FJournal = std::vector<std::string>;

// A tutorial page that writes its script events to the journal, as ATestScene does.
class ATestTutorialPage : public AQuelvanTutorialScene
{
    DECLARE_UCLASS(ATestTutorialPage, AQuelvanTutorialScene, "/Script/QuelvanFrameworkTests")

protected:
    void Note(const char* What) { SceneJournal().push_back(Label(this) + "." + What); }
    void ReceiveEnter() override { Note("Enter"); }
    void ReceiveOnExit() override { Note("OnExit"); }
};

// The parent matters: with MakeSceneClass's default parent the class would be a plain scene, which
// the tutorial system refuses.
UClass* MakePage(const char* Name, const FSceneClassOptions& PageOptions = Options())
{
    return MakeSceneClass(Name, PageOptions, ATestTutorialPage::StaticClass());
}

class TutorialTest : public SceneWorldTest
{
protected:
    UClass* GetGameInstanceClass() const override { return UQuelvanGameInstance::StaticClass(); }

    // Spawned as a level would place it: its properties are set before its components register and it
    // begins play.
    AQuelvanTutorialSystem* SpawnSystem(EQuelvanTutorialExecMode Mode, const std::vector<UClass*>& Pages,
                                        const std::function<void(AQuelvanTutorialSystem&)>& Configure = {})
    {
        FActorSpawnParameters Parameters;
        Parameters.bDeferConstruction = true;
        auto* System = World->SpawnActor<AQuelvanTutorialSystem>(Parameters);
        System->TutorialExecMode = Mode;
        for (UClass* Page : Pages)
        {
            System->TutorialSceneClassList.emplace_back(Page);
        }
        // Runs last before spawning is finished, so it can overrule the settings above, such as
        // clearing SceneManagerClass before a manager is made.
        if (Configure)
        {
            Configure(*System);
        }
        System->FinishSpawning(FTransform(), true);
        // Held so that a test can still read the system after it is destroyed.
        return Hold(System);
    }
    // Runs frames until the manager's queue is empty.
    void Settle(AQuelvanSceneManager* Manager)
    {
        // Stops after 100 frames, which is 12.5 seconds of game time at 0.125 each, so a queue
        // that never empties fails the checks that follow instead of hanging the program. A null
        // manager runs no frames.
        for (int32 I = 0; I < 100 && Manager && !Manager->SceneEventList.empty(); ++I)
        {
            Frames(1);
        }
    }
    ATestTutorialPage* TopPage(AQuelvanSceneManager* Manager)
    {
        // Holding the page lets a test look at it after the manager has destroyed it. The result
        // is null when the top scene is not a test page.
        return Hold(Cast<ATestTutorialPage>(Manager->GetTopScene()));
    }
};

class TutorialModeTest : public TutorialTest, public ::testing::WithParamInterface<EQuelvanTutorialExecMode>
{
};

class TutorialWithoutSuiteGameInstanceTest : public TutorialTest
{
protected:
    // A plain UGameInstance is not a UQuelvanGameInstance, which FirstAppRun depends on.
    UClass* GetGameInstanceClass() const override { return UGameInstance::StaticClass(); }
};
} // namespace

TEST_P(TutorialModeTest, PagesRunOneAfterAnotherUntilTheListIsDone)
{
    const std::vector<std::string> Names{"PageA", "PageB", "PageC"};
    // Only the middle page has animations, so the run passes from a page without them to one with
    // them and back. At 0.125 seconds a frame, "Intro" lasts four frames and "Outro" two.
    const std::vector<UClass*> Pages{MakePage("PageA"), MakePage("PageB", Options().Anims("Intro", "Outro")),
                                     MakePage("PageC")};
    AQuelvanTutorialSystem* System = SpawnSystem(GetParam(), Pages);
    AQuelvanSceneManager* Manager = System->GetSceneManager();
    ASSERT_NE(Manager, nullptr);
    EXPECT_TRUE(Manager->HasActorBegunPlay());
    EXPECT_EQ(Manager->GetParentActor(), System);
    // Manual queues nothing by itself, so the test starts it here. The other modes have queued
    // their first page while spawning, and from here on all three must behave alike.
    if (GetParam() == EQuelvanTutorialExecMode::Manual)
    {
        EXPECT_TRUE(Manager->SceneEventList.empty());
        // The result tells whether a tutorial was already running, not whether the start worked:
        // it is false here although the first page gets queued.
        EXPECT_FALSE(System->StartTutorial());
    }
    ASSERT_EQ(Manager->GetNumSceneEvent(), 1);

    for (size_t Index = 0; Index < Pages.size(); ++Index)
    {
        SCOPED_TRACE(Index);
        Settle(Manager);
        ASSERT_EQ(Stack(Manager), FJournal{Names[Index]});
        ATestTutorialPage* Page = TopPage(Manager);
        EXPECT_EQ(Page->GetTutorialSystem(), System);
        EXPECT_TRUE(System->IsTutorialRunning());
        EXPECT_EQ(System->GetCurrentTutorialIndex(), int32(Index));
        EXPECT_FALSE(Page->IsTutorialTaskFinished());

        // Emptied so that the journal holds only what finishing this page sets off.
        SceneJournal().clear();
        Page->FinishTutorialTask();
        EXPECT_TRUE(Page->IsTutorialTaskFinished());
        // The index moves within FinishTutorialTask itself, before any frame has run.
        EXPECT_EQ(System->GetCurrentTutorialIndex(), int32(Index) + 1);
        Settle(Manager);
        // The page has exited (and gone) before the next one enters.
        EXPECT_TRUE(Page->IsActorBeingDestroyed());
        // At index 0 this becomes {"PageA.OnExit", "PageB.Enter"}; at the last page it stays
        // {"PageC.OnExit"}.
        FJournal Expected{Names[Index] + ".OnExit"};
        if (Index + 1 < Pages.size())
        {
            Expected.push_back(Names[Index + 1] + ".Enter");
        }
        EXPECT_EQ(SceneJournal(), Expected);
    }
    EXPECT_TRUE(Manager->SceneStack.empty());
    EXPECT_FALSE(System->IsTutorialRunning());
    // The index rests one past the last page, which is 3 for three pages.
    EXPECT_EQ(System->GetCurrentTutorialIndex(), 3);
}

INSTANTIATE_TEST_SUITE_P(EachMode, TutorialModeTest,
                         ::testing::Values(EQuelvanTutorialExecMode::FirstAppRun,
                                           EQuelvanTutorialExecMode::EveryAppRun,
                                           EQuelvanTutorialExecMode::Manual));

TEST_F(TutorialTest, FirstAppRunStartsOnlyDuringTheRunThatCreatedTheSlot)
{
    UClass* Welcome = MakePage("Welcome");
    AQuelvanTutorialSystem* First = SpawnSystem(EQuelvanTutorialExecMode::FirstAppRun, {Welcome});
    Settle(First->GetSceneManager());
    EXPECT_TRUE(First->IsTutorialRunning());
    // The slot was written at once; a tutorial of a later level in the same run still starts.
    EXPECT_TRUE(UGameplayStatics::DoesSaveGameExist(FString("QuelvanSaveGame"), 0));
    AQuelvanTutorialSystem* Later = SpawnSystem(EQuelvanTutorialExecMode::FirstAppRun, {Welcome});
    Settle(Later->GetSceneManager());
    EXPECT_TRUE(Later->IsTutorialRunning());

    // Drops the references to the old run's systems so that they can be collected with it. EndRun
    // and StartRun leave the save folder alone, so the new game instance finds the slot written
    // above.
    Held.clear();
    EndRun();
    StartRun();
    AQuelvanTutorialSystem* NextRun = SpawnSystem(EQuelvanTutorialExecMode::FirstAppRun, {Welcome});
    // Checked without running frames, since the start would already be queued when spawning
    // returns.
    EXPECT_TRUE(NextRun->GetSceneManager()->SceneEventList.empty());
    EXPECT_FALSE(NextRun->IsTutorialRunning());
}

TEST_F(TutorialWithoutSuiteGameInstanceTest, FirstAppRunWarnsAndStartsNothing)
{
    AQuelvanTutorialSystem* System =
        SpawnSystem(EQuelvanTutorialExecMode::FirstAppRun, {MakePage("Welcome")});
    EXPECT_TRUE(System->GetSceneManager()->SceneEventList.empty());
    // SetUp resets the message log, so the counts below cover this test alone: one message and one
    // notification.
    const std::vector<FMessageLogEntry>& Entries = FMessageLog::GetEntries(FName("QuelvanFramework"));
    ASSERT_EQ(Entries.size(), 1u);
    EXPECT_EQ(Entries[0].Severity, EMessageSeverity::Warning);
    EXPECT_EQ(
        Entries[0].Text.ToString(),
        FString("EQuelvanTutorialExecMode::FirstAppRun need your GameInstance to be inherited from "
                "UQuelvanGameInstance, please set GameInstanceClass in Project Settings -> Maps & Modes"));
    const std::vector<FMessageLogNotification>& Notes =
        FMessageLog::GetNotifications(FName("QuelvanFramework"));
    ASSERT_EQ(Notes.size(), 1u);
    EXPECT_EQ(Notes[0].Text.ToString(), FString("Can't use EQuelvanTutorialExecMode::FirstAppRun"));
    EXPECT_EQ(Notes[0].SeverityFilter, EMessageSeverity::Info);
    EXPECT_FALSE(Notes[0].bForced);
}

TEST_F(TutorialTest, StartsWhileRunningChangeNothingAndRestartShowsTheGivenPage)
{
    AQuelvanTutorialSystem* System = SpawnSystem(EQuelvanTutorialExecMode::Manual,
                                                 {MakePage("PageA"), MakePage("PageB"), MakePage("PageC")});
    AQuelvanSceneManager* Manager = System->GetSceneManager();
    // With nothing running there is nothing to stop, so the answer is false.
    EXPECT_FALSE(System->StopTutorial());
    EXPECT_FALSE(System->StartTutorial());
    Settle(Manager);
    ASSERT_EQ(Stack(Manager), FJournal{"PageA"});

    // Running: nothing is queued, though the index is stored.
    EXPECT_TRUE(System->StartTutorial());
    EXPECT_TRUE(System->StartTutorialByIndex(2));
    EXPECT_TRUE(Manager->SceneEventList.empty());
    // The index now differs from the page on show: it reads 2 while PageA, at index 0, is still on
    // the stack.
    EXPECT_EQ(System->GetCurrentTutorialIndex(), 2);

    // The page exits while still stacked, so its exit handler starts nothing.
    ATestTutorialPage* Page = TopPage(Manager);
    EXPECT_TRUE(System->StopTutorial());
    // Stopping takes effect at once, so the stack is checked without running frames.
    EXPECT_TRUE(Manager->SceneStack.empty());
    EXPECT_TRUE(Page->IsActorBeingDestroyed());
    EXPECT_TRUE(Manager->SceneEventList.empty());
    EXPECT_FALSE(System->StopTutorial());

    EXPECT_FALSE(System->StartTutorialByIndex(0));
    Settle(Manager);
    ASSERT_EQ(Stack(Manager), FJournal{"PageA"});
    // Unlike StartTutorialByIndex, this replaces a running page. PageA leaves the stack within the
    // call, and PageC appears once the queue has been worked through.
    System->RestartTutorial(2);
    EXPECT_TRUE(Manager->SceneStack.empty());
    Settle(Manager);
    EXPECT_EQ(Stack(Manager), FJournal{"PageC"});
    EXPECT_EQ(System->GetCurrentTutorialIndex(), 2);
}

TEST_F(TutorialTest, RefusedStartsStoreTheIndexAndShowNothing)
{
    UClass* Page = MakePage("PageA");
    UClass* AbstractPage = MakePage("AbstractPage", Options().Abstract());
    UClass* NotAPage = MakeSceneClass("PlainScene");
    const auto NoManager = [](AQuelvanTutorialSystem& System) { System.SceneManagerClass = nullptr; };
    // Every case uses the list {Page, NotAPage, AbstractPage}, so 0 to 2 are in range and 3 is the
    // first index past the end. Index 0 names a good page and is refused only because there is no
    // manager.
    const struct
    {
        const char* Name;
        int32 Index;
        std::function<void(AQuelvanTutorialSystem&)> Configure;
    } Cases[] = {
        {"negative index", -1, {}},     {"past the end", 3, {}},
        {"not a tutorial page", 1, {}}, {"a page the manager cannot spawn", 2, {}},
        {"no manager", 0, NoManager},
    };
    for (const auto& Case : Cases)
    {
        AQuelvanTutorialSystem* System =
            SpawnSystem(EQuelvanTutorialExecMode::Manual, {Page, NotAPage, AbstractPage}, Case.Configure);
        EXPECT_FALSE(System->StartTutorialByIndex(Case.Index)) << Case.Name;
        // The refused index is stored as given, even -1 or 3, so GetCurrentTutorialIndex can lie
        // outside the list.
        EXPECT_EQ(System->GetCurrentTutorialIndex(), Case.Index) << Case.Name;
        AQuelvanSceneManager* Manager = System->GetSceneManager();
        // Only the last case has a Configure, so the manager must be null there and present in the
        // others.
        EXPECT_EQ(Manager == nullptr, Case.Configure != nullptr) << Case.Name;
        EXPECT_TRUE(!Manager || Manager->SceneEventList.empty()) << Case.Name;
        EXPECT_FALSE(System->IsTutorialRunning()) << Case.Name;
        // Takes this system out of the shared world before the next case spawns its own.
        System->Destroy();
    }
}

TEST_F(TutorialTest, ACachedPageShownAgainCallsItsSystemOncePerTask)
{
    // Listed twice below, so indexes 0 and 1 are both shown by the same cached actor.
    UClass* Cached = MakePage("CachedPage", Options().Cached());
    AQuelvanTutorialSystem* System =
        SpawnSystem(EQuelvanTutorialExecMode::Manual, {Cached, Cached, MakePage("LastPage")});
    AQuelvanSceneManager* Manager = System->GetSceneManager();
    System->StartTutorial();
    Settle(Manager);
    ATestTutorialPage* Page = TopPage(Manager);
    ASSERT_NE(Page, nullptr);
    Page->FinishTutorialTask();
    EXPECT_EQ(System->GetCurrentTutorialIndex(), 1);
    Settle(Manager);
    // Compares pointers: the second showing must reuse the object, not spawn another of its class.
    ASSERT_EQ(TopPage(Manager), Page);
    // The finished flag is never reset, so the page shown again still reads as finished.
    EXPECT_TRUE(Page->IsTutorialTaskFinished());

    // Finishing again must count although the flag is already set, and must count once. The index
    // goes from 1 to 2 with a single event queued; a second call to the system for the same task
    // could move it to 3.
    Page->FinishTutorialTask();
    EXPECT_EQ(System->GetCurrentTutorialIndex(), 2);
    EXPECT_EQ(Manager->GetNumSceneEvent(), 1);
    Settle(Manager);
    EXPECT_EQ(Stack(Manager), FJournal{"LastPage"});
}

TEST_F(TutorialTest, ATaskFinishedAfterTheManagerIsGoneOnlyMovesTheIndex)
{
    AQuelvanTutorialSystem* System = SpawnSystem(
        EQuelvanTutorialExecMode::Manual, {MakePage("CachedPage", Options().Cached()), MakePage("PageB")});
    System->StartTutorial();
    Settle(System->GetSceneManager());
    ATestTutorialPage* Page = TopPage(System->GetSceneManager());
    ASSERT_NE(Page, nullptr);

    // Removes the manager while the system stays. The page was held by TopPage, so it is still in
    // memory to finish its task.
    System->SceneManagerChildActor->SetChildActorClass(nullptr);
    ASSERT_EQ(System->GetSceneManager(), nullptr);
    Page->FinishTutorialTask();
    EXPECT_EQ(System->GetCurrentTutorialIndex(), 1);
    // Gives a start that was put off to a later frame the chance to show itself.
    Frames(3);
    EXPECT_FALSE(System->IsTutorialRunning());
    // False here means refused, as there is no manager to show PageB.
    EXPECT_FALSE(System->StartTutorial());
}
