#pragma once

#include "core/Types.h"

#include <optional>
#include <vector>

// What a player does: a click (which starts the game on the title screen), an answer of the choice on
// screen, a mode switch, or giving up.
struct FPlayerInput
{
    enum class EKind : uint8
    {
        Click,
        Choose,
        Automatic,
        Skip,
        Normal,
        Quit,
    };
    EKind Kind = EKind::Click;
    // The answer, from 1, of Choose.
    int32 Answer = 0;
};

// The player of the run that CI and a first look see: inputs at fixed frames, so that every run is the
// same.
class FScriptedPlayer
{
public:
    // The inputs of the frame (its number counts from 1).
    std::vector<FPlayerInput> Inputs(uint64 Frame) const;
};

// A person at the terminal: Enter (or space) clicks, a digit chooses that answer, "a" switches the
// automatic mode on, "s" the skip mode, "n" both off, "q" quits. The terminal reads keys without
// waiting for Enter and without echoing them while this object lives.
class FTerminalPlayer
{
public:
    // Null when standard input is not a terminal.
    static std::optional<FTerminalPlayer> Open();
    FTerminalPlayer(FTerminalPlayer&& Other) noexcept;
    FTerminalPlayer(const FTerminalPlayer&) = delete;
    FTerminalPlayer& operator=(const FTerminalPlayer&) = delete;
    FTerminalPlayer& operator=(FTerminalPlayer&&) = delete;
    ~FTerminalPlayer();

    // The keys pressed since the last call, as inputs; other keys are ignored.
    std::vector<FPlayerInput> Inputs();

private:
    FTerminalPlayer() = default;
    bool bOwnsTerminal = false;
};
