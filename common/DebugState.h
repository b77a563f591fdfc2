// DebugState: the game's own part of the scripted mode's `state` line: every session value (the
// tutorial hand pointer left out, it is only a pointer) and what was asked of the host program.
#pragma once

#include <map>
#include <string>

/// {"session": {...}, "host": {...}} as JSON text. `hostRequests` maps a host method name to how
/// often it was asked for; "exitpopup" and "ShareImageAndroidJNI" are always listed (as
/// "exitpopup" and "share"), other methods under their own names.
std::string debugStateJson(const std::map<std::string, int>& hostRequests);
