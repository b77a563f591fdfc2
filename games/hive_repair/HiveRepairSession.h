// What hive repair carries from one screen to the next: the hive shape, which the result popup's
// next button moves on and a replay keeps.
#pragma once

#include "common/Session.h"

struct HiveRepairSession {
    /// The hive shape, 0 to 4.
    int shape = 0;
};

/// Hive repair's part of the session.
inline HiveRepairSession& hiveRepairSession() { return session().part<HiveRepairSession>(); }
