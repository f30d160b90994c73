/*
 * Hands out one shared movie player, made on the first call.
 */
#include "ui/MoviePlayer.h"

IGameMoviePlayer* GetMoviePlayer()
{
    static IGameMoviePlayer* Player = new IGameMoviePlayer();
    return Player;
}
