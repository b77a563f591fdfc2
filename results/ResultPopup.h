// ResultPopup: the skeleton shared by the popups that close a game. A game that ends adds one of
// them to its own layer at z-order 100 (it does not change scene). The popup dims the game, shows
// its picture, records the best score and the honey total, pops its buttons in one after the
// other, holds input back for its first second and, when a button is pressed, replaces the whole
// scene under a 0.5 s fade. Each popup class only supplies its member table (ResultTable).
#pragma once

#include "engine/Math.h"
#include "screens/ScreenLayer.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class MenuItem;
class Scene;
}  // namespace engine

/// What a button does: an optional change of the game state, then the scene that replaces the running one.
struct ResultMove {
    /// Name of the operation ("replayPressed"), for the log.
    const char* operation;
    /// Changes the session before the target is built; nullptr = no change.
    void (*stateChange)();
    /// True when the state change comes first of all, before input is switched off (continuePressed).
    bool changeFirst;
    /// Builds the scene that replaces the running one (never nullptr).
    std::shared_ptr<engine::Scene> (*target)();
};

/// One button: its picture (normal and selected), design position, pop-in delay in seconds, and move.
struct ResultButton {
    const char* picture;
    engine::Vec2 position;
    /// Seconds before the pop-in starts; negative = no pop-in, the button sits at full scale from the start.
    float popInDelay;
    ResultMove move;
};

/// Where a label's text comes from.
enum class ResultValue {
    Score,    ///< the run's score s
    Best,     ///< the best score after the bookkeeping
    Jars,     ///< jarsFilled
    Time,     ///< repairTime, unchanged
    Caption,  ///< the row's fixed caption text; the label is added hidden
};

/// One label: value source, font size (design units), design position and, for captions, the text.
struct ResultLabel {
    ResultValue value;
    float size;
    engine::Vec2 position;
    const char* caption = nullptr;
};

/// The member table of a result popup: everything in which the five result popups differ.
struct ResultTable {
    /// The run's score s, read from the session at build.
    int (*score)();
    /// File name of the result picture, chosen at build.
    const char* (*picture)();
    /// Design position of the result picture.
    engine::Vec2 picturePosition;
    std::vector<ResultLabel> labels;
    /// Colour of every label.
    engine::Color3B colour;
    /// Effect played once at build; nullptr (or a nullptr result) = silent.
    const char* (*sound)();
    /// Buttons in pop-in order; they share one menu.
    std::vector<ResultButton> buttons;
};

class ResultPopup : public ScreenLayer {
public:
    /// Back key on a popup: switches the popup's own key handling off and does nothing else.
    void onBackKey() override;

protected:
    /// Records a finished run of game currentGame: a strictly higher score becomes the best
    /// (array, key "isLevelBestScore%d", flush); the honey total grows by the score (key, flush).
    /// Returns the best to show: the score after a new best, else the stored best.
    static int recordResult(int score);

    /// The whole build of a result popup from its table (dim, picture, books, labels, buttons,
    /// sound, compact layout, input stages). Returns true.
    bool buildResult(const ResultTable& table);

    /// The dim item: "blackBg.png" at opacity 180, scaled to the window, alone in a menu at the window centre
    /// (the item at the menu's origin), shared with the pushed popups.
    void addDimLayer();
    /// A picture at a design position, scaled designScaleX by designScaleY; a result picture's title is spoken.
    engine::Node* addPicture(const std::string& picture, engine::Vec2 designPosition);
    /// The buttons, each in its own item, in one menu at (0, 0) added on top.
    void addButtons(const std::vector<ResultButton>& buttons);
    /// The compact layout (compactLayout): narrowToCompact (x += 113 x designScaleY, horizontal scale x 0.75).
    void applyCompactLayout();
    /// The input stages (listener, enableBackKey after 2 s, dispatcher off, enableTouch after 1 s); the
    /// popup's listener claims and swallows every touch that its buttons and dim item leave, so none reaches the game.
    void finishPopup();

    /// A press: (continuePressed's change), input off, tap sound, press animation on `sender`
    /// (may be nullptr), the state change, then the scene replaced under a 0.5 s fade at once.
    void press(engine::MenuItem* sender, const ResultMove& move);

private:
    void addLabels(const ResultTable& table, int score, int best);
    static void popIn(engine::Node* button, float delay);
};
