/*
 * Starts a game of hive repair on its own engine and plays it as a player would, by touches and
 * stepped frames, while reading the wall's state back from opacities and positions. The geometry
 * helpers turn a block's picture into wall placements, using the lattice of cell homes and not the
 * game's own tables. planCover picks placements that together fill the open holes exactly, and
 * playPlan drops them as matching blocks pass on the conveyor. Each such drop goes through
 * dropFitting, which checks the highlights, the sound, the cells and the counter. Plan only after
 * toConveyor, when the holes are open and the belt runs.
 */
#include "HiveRepairFixture.h"

#include "common/SaveKeys.h"
#include "common/Session.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "games/hive_repair/HiveRepairSession.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <cmath>
#include <functional>
#include <map>
#include <unordered_set>

using namespace engine;
using namespace hive_repair;

namespace hive_test {

namespace {

/// How far (design units) a probe may be from the cell it stands for: the table's offsets are
/// whole numbers while the lattice's are 60.5 x 35.
constexpr float kLatticeSlack = 2.0f;
constexpr float kScreenWidth = 1024.0f;
constexpr double kConveyorScrolls = 3.7 + 1.0 / 60.0;

/// Centre of a block's picture from the cells under its probes.
Vec2 pictureCentre(int type, const std::vector<int>& cells) {
    auto mid = [](Vec2 a, Vec2 b) { return Vec2{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
    switch (type) {
        case 2:
        case 4:
            return mid(cellHome(cells[0]), cellHome(cells[1]));  // the stacked (or turned) pair
        case 3:
            return cellHome(cells[1]);  // the middle cell
        default:
            return cellHome(cells[0]);
    }
}

// Compares each axis on its own and returns 0 for a point off the wall, which cannot be mistaken
// for a cell because cells are numbered from 1.
int cellNear(Vec2 p) {
    for (int n = 1; n <= kCellCount; ++n) {
        const Vec2 home = cellHome(n);
        if (std::fabs(home.x - p.x) <= kLatticeSlack && std::fabs(home.y - p.y) <= kLatticeSlack) return n;
    }
    return 0;
}

/// Centres of the cells drawn in a block's picture, from the picture's centre, before it is
/// turned: hexagons 70 high whose side neighbours sit 60.5 across and 35 up or down.
std::vector<Vec2> pictureCells(int type) {
    switch (type) {
        case 2:
            return {{0, 35}, {0, -35}};                              // two stacked
        case 3:
            return {{0, 70}, {0, 0}, {0, -70}};                      // a column of three
        case 4:
            return {{0, 35}, {0, -35}, {-60.5f, 0}, {60.5f, 0}};     // two stacked, one either side
        default:
            return {{0, 0}};
    }
}

/// A point of the picture after the sprite's turn (degrees, positive clockwise).
Vec2 turned(Vec2 p, int degrees) {
    const double a = degrees * 3.14159265358979323846 / 180.0;
    return {static_cast<float>(p.x * std::cos(a) + p.y * std::sin(a)),
            static_cast<float>(-p.x * std::sin(a) + p.y * std::cos(a))};
}

std::vector<Placement> computePlacements(Combo combo) {
    std::vector<Vec2> offsets;
    for (Vec2 p : pictureCells(combo.type)) offsets.push_back(turned(p, combo.rotation));
    std::vector<Placement> out;
    for (int first = 1; first <= kCellCount; ++first) {
        // Puts the first drawn cell exactly on wall cell `first` and derives the picture's centre
        // from that, so each wall cell yields at most one placement.
        const Vec2 guess = cellHome(first) - offsets[0];
        std::vector<int> cells;
        for (Vec2 o : offsets) cells.push_back(cellNear(guess + o));
        // One drawn cell off the wall rules out the whole placement.
        if (std::find(cells.begin(), cells.end(), 0) != cells.end()) continue;
        // The centre is taken again from the homes of the matched cells, so the small rounding of
        // the turn does not reach the drop point.
        out.push_back({pictureCentre(combo.type, cells), cells});
    }
    return out;
}

}  // namespace

std::string describe(Combo combo) {
    return "type " + std::to_string(combo.type) + " at " + std::to_string(combo.rotation) + " degrees";
}

// Computes a combination's placements on the first request only. The returned reference stays
// valid when other combinations are added later, because a std::map does not move its elements.
const std::vector<Placement>& placementsOf(Combo combo) {
    static std::map<std::pair<int, int>, std::vector<Placement>> cache;
    auto [it, added] = cache.try_emplace({combo.type, combo.rotation});
    if (added) it->second = computePlacements(combo);
    return it->second;
}

uint32_t seedDealingEveryCombo() {
    // The static initialiser runs the search once per process, and later calls return the stored
    // seed.
    static const uint32_t seed = [] {
        // Gives the search a started engine and session; the walls dealt below are only built and
        // read, never run.
        HiveRun probe(0);
        for (uint32_t s = 1; s < 1000; ++s) {
            // Seeding comes right before the scene is built, in the same order as in the HiveRun
            // constructor, because the blocks are read straight from the new scene.
            engine::random().setSeed(s);
            auto scene = HiveRepair::createScene();
            auto* wall = dynamic_cast<HiveRepair*>(scene->children().front().get());
            std::vector<Combo> dealt;
            for (int k = 1; k <= kBlockCount; ++k) {
                dealt.push_back({wall->block(k)->tag(), wall->blockRotation(k)});
            }
            const bool all = std::all_of(kCombos.begin(), kCombos.end(), [&](Combo c) {
                return std::find(dealt.begin(), dealt.end(), c) != dealt.end();
            });
            if (all) return s;
        }
        // The failure is recorded in the test that asked, and seed 1 is returned so that the
        // caller can still go on.
        ADD_FAILURE() << "no seed below 1000 deals every block combination";
        return 1u;
    }();
    return seed;
}

// The shape, the instructions flag and the seed are all set after the session's start-up and
// before createScene, so that the scene is built with them in place.
HiveRun::HiveRun(int shape, uint32_t seed, bool instructionsSeen) {
    startUpSession(3);
    hiveRepairSession().shape = shape;
    if (instructionsSeen) engine::settings().setBool(savekeys::levelFirstTime(3), true);
    engine::random().setSeed(seed);
    engine::director().runWithScene(HiveRepair::createScene());
}

HiveRepair& HiveRun::game() {
    auto* layer = harness_.screen<HiveRepair>();
    if (layer == nullptr) {
        ADD_FAILURE() << "the running screen is " << harness_.runningScreen() << ", not HiveRepair";
        // There is no layer to return a reference to, so the process stops once the failure has
        // been recorded.
        std::abort();
    }
    return *layer;
}

// Advances only by what is left on the director's clock, so frames already stepped count. Call it
// before that moment, as the difference turns negative afterwards.
void HiveRun::toConveyor() { harness_.advance(kConveyorScrolls - engine::director().time()); }

bool HiveRun::stepUntil(const std::function<bool()>& done, double seconds) {
    const double giveUp = engine::director().time() + seconds;
    // The condition is tested before the clock: one that already holds costs no frame, and the
    // last frame's result still counts.
    while (!done()) {
        if (engine::director().time() >= giveUp) return false;
        harness_.step(1);
    }
    return true;
}

int HiveRun::waitForBlock(Combo combo) {
    int k = 0;
    stepUntil([&] { return (k = blockOnScreen(combo)) != 0; });
    return k;
}

// The hole list decides between intact and hole, and opacity alone decides between open and
// filled: a hole with any opacity other than kOpenHoleOpacity reads as filled.
CellState HiveRun::state(int cell) {
    const auto holes = game().holes();
    if (std::find(holes.begin(), holes.end(), cell) == holes.end()) return CellState::Intact;
    return game().cell(cell)->opacity() == kOpenHoleOpacity ? CellState::Open : CellState::Filled;
}

std::vector<int> HiveRun::openHoles() {
    std::vector<int> open;
    for (int n : game().holes()) {
        if (state(n) == CellState::Open) open.push_back(n);
    }
    return open;
}

Combo HiveRun::comboOf(int k) { return {game().block(k)->tag(), game().blockRotation(k)}; }

int HiveRun::blockOnScreen(Combo combo) {
    for (int k = 1; k <= kBlockCount; ++k) {
        const Sprite* b = game().block(k);
        const Rect box = b->boundingBox();
        // The exact height excludes blocks that are not resting on the belt, and the whole box
        // must lie within the screen. When several blocks match, the lowest number wins.
        const bool onBelt = b->position().y == kBlockUpY && box.minX() >= 0 && box.maxX() <= kScreenWidth;
        if (onBelt && comboOf(k) == combo) return k;
    }
    return 0;
}

HiveRun::Drop HiveRun::drop(int k, Vec2 target) {
    Drop result;
    const Vec2 at = game().block(k)->position();
    // Empties the log so that sounds from before this drag cannot be taken for its misfit sound.
    engine::audio().takeEffectLog();
    harness_.touchDown(at.x, at.y);
    harness_.step(1);
    harness_.touchMove(target.x, target.y);
    harness_.step(1);
    // Highlights are read while the block is still held, in ascending cell order; dropFitting
    // sorts its expected cells to match.
    for (int n = 1; n <= kCellCount; ++n) {
        if (game().highlight(n)->opacity() == kHighlightOpacity) result.highlighted.push_back(n);
    }
    harness_.touchUp(target.x, target.y);
    for (const auto& play : engine::audio().takeEffectLog()) result.misfitSound |= play.name == "PutHoneyDie.mp3";
    harness_.step(1);
    return result;
}

void HiveRun::dropFitting(int k, const Placement& where) {
    const int counterBefore = game().filledCounter();
    std::vector<int> sorted = where.cells;
    std::sort(sorted.begin(), sorted.end());
    const Drop result = drop(k, where.centre);
    EXPECT_EQ(result.highlighted, sorted) << describe(comboOf(k));
    EXPECT_FALSE(result.misfitSound) << describe(comboOf(k));
    for (int n : where.cells) EXPECT_EQ(state(n), CellState::Filled) << "cell " << n << ", " << describe(comboOf(k));
    // Only the growth is compared, because the counter starts at -1: a block of three dropped
    // first takes it to 2.
    EXPECT_EQ(game().filledCounter(), counterBefore + static_cast<int>(where.cells.size()));
}

std::optional<std::vector<Step>> planCover(const std::vector<int>& openCells, std::span<const Combo> combos) {
    using Cells = std::bitset<kCellCount + 1>;
    // Bit n stands for cell n, and bit 0 stays unused.
    Cells open;
    for (int n : openCells) open.set(static_cast<size_t>(n));

    // Every placement lying wholly on open cells, bigger blocks first.
    std::vector<Step> candidates;
    for (Combo combo : combos) {
        for (const Placement& p : placementsOf(combo)) {
            if (std::all_of(p.cells.begin(), p.cells.end(), [&](int n) { return open.test(static_cast<size_t>(n)); })) {
                candidates.push_back({combo, p});
            }
        }
    }
    // A stable sort keeps the order within a type, so the same input gives the same plan. The
    // search below holds pointers into this vector, so it must not change from here on.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Step& a, const Step& b) { return a.combo.type > b.combo.type; });

    std::unordered_set<Cells> dead;  // remainders already known to have no cover
    std::vector<Step> chosen;
    std::function<bool(const Cells&)> cover = [&](const Cells& left) -> bool {
        if (left.none()) return true;
        if (dead.count(left)) return false;
        // Branch on the cell with the fewest ways to cover it.
        std::vector<const Step*> best;
        bool haveBest = false;
        // Some placement has to cover the chosen cell, so trying only its ways misses no solution.
        // A cell with one way is forced, and a cell with none ends the scan at once as a dead end.
        for (size_t n = 1; n <= kCellCount; ++n) {
            if (!left.test(n)) continue;
            std::vector<const Step*> ways;
            for (const Step& s : candidates) {
                const bool covers = std::find(s.placement.cells.begin(), s.placement.cells.end(), static_cast<int>(n)) !=
                                    s.placement.cells.end();
                if (covers && std::all_of(s.placement.cells.begin(), s.placement.cells.end(),
                                          [&](int c) { return left.test(static_cast<size_t>(c)); })) {
                    ways.push_back(&s);
                }
            }
            if (!haveBest || ways.size() < best.size()) {
                best = std::move(ways);
                haveBest = true;
            }
            if (best.empty()) break;
        }
        for (const Step* s : best) {
            Cells rest = left;
            for (int c : s->placement.cells) rest.reset(static_cast<size_t>(c));
            chosen.push_back(*s);
            if (cover(rest)) return true;
            chosen.pop_back();
        }
        // Whether a remainder can be covered depends only on its cells, not on the steps that led
        // to it, so a failure holds for every later path that reaches it.
        dead.insert(left);
        return false;
    };
    if (!cover(open)) return std::nullopt;
    return chosen;
}

std::vector<Combo> dealtCombos(HiveRun& run) {
    std::vector<Combo> dealt;
    for (int k = 1; k <= kBlockCount; ++k) {
        const Combo c = run.comboOf(k);
        if (std::find(dealt.begin(), dealt.end(), c) == dealt.end()) dealt.push_back(c);
    }
    return dealt;
}

void playPlan(HiveRun& run, const std::vector<Step>& plan, size_t keep) {
    // A `keep` larger than the plan is cut to its size, which leaves nothing to play.
    std::vector<Step> left(plan.begin(), plan.end() - static_cast<std::ptrdiff_t>(std::min(keep, plan.size())));
    // One turn of the conveyor brings every block on screen once; allow two.
    const double giveUp = engine::director().time() + 2 * (kBlockCount * kBlockSpacing) / (kConveyorSpeed * 60.0) + 5;
    while (!left.empty()) {
        ASSERT_LT(engine::director().time(), giveUp) << left.size() << " drops never found their block";
        bool dropped = false;
        for (auto it = left.begin(); it != left.end(); ++it) {
            if (const int k = run.blockOnScreen(it->combo)) {
                run.dropFitting(k, it->placement);
                // Erasing invalidates the iterator, so the scan stops and starts over. Drops
                // therefore follow the order in which blocks come by, not the order of the plan.
                left.erase(it);
                dropped = true;
                break;
            }
        }
        // A drop steps frames itself, so time is moved on here only when no block matched.
        if (!dropped) run.harness().step(1);
    }
}

}  // namespace hive_test
