/*
 * Turns the state of a running game into a printed log that gains an entry only for frames in
 * which something worth telling happened. Callbacks and callers append lines to one shared note
 * list through the static Note, while Look takes a snapshot of the scene stack, the mode and the
 * dialogue widget. Observe is meant to run once after each frame: it adds notes for newly started
 * sounds, compares the new snapshot with the last printed one, prints the differences and empties
 * the list. The page-end flag is set by a handler that Look attaches to the message block, so the
 * text of a page is printed once its typing ends. PrintHistory stands apart from this cycle and
 * reads the dialogue system's own list.
 */
#include "Transcript.h"

#include "ExampleAssets.h"
#include "ExampleGame.h"

#include "QuelvanButtonUserWidget.h"
#include "QuelvanDialogueEventDisplayChoice.h"
#include "QuelvanDialogueFunctionLibrary.h"
#include "QuelvanDialogueMsgTextBlock.h"
#include "QuelvanDialogueQueueComponent.h"
#include "QuelvanDialogueScene.h"
#include "QuelvanDialogueSystem.h"
#include "QuelvanSceneManager.h"
#include "QuelvanTweenSystem.h"
#include "QuelvanWidgetFunctionLibrary.h"

#include "media/AudioDevice.h"
#include "ui/TextBlock.h"
#include "world/GameplayStatics.h"
#include "world/PlayerController.h"
#include "world/World.h"

#include <cctype>
#include <cstdio>

namespace
{
// One list for the whole program, built at first use, because Note is static and the delegate
// handlers call it without a transcript at hand. It is returned by reference so that Note can
// append to it and Observe can clear it.
std::vector<std::string>& Notes()
{
    static std::vector<std::string> Lines;
    return Lines;
}

std::string Utf8(const FText& Text)
{
    return Text.ToString().ToUtf8();
}

std::string Quoted(const FText& Text)
{
    return "\"" + Utf8(Text) + "\"";
}

// A scene's name without the class's "Scene" ending.
std::string SceneName(const UObject* Scene)
{
    std::string Name = Scene ? Scene->GetClass()->GetName().ToUtf8() : "none";
    const std::string Ending = "Scene";
    // The strict size test keeps a class named just "Scene" from becoming an empty string.
    // "HarbourScene" has 12 characters and is cut to 7, "Harbour"; a null scene stays "none".
    if (Name.size() > Ending.size() && Name.compare(Name.size() - Ending.size(), Ending.size(), Ending) == 0)
    {
        Name.resize(Name.size() - Ending.size());
    }
    return Name;
}

// Shown: the widget and every panel and user widget it lies in are neither hidden nor collapsed.
bool IsShown(const UWidget* Widget)
{
    // Climbs until nothing encloses the widget. A null argument skips the loop and counts as
    // shown, so callers test the pointer first.
    while (Widget)
    {
        if (!Widget->IsVisible())
        {
            return false;
        }
        if (const UWidget* Parent = Widget->GetParent())
        {
            Widget = Parent;
            continue;
        }
        // A widget without a parent may be the root of a user widget's tree. Its outer is then the
        // tree and the tree's outer is the user widget, where the climb goes on; without this step
        // a hidden user widget would not hide its contents.
        const auto* Tree = Cast<UWidgetTree>(Widget->GetOuter());
        Widget = Tree ? Cast<UUserWidget>(Tree->GetOuter()) : nullptr;
    }
    return true;
}

template <typename T> T* Find(UUserWidget* Widget, const char* Name)
{
    // Gives null both when no widget has the name and when the one found is not a T, so one test
    // at the caller covers both.
    return Cast<T>(UQuelvanWidgetFunctionLibrary::GetWidgetFromNameRecursively(Widget, FName(Name)));
}

void Join(std::string& List, const std::string& Item)
{
    List += (List.empty() ? "" : ", ") + Item;
}

// The plain text of a message in the markup, as the message block reads it: its text segments, with
// ruby text in brackets and " / " at each line or page break.
std::string PlainText(const FText& Markup)
{
    // A block made only for parsing, never put on screen. Its styles and text are set before the
    // segment list is built from them.
    TObjectPtr<UQuelvanDialogueMsgTextBlock> Block = NewObject<UQuelvanDialogueMsgTextBlock>();
    Block->SegmentStyleList = ExampleAssets::MessageStyles();
    Block->Text = Markup;
    Block->BuildSegmentInfoList();
    std::string Plain;
    for (const FQuelvanDialogueSegmentInfo& Segment : Block->GetSegmentInfoList())
    {
        if (Segment.SegmentType == EQuelvanDialogueSegmentType::NewLine ||
            Segment.SegmentType == EQuelvanDialogueSegmentType::NewPage)
        {
            Plain += " / ";
        }
        else if (Segment.SegmentType == EQuelvanDialogueSegmentType::Text)
        {
            Plain += Segment.Text.ToUtf8();
            if (Segment.RubyTextInfo.Text)
            {
                Plain += "(" + Segment.RubyTextInfo.Text->ToUtf8() + ")";
            }
        }
    }
    return Plain;
}
} // namespace

FTranscript::FTranscript(FExampleGame& InGame) : Game(InGame)
{
    // Starts from the device's present count, so sounds started before the transcript existed are
    // not reported.
    NumSoundsStarted = FAudioDevice::Get().GetNumStarted();
    UQuelvanDialogueEventDisplayChoice::OnAnyDialogueChoiceButtonClicked.AddLambda(
        [](UQuelvanDialogueEventDisplayChoice* Choice, int32 Index)
        {
            // An index outside the button list leaves Button null, and the note then gives the
            // number without a label. Numbers are one-based: index 0 reads "answer 1 taken".
            const UQuelvanButtonUserWidget* Button =
                Index >= 0 && size_t(Index) < Choice->ChoiceButtonList.size()
                    ? Choice->ChoiceButtonList[size_t(Index)].Get()
                    : nullptr;
            Note("answer " + std::to_string(Index + 1) + " taken" +
                 (Button ? ": " + Quoted(Button->Text_Main) : ""));
        });
    // The queue is looked up only here, so the player and its queue component must exist before
    // the transcript is constructed for these two notes to appear.
    if (UQuelvanDialogueQueueComponent* Queue =
            UQuelvanDialogueFunctionLibrary::GetDialogueQueue(Game.GetPlayer()))
    {
        Queue->OnStartTransInDialogueSceneEventNative.AddLambda(
            [](AQuelvanDialogueScene* Scene)
            { Note(SceneName(Scene) + ", from the dialogue queue, fades in"); });
        Queue->OnStartTransOutDialogueSceneEventNative.AddLambda(
            [](AQuelvanDialogueScene* Scene) {
                Note(SceneName(Scene) +
                     " has ended and fades out; the dialogue queue switches the modes off");
            });
    }
}

void FTranscript::Note(std::string Line)
{
    Notes().push_back(std::move(Line));
}

// Describes the block as it stands at the call, so it has to run before the click is handed to the
// game; afterwards it would tell what the click did to the page.
void FTranscript::NoteClick()
{
    const AQuelvanDialogueScene* Scene = Game.GetTopDialogueScene();
    const auto* Block =
        Scene ? Find<UQuelvanDialogueMsgTextBlock>(Scene->GetUserWidgetObject(), "Msg") : nullptr;
    if (Block && IsShown(Block) && !Block->IsDialogueMsgPageEnd() && !Block->IsDialogueMsgCompleted())
    {
        std::string Typed;
        for (const std::string& Line : TypedPage(*Block))
        {
            Typed += (Typed.empty() ? "" : " / ") + Line;
        }
        Note("click while the page is typed, at \"" + Typed + "\"");
        return;
    }
    Note("click");
}

std::vector<std::string> FTranscript::TypedPage(const UQuelvanDialogueMsgTextBlock& Block)
{
    std::vector<std::string> Lines;
    const std::vector<FQuelvanDialoguePageInfo>& Pages = Block.GetPageInfoList();
    const int32 PageIndex = Block.GetCurrentPageIndex();
    // The sign is tested before the cast, since a negative index would become a huge size_t. With
    // no current page the result is empty.
    if (PageIndex < 0 || size_t(PageIndex) >= Pages.size())
    {
        return Lines;
    }
    const std::vector<FQuelvanDialogueLineInfo>& AllLines = Block.GetLineInfoList();
    const FQuelvanDialoguePageInfo& Page = Pages[size_t(PageIndex)];
    for (int32 L = std::max(Page.StartLineIndex, 0); L < Page.EndLineIndex && size_t(L) < AllLines.size();
         ++L)
    {
        std::string Shown;
        for (const FQuelvanDialogueBlockInfo& Part : AllLines[size_t(L)].DialogueBlockInfoList)
        {
            const auto* Text = Cast<UTextBlock>(Part.Widget.Get());
            // Visibility is what counts as typed here: parts still hidden are left out, and so are
            // parts that are not text blocks.
            if (!Text || !Text->IsVisible())
            {
                continue;
            }
            Shown += Utf8(Text->GetText());
            const auto* Ruby = Cast<UTextBlock>(Part.RubyTextWidget.Get());
            if (Ruby && Ruby->IsVisible() && !Ruby->GetText().IsEmpty())
            {
                Shown += "(" + Utf8(Ruby->GetText()) + ")";
            }
        }
        // Lines with nothing visible yet are dropped, so an empty result means that no text of the
        // page is showing.
        if (!Shown.empty())
        {
            Lines.push_back(Shown);
        }
    }
    return Lines;
}

void FTranscript::Listen(UQuelvanDialogueMsgTextBlock& Block)
{
    // Look calls this whenever it finds the block, so without this search another handler would be
    // added each time. The weak pointers do not keep a block alive, and one whose block is gone
    // gives null and matches nothing.
    for (const TWeakObjectPtr<UQuelvanDialogueMsgTextBlock>& Known : Listened)
    {
        if (Known.Get() == &Block)
        {
            return;
        }
    }
    Listened.emplace_back(&Block);
    // The handler holds this transcript's address, so the transcript must outlive the block's
    // notifications. It only sets a flag; Observe prints the page later from a fresh snapshot.
    Block.OnDialoguePageEndFunctionNative.AddLambda([this](const FQuelvanDialogueDialoguePageResult&)
                                                    { bPageEnded = true; });
}

FTranscript::FScreen FTranscript::Look() const
{
    FScreen Screen;
    const AQuelvanSceneManager* Manager = Game.GetManager();
    for (const TObjectPtr<AQuelvanSceneBase>& Scene : Manager->SceneStack)
    {
        Screen.Stack += (Screen.Stack.empty() ? "" : " > ") + SceneName(Scene.Get());
    }
    if (Screen.Stack.empty())
    {
        Screen.Stack = "empty";
    }
    if (!Manager->SceneEventList.empty())
    {
        // "QuelvanPushSceneEvent" runs: "a push".
        std::string Kind = Manager->SceneEventList.front()->GetClass()->GetName().ToUtf8();
        // Cuts 7 characters from the front and "SceneEvent" from the end: "QuelvanPushSceneEvent"
        // has 21, and 21 - 17 leaves the 4 of "Push". Event class names must keep that prefix and
        // ending with something between them.
        Kind =
            Kind.substr(std::string("Quelvan").size(), Kind.size() - std::string("QuelvanSceneEvent").size());
        Kind[0] = char(std::tolower(Kind[0]));
        Screen.Stack += "   (a " + Kind + " runs)";
    }

    const UWorld* World = Game.GetWorld();
    char Dilation[32];
    std::snprintf(Dilation, sizeof Dilation, "%.1f", UGameplayStatics::GetGlobalTimeDilation(World));
    // Skip is tested first, so it is the mode named when both are on.
    Screen.Mode = UQuelvanDialogueFunctionLibrary::IsSkipEvent(World)   ? "skip"
                  : UQuelvanDialogueFunctionLibrary::IsAutoEvent(World) ? "automatic"
                                                                        : "normal";
    Screen.Mode += std::string(", game time runs at ") + Dilation + "x";

    const AQuelvanDialogueScene* Scene = Game.GetTopDialogueScene();
    UUserWidget* Widget = Scene ? Scene->GetUserWidgetObject() : nullptr;
    // Without a dialogue widget the remaining fields stay empty, which Observe then reports as
    // "nothing" if they held something before.
    if (!Widget)
    {
        return Screen;
    }
    if (const auto* Talker = Find<UTextBlock>(Widget, "Talker"); Talker && IsShown(Talker))
    {
        Screen.Talker = Utf8(Talker->GetText());
    }
    if (const UWidget* Portrait = Find<UWidget>(Widget, "Portrait"); Portrait && IsShown(Portrait))
    {
        const AQuelvanTweenSystem* Tweens = Scene->GetTweenSystem();
        Join(Screen.Shown,
             Tweens && Tweens->GetNumTweenEvent() > 0 ? "portrait (a tween moves it)" : "portrait");
    }
    if (const auto* Caption = Find<UTextBlock>(Widget, "Caption"); Caption && IsShown(Caption))
    {
        Join(Screen.Shown, "caption " + Quoted(Caption->GetText()));
    }
    const UWidget* Indicator = Find<UWidget>(Widget, "WaitClick");
    Screen.bIndicator = Indicator && IsShown(Indicator);
    // Buttons are looked up as Answer1, Answer2 and so on until a name is missing, so the names
    // must run without gaps. A hidden button is passed over but does not end the search.
    for (int32 Number = 1;; ++Number)
    {
        const auto* Answer =
            Find<UQuelvanButtonUserWidget>(Widget, ("Answer" + std::to_string(Number)).c_str());
        if (!Answer)
        {
            break;
        }
        if (IsShown(Answer))
        {
            Join(Screen.Choice, "[" + std::to_string(Number) + "] " + Quoted(Answer->Text_Main));
        }
    }
    if (auto* Block = Find<UQuelvanDialogueMsgTextBlock>(Widget, "Msg"))
    {
        // Done even while the block is hidden, so that the handler is in place before its pages
        // are typed. Look is const, hence the cast to record the block.
        const_cast<FTranscript*>(this)->Listen(*Block);
        if (IsShown(Block))
        {
            Screen.Page = TypedPage(*Block);
            if (Block->GetNumPage() > 1)
            {
                Screen.PageOf = "page " + std::to_string(Block->GetCurrentPageIndex() + 1) + " of " +
                                std::to_string(Block->GetNumPage());
            }
        }
    }
    return Screen;
}

void FTranscript::Observe(uint64 Frame)
{
    const uint64 Started = FAudioDevice::Get().GetNumStarted();
    for (; NumSoundsStarted < Started; ++NumSoundsStarted)
    {
        const std::deque<FAudioDeviceStartedSound>& Sounds = FAudioDevice::Get().GetStartedSounds();
        // Distance from the end of the device's list, which gives oldest first: with 5 reported
        // and 7 started, Back is 2 and then 1. A sound the list no longer holds is counted but not
        // noted.
        const size_t Back = size_t(Started - NumSoundsStarted);
        if (Back <= Sounds.size())
        {
            const FAudioDeviceStartedSound& Sound = Sounds[Sounds.size() - Back];
            char Length[32];
            std::snprintf(Length, sizeof Length, "%.1f", Sound.PlayDuration);
            Note("the audio device starts " + Sound.SoundName.ToString().ToUtf8() + " (" + Length + " s)");
        }
    }

    const FScreen Screen = Look();
    // The flag is read after Look and cleared whether or not the frame prints, so one page end
    // cannot print a page twice.
    const bool bPage = bPageEnded && !Screen.Page.empty();
    bPageEnded = false;
    const bool bIndicatorAppears = Screen.bIndicator && !bIndicatorShown;
    // Updated before the early return below, unlike Last, so the indicator is compared with the
    // previous frame and not with the last printed one.
    bIndicatorShown = Screen.bIndicator;
    // The talker and the indicator going away tell nothing new by themselves: the next message does.
    if (Notes().empty() && !bPage && !bIndicatorAppears && Screen.Stack == Last.Stack &&
        Screen.Mode == Last.Mode && Screen.Shown == Last.Shown && Screen.Choice == Last.Choice)
    {
        return;
    }

    std::printf("frame %4llu, %5.2f s\n", static_cast<unsigned long long>(Frame),
                Game.GetWorld()->GetTimeSeconds());
    for (const std::string& Line : Notes())
    {
        std::printf("    %s\n", Line.c_str());
    }
    Notes().clear();
    // Prints only fields that differ, and "nothing" for one that has become empty. Last starts out
    // empty, so the first call prints the stack and the mode in full.
    const auto Changed = [](const char* Label, const std::string& Now, const std::string& Before)
    {
        if (Now != Before)
        {
            std::printf("    %-10s %s\n", Label, Now.empty() ? "nothing" : Now.c_str());
        }
    };
    Changed("stack:", Screen.Stack, Last.Stack);
    Changed("mode:", Screen.Mode, Last.Mode);
    Changed("screen:", Screen.Shown, Last.Shown);
    Changed("choice:", Screen.Choice, Last.Choice);
    if (bPage)
    {
        // The talker labels the first line only; the others get a blank label of the same width to
        // stay aligned. Without a talker the label is "message:".
        const std::string Talker = (Screen.Talker.empty() ? std::string("message") : Screen.Talker) + ":";
        for (size_t I = 0; I < Screen.Page.size(); ++I)
        {
            std::printf("    %-10s \"%s\"\n", I ? "" : Talker.c_str(), Screen.Page[I].c_str());
        }
        if (!Screen.PageOf.empty())
        {
            std::printf("    %-10s (%s)\n", "", Screen.PageOf.c_str());
        }
    }
    // The width 11 is the 10-column label plus its space, which puts the words under the page's
    // text; width 0 leaves them at the plain indent.
    if (bIndicatorAppears)
    {
        // Under the page it ends, or by itself.
        std::printf("    %-*sthe click indicator shows\n", bPage ? 11 : 0, "");
    }
    std::fflush(stdout);
    Last = Screen;
}

void FTranscript::PrintHistory() const
{
    const UQuelvanDialogueSystem* System =
        UQuelvanDialogueFunctionLibrary::GetDialogueSystem(Game.GetWorld());
    // Without a dialogue system not even the heading is printed.
    if (!System)
    {
        return;
    }
    std::printf("\nThe dialogue history, %zu messages:\n", System->GetDialogueHistoryList().size());
    for (const FQuelvanDialogueHistoryItem& Item : System->GetDialogueHistoryList())
    {
        // History items keep their text in the markup, so PlainText parses each one again for
        // printing.
        std::printf("    %-6s %s\n", (Utf8(Item.ParamImpl.TalkerNameText) + ":").c_str(),
                    PlainText(Item.ParamImpl.MsgText).c_str());
    }
}
