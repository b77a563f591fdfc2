// What maze collect carries from one screen to the next (the play area's target, the maze, the
// counts), as its part of the session: the level-up popup raises the target, a replay keeps it.
#pragma once

#include "common/Session.h"
#include "games/maze_collect/MazeCollectTables.h"

struct MazeCollectSession {
    /// Nectar to collect in the current play area.
    int target = maze_collect::kFirstTarget;
    /// The maze layout (play area), 0 to 6.
    int playArea = 0;
    /// Bees collected.
    int bees = 0;
    /// Nectar collected.
    int nectar = 0;
};

/// The maze's part of the session.
inline MazeCollectSession& mazeCollectSession() { return session().part<MazeCollectSession>(); }
