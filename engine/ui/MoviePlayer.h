#pragma once

#include "object/Delegate.h"
#include "ui/Widget.h"

#include <memory>

struct FLoadingScreenAttributes
{
    float MinimumLoadingScreenDisplayTime = -1.f;
    bool bAutoCompleteWhenLoadingCompletes = true;
    bool bMoviesAreSkippable = true;
    bool bWaitForManualStop = false;
    std::vector<FString> MoviePaths;
    std::shared_ptr<SWidget> WidgetLoadingScreen;

    // A loading screen needs a widget or a movie to show.
    bool IsValid() const { return WidgetLoadingScreen != nullptr || !MoviePaths.empty(); }
};

// The engine's movie player, which shows a loading screen while a map loads. There is no screen here:
// it keeps the screens it was given and answers as a player that has finished loading, unless told not to.
class IGameMoviePlayer
{
public:
    void SetupLoadingScreen(const FLoadingScreenAttributes& InAttributes)
    {
        SetupLoadingScreens.push_back(InAttributes);
    }
    bool IsLoadingFinished() const { return bLoadingFinished; }
    void SetLoadingFinished(bool bFinished) { bLoadingFinished = bFinished; }
    TMulticastDelegate<void()>& OnPrepareLoadingScreen() { return PrepareLoadingScreen; }

    // Every screen handed to SetupLoadingScreen, oldest first.
    std::vector<FLoadingScreenAttributes> SetupLoadingScreens;

private:
    TMulticastDelegate<void()> PrepareLoadingScreen;
    bool bLoadingFinished = true;
};

IGameMoviePlayer* GetMoviePlayer();
