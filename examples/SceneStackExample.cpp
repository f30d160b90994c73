// The scene stack of a small game: a title screen, a menu over it, an options page that replaces the menu,
// a pop back to the title and a change to the credits that clears the stack. Each scene's widget fades in
// and out; the program prints, frame by frame at 8 frames per second, what the scenes and the manager
// report and the stack whenever its top changes.
#include "SceneStackExample.h"

#include "EngineLoop.h"
#include "QuelvanScene.h"
#include "QuelvanSceneManager.h"
#include "QuelvanSceneManagerLibrary.h"
#include "ui/CanvasPanel.h"
#include "ui/Viewport.h"
#include "world/GameInstance.h"
#include "world/PlayerController.h"
#include "world/World.h"

#include <cstdio>
#include <string>

namespace
{
uint64 GFrame = 0;

std::string NameOf(const UObject* Object)
{
    return Object ? Object->GetClass()->GetName().ToUtf8() : std::string("none");
}

void Say(const std::string& Line)
{
    std::printf("frame %2llu: %s\n", static_cast<unsigned long long>(GFrame), Line.c_str());
}

// The game's scene class: it says what happens to it.
class AExampleScene : public AQuelvanScene
{
    DECLARE_UCLASS(AExampleScene, AQuelvanScene, "/Script/QuelvanExample")

protected:
    void ReceiveEnter() override { Say(NameOf(this) + " enters, fading in"); }
    void ReceiveOnEnter() override { Say(NameOf(this) + " is on screen"); }
    void ReceiveExit() override { Say(NameOf(this) + " exits, fading out"); }
    void ReceiveOnExit() override { Say(NameOf(this) + " is gone"); }
};

UClass* MakeScreenWidgetClass()
{
    UWidgetBlueprintGeneratedClass* Class = UWidgetBlueprintGeneratedClass::Create(
        FString("/Game/UI/WBP_Screen.WBP_Screen_C"), UUserWidget::StaticClass(),
        [](UWidgetTree& Tree, UUserWidget&)
        { Tree.RootWidget = Tree.ConstructWidget<UCanvasPanel>("Root"); });
    Class->Animations.push_back(UWidgetAnimation::Create(GetTransientPackage(), FName("Fade"), 0.25f));
    return Class;
}

// A scene class of the game: its widget fades in with "Fade" and out with the same animation reversed.
UClass* MakeSceneClass(const char* Name, UClass* WidgetClass)
{
    return UClass::CreateRuntimeClass(FString::Printf("/Game/Scenes/%s.%s", Name, Name),
                                      AExampleScene::StaticClass(),
                                      [WidgetClass](UObject* Object)
                                      {
                                          auto* Scene = static_cast<AQuelvanSceneBase*>(Object);
                                          Scene->WidgetClass = WidgetClass;
                                          Scene->TransInAnimationName = FName("Fade");
                                          Scene->TransOutAnimationName = FName("Fade");
                                      });
}

void PrintStack(const AQuelvanSceneManager& Manager)
{
    std::string Line = "stack [";
    for (size_t I = 0; I < Manager.SceneStack.size(); ++I)
    {
        Line += (I ? ", " : "") + NameOf(Manager.SceneStack[I].Get());
    }
    Say(Line + "]");
}

// Runs frames until the manager's queue is empty.
void Settle(AQuelvanSceneManager& Manager)
{
    for (int32 I = 0; I < 100 && !Manager.SceneEventList.empty(); ++I)
    {
        ++GFrame;
        FEngineLoop::Tick(0.125f);
    }
}
} // namespace

void RunSceneStackExample()
{
    std::printf("\nScene stack at 8 frames per second:\n");
    TObjectPtr<UGameInstance> GameInstance = NewObject<UGameInstance>();
    GameInstance->Init();
    UWorld* World = UWorld::CreateWorld(EWorldType::Game, true, FName("ExampleWorld"), GameInstance.Get());
    TObjectPtr<UGameViewportClient> Viewport = NewObject<UGameViewportClient>();
    APlayerController::CreateLocalPlayerController(World, 0);
    World->BeginPlay();

    UClass* Screen = MakeScreenWidgetClass();
    UClass* Title = MakeSceneClass("Title", Screen);
    UClass* Menu = MakeSceneClass("Menu", Screen);
    UClass* Options = MakeSceneClass("Options", Screen);
    UClass* Credits = MakeSceneClass("Credits", Screen);

    AQuelvanSceneManager* Manager = UQuelvanSceneManagerLibrary::GetDefaultSceneManager(World);
    Manager->OnAddSceneNative.AddLambda([](AQuelvanSceneBase* Scene)
                                        { Say("request accepted for " + NameOf(Scene)); });
    Manager->OnTopSceneChangedNative.AddLambda(
        [Manager](AQuelvanSceneBase* Prev, AQuelvanSceneBase* Current)
        {
            Say("top " + NameOf(Prev) + " -> " + NameOf(Current));
            PrintStack(*Manager);
        });

    Say("push Title");
    Manager->PushSceneByClass(Title, true, 0);
    Settle(*Manager);
    Say("push Menu");
    UQuelvanSceneEvent* MenuPush = Manager->PushSceneByClass(Menu, true, 0);
    Cast<UQuelvanPushSceneEvent>(MenuPush)->OnTransInFinishedNative.AddLambda(
        [](UQuelvanSceneEvent*) { Say("the push of Menu has finished"); });
    Settle(*Manager);
    Say("change Menu to Options");
    Manager->ChangeSceneByClass(Options, false, true, 0);
    Settle(*Manager);
    Say("pop");
    Manager->PopScene();
    Settle(*Manager);
    Say("change to Credits, clearing the stack");
    Manager->ChangeSceneByClass(Credits, true, true, 0);
    Settle(*Manager);

    // The manager's end of play clears what is left.
    Say("the world closes");
    World->DestroyWorld();
    GameInstance->Shutdown();
    GameInstance = nullptr;
    Viewport = nullptr;
    CollectGarbage();
}
