/*
 * Drives a running hive defence game for the tests, through its own methods and through touches
 * sent to the harness. The placing helpers let the game make a shot, spider or web in its usual
 * way, then stop it and put it where a case wants it, so slots and bookkeeping stay those of real
 * play. They return the slot used, read before the game moves on to the next one. The bot looks at
 * the slot tables afresh on every call, works out which threats the shots in flight will take, and
 * drags the queen under the most urgent one left.
 */
#include "HiveDefenceFixture.h"

#include "common/SaveKeys.h"
#include "common/Session.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <limits>

using namespace engine;
using namespace hive_defence;

namespace defence_test {

namespace {

/// Speeds in units per second, from the game's tables.
constexpr float kShotSpeed = kShotFlight.y / kShotSeconds;
constexpr float kSpiderSpeed = (kSpiderStartY - kSpiderLandY) / kSpiderDescentSeconds;

// Takes the slot getter as a member pointer, so one loop serves shots, spiders and webs. The
// result is in ascending slot order, which tests rely on when they read its front and back.
std::vector<int> used(const HiveDefence& game, Sprite* (HiveDefence::*slot)(int) const) {
    std::vector<int> out;
    for (int s = 0; s < kSlotCount; ++s) {
        if ((game.*slot)(s) != nullptr) out.push_back(s);
    }
    return out;
}

int countNodes(const Node* node) {
    int n = 1;
    for (const auto& child : node->children()) n += countNodes(child.get());
    return n;
}

int countActions(const Node* node) {
    int n = node->numberOfRunningActions();
    for (const auto& child : node->children()) n += countActions(child.get());
    return n;
}

// Boxes that only share an edge count as overlapping.
bool overlapInX(const Rect& a, const Rect& b) { return a.minX() <= b.maxX() && b.minX() <= a.maxX(); }

}  // namespace

// The instructions flag is saved before the game runs, so the game finds it already set when it
// starts.
void DefenceTest::startGame(bool instructionsSeen) {
    startUpSession(4);
    engine::settings().setBool(savekeys::levelFirstTime(4), instructionsSeen);
    // A replacing game takes over at the end of the frame runGame steps and starts its clock from the next.
    runGame();
}

void DefenceTest::toTouchesLive() {
    // Touches come on after 1 s, or 60 frames; 90 leaves some room. The check needs a result of
    // zero or more, the frames waited.
    ASSERT_GE(stepUntil([] { return engine::director().events().isEnabled(); }, 90), 0) << "touches never came on";
}

// Has an effect only once touches are live, so call toTouchesLive first. The finger must start on
// the queen's present position to pick her up.
void DefenceTest::dragQueenTo(float x, float y) {
    const Vec2 at = game->queen()->position();
    h.touchDown(at.x, at.y);
    h.touchMove(x, y);
    h.touchUp(x, y);
}

// Clears the schedules and the three slot tables only. The big spider, its bar, the hive's damage
// and the score stay as they were, so a case that depends on them sets them itself.
void DefenceTest::quieten() {
    for (const char* key : {"makeShot", "sendSpider", "sendBigSpider", "bigSpiderWeb"}) game->unschedule(key);
    for (int s = 0; s < kSlotCount; ++s) {
        game->parkShot(s);
        game->parkSpider(s);
        game->parkBigSpiderWeb(s);
    }
}

int DefenceTest::placeShot(Vec2 at, bool flying) {
    // The queen stands where this shot leaves her, for the moment she fires it.
    Sprite* queen = game->queen();
    const Vec2 home = queen->position();
    // A shot leaves from the queen's position plus kShotOffset, so she is moved back by that much:
    // with an offset of (62, 47), a shot at (400, 400) needs her at (338, 353).
    queen->setPosition(at - kShotOffset);
    const int slot = game->nextShotSlot();
    game->makeShot();
    // Without this the queen would go on firing by herself after the one shot asked for.
    game->unschedule("makeShot");
    // She is back before any frame is stepped, so no hit rule sees her at the borrowed place.
    queen->setPosition(home);
    if (!flying) game->shot(slot)->stopAllActions();
    return slot;
}

int DefenceTest::placeSpider(Vec2 at) {
    const int slot = game->nextSpiderSlot();
    game->sendSpider();
    game->unschedule("sendSpider");
    // Ends the descent, whose last step would damage the hive.
    game->spider(slot)->stopAllActions();
    game->spider(slot)->setPosition(at);
    return slot;
}

int DefenceTest::placeWeb(Vec2 at) {
    Sprite* big = game->bigSpider();
    const Vec2 home = big->position();
    // Webs appear kWebDropBelow under the big spider, so it is lifted by that much for the drop
    // and put back straight after.
    big->setPosition(at + Vec2{0, kWebDropBelow});
    const int slot = game->nextWebSlot();
    game->bigSpiderWeb();
    big->setPosition(home);
    game->web(slot)->stopAllActions();
    game->web(slot)->setPosition(at);
    return slot;
}

// Sending it also refills its bar to 100, so a case that wants another value must set the bar
// after this call.
void DefenceTest::holdBigSpiderAt(Vec2 at) {
    game->sendBigSpider();
    game->unschedule("bigSpiderWeb");
    game->bigSpider()->stopAllActions();
    game->bigSpider()->setPosition(at);
}

std::vector<int> DefenceTest::usedShots() const { return used(*game, &HiveDefence::shot); }
std::vector<int> DefenceTest::usedSpiders() const { return used(*game, &HiveDefence::spider); }
std::vector<int> DefenceTest::usedWebs() const { return used(*game, &HiveDefence::web); }

int DefenceTest::nodesInScene() const { return countNodes(h.runningScene()); }

int DefenceTest::actionsInScene() const { return countActions(h.runningScene()); }

// --- the bot ----------------------------------------------------------------------------------

float QueenBot::queenXFor(float x) const { return std::clamp(x - kShotOffset.x, kQueenMinX, kQueenMaxX); }

void QueenBot::play() {
    struct Threat {
        const Sprite* sprite;
        float fallSpeed;
        float landY;
        bool needsScreen;  // spiders can be hit only below the top edge; webs anywhere
        bool covered = false;
    };
    const float shotStartY = game_.queen()->position().y + kShotOffset.y;
    std::vector<Threat> threats;
    for (int s = 0; s < kSlotCount; ++s) {
        const Sprite* spider = game_.spider(s);
        // A spider no higher than the point where shots leave can no longer be hit from below its
        // centre, so moving under it would gain nothing.
        if (spider != nullptr && spider->tag() == kSpiderAlive && spider->position().y > shotStartY + 1) {
            threats.push_back({spider, kSpiderSpeed, kSpiderLandY, true});
        }
        const Sprite* web = game_.web(s);
        if (web != nullptr && web->boundingBox().maxY() > shotStartY)
            threats.push_back({web, kWebFallSpeed, kWebLandY, false});
    }
    // Shots meet the lowest thing in their column first.
    std::sort(threats.begin(), threats.end(),
              [](const Threat& a, const Threat& b) { return a.sprite->position().y < b.sprite->position().y; });

    // Each shot is credited to one threat only, since a hit uses it up.
    std::vector<bool> taken(kSlotCount, false);
    for (Threat& t : threats) {
        const Rect box = t.sprite->boundingBox();
        for (int b = 0; b < kSlotCount && !t.covered; ++b) {
            const Sprite* shot = game_.shot(b);
            if (shot == nullptr || taken[static_cast<size_t>(b)]) continue;
            const Rect shotBox = shot->boundingBox();
            if (!overlapInX(shotBox, box) || shot->position().y >= t.sprite->position().y) continue;
            const float gap = std::max(0.0f, box.minY() - shotBox.maxY());
            // Shot and threat close the gap at the sum of their speeds. For a web falling 200 a
            // second, a shot rising 400 a second and a gap of 300, they meet after 0.5 s, when the
            // web has dropped 100.
            const float meetY = t.sprite->position().y - t.fallSpeed * gap / (kShotSpeed + t.fallSpeed);
            // A shot that would meet a spider at or above the top edge passes through it. The
            // margin of 2 keeps borderline meetings from counting as cover.
            if (t.needsScreen && meetY >= kScreenTopY - 2) continue;
            taken[static_cast<size_t>(b)] = true;
            t.covered = true;
        }
    }

    const Threat* next = nullptr;
    float soonest = std::numeric_limits<float>::infinity();
    for (const Threat& t : threats) {
        const float landsIn = (t.sprite->position().y - t.landY) / t.fallSpeed;
        if (!t.covered && landsIn < soonest) {
            soonest = landsIn;
            next = &t;
        }
    }
    // With nothing to aim at, the target is where her shots leave now, so queenXFor gives back her
    // present x.
    float targetX = game_.queen()->position().x + kShotOffset.x;
    if (next != nullptr) {
        targetX = next->sprite->position().x;
    } else if (game_.hasBigSpiderArrived() && game_.bigSpider()->position().x < 1024) {
        targetX = game_.bigSpider()->position().x;
    }
    const Vec2 at = game_.queen()->position();
    h_.touchDown(at.x, at.y);
    h_.touchMove(queenXFor(targetX), kQueenY);
    h_.touchUp(queenXFor(targetX), kQueenY);
}

}  // namespace defence_test
