// The seven games of Quorrin, registered into the game catalog. Start-up calls it before the
// first screen; so does the test support of the game's tests.
#pragma once

/// Installs the row of every game into the catalog (common/GameCatalog.h).
void registerGames();
