// The page around the canvas, as the browser build's backend sees it: the calls out to the page's
// own script (programs/web/page.js), which shows the leave dialog, saves downloads, opens tabs, holds
// the saved progress's one-writer lock and says when progress cannot be kept. Each call is a no-op when the page lacks the script.
#pragma once

#include <string>

namespace engine::sdl::page {

/// Shows the page's "leave?" dialog with the program's question and answers; the player's answer
/// is the page's to act on.
void askLeave(const std::string& question, const std::string& leaveAnswer, const std::string& stayAnswer);
/// Leaves the game: closes the window where the browser allows, else starts the game afresh.
void leave();
/// Offers the file at `path` (in the program's memory file system) as a download named `name`.
bool download(const std::string& path, const std::string& name);
/// Opens an address in a new tab, without giving that tab a handle on this page.
void openTab(const std::string& url);
/// Vibrates the device for the given seconds where it can.
void vibrate(float seconds);
/// Tells the page the saved progress changed on disk, so that it copies it into IndexedDB.
void storeWritten();
/// Gives the page the record of what this tab owes the saved progress while another tab writes
/// (empty: nothing), for it to keep where it outlives the tab.
void storeOwed(const std::string& record);
/// Says once, in the page, that progress of this visit will not be kept; `anotherTab` when that is
/// because another tab or window of the site holds the saved progress.
void progressNotKept(const std::string& reason, bool anotherTab);
/// True when the page could not take the saved progress's one-writer lock: another tab or window
/// of the site has it. False where the browser has no such locks (every tab writes).
bool storeHeldElsewhere();
/// True when the page was opened for a script (its address asks for "script").
bool scripted();
/// The random seed the address asks for ("seed=N"), or `fallback`.
unsigned seedOr(unsigned fallback);
/// Tells the page a frame was drawn (the first one ends the page's loading picture).
void frameDrawn();
/// True when the page has put the named package of asset files into the program's asset folder;
/// when not, the page fetches it next. True where the page fetches no packages.
bool assetGroupArrived(const std::string& group);

}  // namespace engine::sdl::page
