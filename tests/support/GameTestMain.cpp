// The main of every test program of the game: the games are registered in the catalog first, as
// start-up does, so a test may open any game by its number without launching the whole program.
#include "app/Games.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    registerGames();
    return RUN_ALL_TESTS();
}
