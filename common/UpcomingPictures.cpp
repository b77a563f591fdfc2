/*
 * Turns a string of file-name prefixes into the engine's list of pictures to prepare.
 */
#include "common/UpcomingPictures.h"

#include "engine/Engine.h"

#include <sstream>
#include <vector>

const char* const kPopupPictures =
    "ZQ_PS_ ZQ_IS_ ZQ_CM_ ZQ_SC_Pause LC_SC_Pause LC_NBF_menu LC_NBF_replay UHN_close blackBg CloseSelected ZQ_btn_next arrow particle_";

void expectPictures(const std::string& prefixes) {
    // Without an engine there is nothing to tell, and get() is not reached.
    if (!engine::Engine::exists()) return;
    std::vector<std::string> list;
    std::istringstream words(prefixes);
    for (std::string w; words >> w;) list.push_back(w);
    engine::Assets& assets = engine::Engine::get().assets();
    assets.setUpcoming(assets.picturesStartingWith(list));
}
