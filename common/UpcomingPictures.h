// Which pictures the next screens may show, told to the engine ahead so that the desktop and the
// page decode them away from the frames (the loading screen, the fades and a worker are there
// for it) and no frame of play waits for a file.
#pragma once

#include <string>

/// File-name prefixes of the pictures of the popups any game may open (pause, instructions, the
/// result popups' buttons), space-separated; each game's row names its own result popup's.
extern const char* const kPopupPictures;

/// Makes the pictures whose file names start with one of the space-separated prefixes the
/// engine's upcoming pictures (replacing the ones before).
void expectPictures(const std::string& prefixes);
