// Pieces shared by the pushed popups (pause, instructions): the background of the paused game,
// the dimming overlay and the compact layout that narrows a popup to 0.75 of its width.
#pragma once

#include "engine/Menu.h"
#include "engine/Sprite.h"

/// Adds the paused-game background of game isSelectedLevel at the window centre (and the
/// picture its catalog row draws over it); returns the background sprite.
engine::Sprite* addPausedGameBackground(engine::Node& layer);
/// Adds the "blackBg.png" item at opacity 180 with no callback, in its own menu at the window
/// centre (the item at the menu's origin, so it covers the window); returns the item.
engine::MenuItem* addDimOverlay(engine::Node& layer);
/// The compact layout: the layer moves right by 113 x designScaleY and its width shrinks to 0.75
/// (about its centre); the background is widened by 1.4 to fill the window again.
void applyCompactLayout(engine::Node& layer, engine::Node& background);
/// Scales a popup button to 0.9 of (designScaleX, designScaleY) in 0.1 s and back in 0.1 s.
void popupPress(engine::Node& button);
