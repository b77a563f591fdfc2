/*
 * Holds the process's one session, made on first use.
 */
#include "common/Session.h"

Session& session() {
    static Session current;
    return current;
}

// The object stays in place, so references to the session hold, but those obtained from part()
// dangle.
void resetSession() { session() = Session{}; }
