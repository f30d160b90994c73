#include "ExamplePlayer.h"

#include <csignal>
#include <termios.h>
#include <unistd.h>

namespace
{
using EKind = FPlayerInput::EKind;

struct FScriptedInput
{
    uint64 Frame;
    FPlayerInput Input;
};

// The scripted player's run, frame by frame at 30 frames a second.
constexpr FScriptedInput Script[] = {
    {20, {EKind::Click}},      // start on the title screen
    {80, {EKind::Click}},      // while Mira's greeting is typed: the rest of the page at once
    {110, {EKind::Click}},     // the next page
    {170, {EKind::Click}},     // the greeting ends
    {200, {EKind::Click}},     // the bell has rung: the click indicator goes
    {230, {EKind::Choose, 1}}, // "Wait for the ferry"
    {260, {EKind::Click}},     // the branch's message ends
    {262, {EKind::Automatic}}, // three messages go by themselves
    {322, {EKind::Skip}},      // and the last three at once, at twice the game speed
    {390, {EKind::Click}},     // aboard: the first message ends
    {420, {EKind::Click}},     // and the second
};

// The terminal's settings before the player took it, put back at exit and on an interrupt.
termios SavedTerminal;

void RestoreTerminal()
{
    tcsetattr(STDIN_FILENO, TCSANOW, &SavedTerminal);
}

extern "C" void OnInterrupt(int)
{
    RestoreTerminal();
    _exit(130);
}
} // namespace

std::vector<FPlayerInput> FScriptedPlayer::Inputs(uint64 Frame) const
{
    std::vector<FPlayerInput> Inputs;
    for (const FScriptedInput& Entry : Script)
    {
        if (Entry.Frame == Frame)
        {
            Inputs.push_back(Entry.Input);
        }
    }
    return Inputs;
}

std::optional<FTerminalPlayer> FTerminalPlayer::Open()
{
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &SavedTerminal) != 0)
    {
        return std::nullopt;
    }
    termios Keys = SavedTerminal;
    Keys.c_lflag &= tcflag_t(~(ICANON | ECHO));
    Keys.c_cc[VMIN] = 0;
    Keys.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &Keys) != 0)
    {
        return std::nullopt;
    }
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    FTerminalPlayer Player;
    Player.bOwnsTerminal = true;
    return Player;
}

FTerminalPlayer::FTerminalPlayer(FTerminalPlayer&& Other) noexcept : bOwnsTerminal(Other.bOwnsTerminal)
{
    Other.bOwnsTerminal = false;
}

FTerminalPlayer::~FTerminalPlayer()
{
    if (bOwnsTerminal)
    {
        RestoreTerminal();
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
    }
}

std::vector<FPlayerInput> FTerminalPlayer::Inputs()
{
    std::vector<FPlayerInput> Inputs;
    char Key = 0;
    while (read(STDIN_FILENO, &Key, 1) == 1)
    {
        if (Key == '\n' || Key == '\r' || Key == ' ')
        {
            Inputs.push_back({EKind::Click});
        }
        else if (Key >= '1' && Key <= '9')
        {
            Inputs.push_back({EKind::Choose, Key - '0'});
        }
        else if (Key == 'a')
        {
            Inputs.push_back({EKind::Automatic});
        }
        else if (Key == 's')
        {
            Inputs.push_back({EKind::Skip});
        }
        else if (Key == 'n')
        {
            Inputs.push_back({EKind::Normal});
        }
        else if (Key == 'q')
        {
            Inputs.push_back({EKind::Quit});
        }
    }
    return Inputs;
}
