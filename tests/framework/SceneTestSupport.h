/*
 * Gives the framework tests one text journal, scene classes made at run time, and hooks that write
 * what happens into that journal, so a test can compare a whole sequence as a list of strings.
 * MakeSceneClass turns an FSceneClassOptions into a class whose instances inherit the parent's
 * journal-writing overrides. JournalManager and JournalEvent add the entries of managers and
 * events to the same list. The journal lives as long as the test program, so SceneWorldTest
 * empties it before each test.
 */
#pragma once

#include "GameWorldTest.h"
#include "QuelvanScene.h"
#include "QuelvanSceneEvent.h"
#include "QuelvanSceneManager.h"

#include <functional>
#include <string>
#include <vector>

// What the scenes, managers and events of a test did, in order.
inline std::vector<std::string>& SceneJournal()
{
    // The function is inline, so every source file that includes this header shares this one
    // vector.
    static std::vector<std::string> Journal;
    return Journal;
}

// Scenes go by their class's name, other objects by their own.
inline std::string Label(const UObject* Object)
{
    if (!Object)
    {
        return "none";
    }
    // A scene of a class made by MakeSceneClass("PageA") reads "PageA" whatever its instance is
    // called, so expected entries can be written down beforehand.
    return (Object->IsA<AQuelvanSceneBase>() ? Object->GetClass()->GetName() : Object->GetName()).ToUtf8();
}

// A scene that writes its script events to the journal as "<name>.<event>".
class ATestScene : public AQuelvanScene
{
    DECLARE_UCLASS(ATestScene, AQuelvanScene, "/Script/QuelvanFrameworkTests")

public:
    int32 NumOnExit = 0;
    // Called after the "TransOutFinished" entry is written, so whatever the test does here is
    // journalled behind it.
    std::function<void(ATestScene&)> OnReceiveTransOutFinished;

protected:
    void Note(const char* What) { SceneJournal().push_back(Label(this) + "." + What); }
    void ReceiveEnter() override { Note("Enter"); }
    void ReceiveExit() override { Note("Exit"); }
    void ReceiveOnEnter() override { Note("OnEnter"); }
    void ReceiveOnExit() override
    {
        ++NumOnExit;
        Note("OnExit");
    }
    void ReceiveStartTransIn() override { Note("StartTransIn"); }
    void ReceiveStartTransOut() override { Note("StartTransOut"); }
    void ReceiveTransInFinished() override { Note("TransInFinished"); }
    void ReceiveTransOutFinished() override
    {
        Note("TransOutFinished");
        if (OnReceiveTransOutFinished)
        {
            OnReceiveTransOutFinished(*this);
        }
    }
};

// The game's stand-ins: scene classes below ATestScene, registered under content paths, showing
// TestWidgetClass.
struct FSceneClassOptions
{
    FName In;
    FName Out;
    bool bShouldCache = false;
    bool bWithWidget = true;
    bool bAbstract = false;

    // Leaving out the second name resets Out to NAME_None. The setters return the object itself,
    // so calls can be chained, as in Options().Anims("Intro", "Outro").
    FSceneClassOptions& Anims(const char* InName, const char* OutName = nullptr)
    {
        In = InName ? FName(InName) : NAME_None;
        Out = OutName ? FName(OutName) : NAME_None;
        return *this;
    }
    FSceneClassOptions& Cached()
    {
        bShouldCache = true;
        return *this;
    }
    FSceneClassOptions& NoWidget()
    {
        bWithWidget = false;
        return *this;
    }
    FSceneClassOptions& Abstract()
    {
        bAbstract = true;
        return *this;
    }
};
inline FSceneClassOptions Options()
{
    return FSceneClassOptions();
}

inline UClass* MakeSceneClass(const char* Name, const FSceneClassOptions& Options = FSceneClassOptions(),
                              UClass* Parent = ATestScene::StaticClass())
{
    // The name goes in twice: "PageA" gives "/Game/Scenes/PageA.PageA".
    const FString Path = FString::Printf("/Game/Scenes/%s.%s", Name, Name);
    UWidgetBlueprintGeneratedClass* Widget = Options.bWithWidget ? TestWidgetClass() : nullptr;
    // The lambda keeps its own copy of Options, because the class outlives the caller's temporary.
    // The static_cast checks nothing, so Parent must derive from AQuelvanSceneBase.
    return UClass::CreateRuntimeClass(
        Path, Parent,
        [Options, Widget](UObject* Object)
        {
            auto* Scene = static_cast<AQuelvanSceneBase*>(Object);
            Scene->TransInAnimationName = Options.In;
            Scene->TransOutAnimationName = Options.Out;
            Scene->bShouldCache = Options.bShouldCache;
            Scene->WidgetClass = Widget;
        },
        Options.bAbstract ? CLASS_CompiledFromBlueprint | CLASS_Abstract : CLASS_CompiledFromBlueprint);
}

// The game world of GameWorldTest, with the scene journal emptied before each test.
class SceneWorldTest : public GameWorldTest
{
protected:
    void SetUp() override
    {
        // Emptied ahead of the base SetUp, so entries made while the world starts are kept.
        SceneJournal().clear();
        GameWorldTest::SetUp();
    }
    AQuelvanSceneManager* SpawnManager(const FActorSpawnParameters& Parameters = FActorSpawnParameters())
    {
        return World->SpawnActor<AQuelvanSceneManager>(Parameters);
    }
    // The labels of the stacked scenes, bottom first.
    static std::vector<std::string> Stack(const AQuelvanSceneManager* Manager)
    {
        std::vector<std::string> Labels;
        for (const TObjectPtr<AQuelvanSceneBase>& Scene : Manager->SceneStack)
        {
            Labels.push_back(Label(Scene.Get()));
        }
        return Labels;
    }
};

// Writes the manager's broadcasts and an event's completions to the journal.
inline void JournalManager(AQuelvanSceneManager* Manager)
{
    // A null side is written as none, for example "Top(none->PageA)".
    Manager->OnTopSceneChanged.AddLambda(
        [](AQuelvanSceneBase* Prev, AQuelvanSceneBase* Current)
        { SceneJournal().push_back("Top(" + Label(Prev) + "->" + Label(Current) + ")"); });
    Manager->OnAddScene.AddLambda([](AQuelvanSceneBase* Scene)
                                  { SceneJournal().push_back("Add(" + Label(Scene) + ")"); });
}

inline void JournalEvent(UQuelvanSceneEvent* Event, const char* Name)
{
    const std::string Tag(Name);
    auto In = [Tag](UQuelvanSceneEvent*) { SceneJournal().push_back(Tag + ".InDone"); };
    auto Out = [Tag](UQuelvanSceneEvent*) { SceneJournal().push_back(Tag + ".OutDone"); };
    // The type of the event decides what can be journalled: a push reports the transition in, a
    // pop or remove the transition out, and a change both. An event of another type gets no hook.
    if (auto* Push = Cast<UQuelvanPushSceneEvent>(Event))
    {
        Push->OnTransInFinishedNative.AddLambda(In);
    }
    else if (auto* Pop = Cast<UQuelvanPopSceneEvent>(Event))
    {
        Pop->OnTransOutFinishedNative.AddLambda(Out);
    }
    else if (auto* Remove = Cast<UQuelvanRemoveSceneEvent>(Event))
    {
        Remove->OnTransOutFinishedNative.AddLambda(Out);
    }
    else if (auto* Change = Cast<UQuelvanChangeSceneEvent>(Event))
    {
        Change->OnTransInFinishedNative.AddLambda(In);
        Change->OnTransOutFinishedNative.AddLambda(Out);
    }
}
