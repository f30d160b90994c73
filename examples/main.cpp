// A small headless story game on the suite. A title screen is pushed on the default scene manager; the
// first click queues two dialogues, which the dialogue queue plays one after the other. The first is
// built with the factories and the tween bridge (ExampleScenes.cpp): messages in the markup, a portrait
// that slides and shakes, a caption, a bell, a click indicator, a choice whose answer jumps to a branch,
// a stretch in the automatic mode and one in the skip mode. At the end the dialogue history is printed.
//
// By default a script of frames plays (the same run every time, and the exit status says whether the
// dialogue reached its end); with --play, a person plays at the terminal.
#include "ExampleGame.h"
#include "ExamplePlayer.h"
#include "ExampleScenes.h"
#include "Transcript.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace
{
constexpr uint64 MaxScriptedFrames = 3000;

void Apply(FExampleGame& Game, FTranscript& Transcript, const FPlayerInput& Input)
{
    using EKind = FPlayerInput::EKind;
    switch (Input.Kind)
    {
    case EKind::Click:
        Transcript.NoteClick();
        if (!Game.Click())
        {
            FTranscript::Note("(nothing takes the click)");
        }
        break;
    case EKind::Choose:
        if (!Game.Choose(Input.Answer))
        {
            FTranscript::Note("no answer " + std::to_string(Input.Answer) + " on screen");
        }
        break;
    case EKind::Automatic:
        FTranscript::Note("the player switches the automatic mode on");
        Game.SetMode(EExampleMode::Automatic);
        break;
    case EKind::Skip:
        FTranscript::Note("the player switches the skip mode on");
        Game.SetMode(EExampleMode::Skip);
        break;
    case EKind::Normal:
        FTranscript::Note("the player switches the modes off");
        Game.SetMode(EExampleMode::Normal);
        break;
    case EKind::Quit:
        break;
    }
}

// The story, and Mira's greeting in the markup, a line at each break.
void PrintIntroduction(bool bPlay)
{
    std::printf(
        "A title screen, then two dialogues from the dialogue queue. Mira's greeting, in the markup:\n");
    std::string Markup = AHarbourScene::GetGreeting();
    for (const std::string Break : {"<br/>", "<p/>"})
    {
        for (size_t At = Markup.find(Break); At != std::string::npos; At = Markup.find(Break, At + 1))
        {
            At += Break.size();
            Markup.insert(At, "\n    ");
        }
    }
    std::printf("    %s\n\n", Markup.c_str());
    if (bPlay)
    {
        std::printf(
            "Enter: click (on the title screen: start)   1, 2: answer   a: automatic mode   s: skip mode   "
            "n: neither   q: quit\n\n");
    }
    else
    {
        std::printf("A scripted player clicks and chooses at 30 frames a second. The frames where something "
                    "happens, with the game time:\n\n");
    }
}

int Usage()
{
    std::fprintf(
        stderr,
        "Usage: quelvan_example [--play]\n"
        "  --play  play the dialogue at the terminal: Enter clicks, a digit chooses an answer,\n"
        "          \"a\" switches the automatic mode on, \"s\" the skip mode, \"n\" neither; \"q\" quits\n");
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    bool bPlay = false;
    for (int I = 1; I < argc; ++I)
    {
        if (std::strcmp(argv[I], "--play") == 0)
        {
            bPlay = true;
        }
        else
        {
            return Usage();
        }
    }
    std::optional<FTerminalPlayer> Person = bPlay ? FTerminalPlayer::Open() : std::nullopt;
    if (bPlay && !Person)
    {
        std::fprintf(stderr, "quelvan_example: --play needs a terminal on standard input\n");
        return 2;
    }
    PrintIntroduction(bPlay);
    bool bOver = false;
    {
        FExampleGame Game;
        FTranscript Transcript(Game);
        const FScriptedPlayer Script;
        const auto Start = std::chrono::steady_clock::now();
        bool bQuit = false;
        for (uint64 Frame = 1; !bQuit && !Game.IsOver() && (Person || Frame <= MaxScriptedFrames); ++Frame)
        {
            for (const FPlayerInput& Input : Person ? Person->Inputs() : Script.Inputs(Frame))
            {
                bQuit = bQuit || Input.Kind == FPlayerInput::EKind::Quit;
                Apply(Game, Transcript, Input);
            }
            Game.Tick();
            Transcript.Observe(Frame);
            if (Person)
            {
                std::this_thread::sleep_until(
                    Start + std::chrono::duration<double>(Frame * FExampleGame::FrameSeconds));
            }
        }
        bOver = Game.IsOver();
        if (bOver)
        {
            Transcript.PrintHistory();
        }
    }
    if (!bOver && !Person)
    {
        std::fprintf(stderr, "quelvan_example: the dialogue did not reach its end in %llu frames\n",
                     static_cast<unsigned long long>(MaxScriptedFrames));
        return 1;
    }
    return 0;
}
