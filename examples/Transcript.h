#pragma once

#include "core/Types.h"
#include "object/Object.h"

#include <string>
#include <vector>

class FExampleGame;
class UQuelvanDialogueMsgTextBlock;

// What a person watching the screen would tell of the run, frame by frame. After each frame it looks
// at the game and prints the frame's number and game time, then what happened in it (the notes) and
// what changed on screen since the last printed frame: the scene stack, the mode, what is shown beside
// the message (the click indicator too, as it appears), the choice offered, and the message block's
// page with its talker when typing reaches the page's end. A frame in which none of that happens
// prints nothing.
class FTranscript
{
public:
    explicit FTranscript(FExampleGame& InGame);

    // A line for the current frame, from the game's scripts or the player's inputs.
    static void Note(std::string Line);
    // Notes a click, with what the page had typed when it came.
    void NoteClick();

    // Prints the frame when something notable happened in it.
    void Observe(uint64 Frame);
    // The dialogue history, oldest first.
    void PrintHistory() const;

private:
    struct FScreen
    {
        std::string Stack;
        std::string Mode;
        std::string Talker;
        // The portrait and the caption, as they stand.
        std::string Shown;
        bool bIndicator = false;
        std::string Choice;
        std::vector<std::string> Page;
        std::string PageOf;

        bool operator==(const FScreen&) const = default;
    };
    FScreen Look() const;
    // The typed part of the block's page, line by line.
    static std::vector<std::string> TypedPage(const UQuelvanDialogueMsgTextBlock& Block);
    void Listen(UQuelvanDialogueMsgTextBlock& Block);

    FExampleGame& Game;
    FScreen Last;
    std::vector<TWeakObjectPtr<UQuelvanDialogueMsgTextBlock>> Listened;
    uint64 NumSoundsStarted = 0;
    // Whether the click indicator was shown at the end of the last frame, printed or not.
    bool bIndicatorShown = false;
    bool bPageEnded = false;
};
