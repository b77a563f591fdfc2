// Pieces shared by the popups (pause, instructions, hive upgrade, results): the background of the
// paused game, the dimming overlay, the popup button and the compact layout that narrows a popup
// to 0.75 of its width.
#pragma once

#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"

#include <memory>
#include <string>

/// Adds the paused-game background of game currentGame at the window centre (and the
/// picture its catalog row draws over it); returns the background sprite.
engine::Sprite* addPausedGameBackground(engine::Node& layer);
/// Adds the "blackBg.png" item at opacity 180 with no callback, in its own menu at the window
/// centre (the item at the menu's origin, so it covers the window); returns the item.
engine::MenuItem* addDimOverlay(engine::Node& layer);
/// A popup button: an item showing the picture for both states at design (x, y), scale
/// (designScaleX, designScaleY), calling back on a press.
std::shared_ptr<engine::MenuItem> popupButton(const std::string& picture, float x, float y,
                                              engine::MenuItem::Callback callback);
/// The compact narrowing: the layer moves right by kCompactShift x designScaleY and its width
/// shrinks to kCompactNarrowing (about its centre).
void narrowToCompact(engine::Node& layer);
/// The compact layout of a pushed popup: narrowToCompact, and the background is widened by 1.4 to
/// fill the window again.
void applyCompactLayout(engine::Node& layer, engine::Node& background);
