/*
 * Finds the words that ResultPopup::addPicture speaks for a picture.
 */
#include "results/ResultTitles.h"

#include <array>
#include <utility>

const char* resultTitleOf(const std::string& picture) {
    // As lettered by the asset tools (tools/assetgen/popups.py).
    static constexpr std::array<std::pair<const char*, const char*>, 7> kTitles{{
        {"LC_NBF_popup.png", "Great job!"},
        {"LC_PopUp_BG.png", "Great job!"},
        {"LC_RV_well_done.png", "Well done!"},
        {"LC_DN_WellDone.png", "Well done!"},
        {"LC_DH_well_done.png", "Well done!"},
        {"LC_DH_game_over.png", "Try again!"},
        {"LU_SC_level_up.png", "Level Up!"},
    }};
    // The whole name must match, case included: "LC_DH_game_over.png" gives "Try again!", while
    // the same name with a folder in front gives nullptr and nothing is spoken.
    for (const auto& [file, title] : kTitles) {
        if (picture == file) return title;
    }
    return nullptr;
}
