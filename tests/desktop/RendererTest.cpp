// Drawing the engine's frames with SDL (the software renderer into a picture): transforms,
// exact fit, placeholders, opacity and tint, additive blending, clipping, skipped transparent
// triangles, batching, labels inside their measured boxes, and textures released when unused.
#include "DesktopFixture.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/sdl/Screenshot.h"
#include "engine/Sprite.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace engine;
using desktop_test::DesktopEngine;
using desktop_test::pixelAt;

namespace {

constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kBlue{0, 0, 255, 255};
constexpr SDL_Color kWhite{255, 255, 255, 255};

struct RendererTest : ::testing::Test {
    DesktopEngine desk;
    std::shared_ptr<Scene> scene;

    void SetUp() override {
        desk.runEmptyScene();
        scene = Scene::create();
        desk.engine().director().replaceScene(scene);
        desk.engine().director().step(1.0 / 60);
    }
    // Draws the current frame onto a canvas of the given size and returns its pixels.
    SDL_Surface* draw(sdl::OffscreenCanvas& canvas) {
        DrawList list;
        desk.engine().director().render(list);
        canvas.draw(list, {1024, 768});
        return canvas.surface();
    }
    // The pixel showing design point (x, y) on a 1024 x 768 canvas.
    static SDL_Color at(SDL_Surface* s, float x, float y) { return pixelAt(s, static_cast<int>(x), static_cast<int>(768 - y)); }
    std::shared_ptr<Sprite> add(const std::string& picture, Vec2 position) {
        auto s = Sprite::create(picture);
        s->setPosition(position);
        scene->addChild(s);
        return s;
    }
};

::testing::AssertionResult near(SDL_Color c, int r, int g, int b, int tolerance = 3) {
    if (std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << "), want (" << r
                                         << ", " << g << ", " << b << ")";
}

}  // namespace

TEST_F(RendererTest, SpritesDrawWithTheirWholeTransformAndFlip) {
    desk.writeSplitPicture("split.png", 32, 16, kRed, kBlue);  // red left half, blue right half
    auto turned = add("split.png", {300, 384});
    turned->setScale(2.0f);
    turned->setRotation(90);  // clockwise: the left (red) half ends on top
    auto halfTurn = add("split.png", {500, 384});
    halfTurn->setRotation(180);
    auto backTurn = add("split.png", {500, 600});
    backTurn->setRotation(270);
    auto flipped = add("split.png", {700, 384});
    flipped->setFlippedX(true);
    auto parent = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2.0f);
    scene->addChild(parent);
    auto child = Sprite::create("split.png");
    child->setPosition(10, 10);  // world (120, 120), 64 x 32
    parent->addChild(child);

    sdl::OffscreenCanvas canvas(1024, 768, desk.engine(), desk.runtime().fonts());
    SDL_Surface* s = draw(canvas);
    EXPECT_TRUE(near(at(s, 300, 384 + 20), 255, 0, 0));  // top of the turned sprite
    EXPECT_TRUE(near(at(s, 300, 384 - 20), 0, 0, 255));  // bottom
    EXPECT_TRUE(near(at(s, 300 + 24, 384), 0, 0, 0));    // 32 wide after the turn
    EXPECT_TRUE(near(at(s, 500 - 8, 384), 0, 0, 255));   // half a turn: blue on the left
    EXPECT_TRUE(near(at(s, 500 + 8, 384), 255, 0, 0));
    EXPECT_TRUE(near(at(s, 500, 600 + 8), 0, 0, 255));   // three quarters: blue on top
    EXPECT_TRUE(near(at(s, 500, 600 - 8), 255, 0, 0));
    EXPECT_TRUE(near(at(s, 700 - 8, 384), 0, 0, 255));   // mirrored: blue on the left
    EXPECT_TRUE(near(at(s, 700 + 8, 384), 255, 0, 0));
    EXPECT_TRUE(near(at(s, 120 - 24, 120), 255, 0, 0));  // parent scale applies to the child
    EXPECT_TRUE(near(at(s, 120 + 24, 120), 0, 0, 255));
    EXPECT_TRUE(near(at(s, 120 + 40, 120), 0, 0, 0));
}

TEST_F(RendererTest, ExactFitStretchesEachAxisOnItsOwn) {
    desk.writePicture("red.png", 64, 64, kRed);
    add("red.png", {768, 576});
    sdl::OffscreenCanvas canvas(512, 192, desk.engine(), desk.runtime().fonts());  // half as wide, a quarter as tall
    SDL_Surface* s = draw(canvas);
    EXPECT_TRUE(near(pixelAt(s, 384, 48), 255, 0, 0));
    EXPECT_TRUE(near(pixelAt(s, 384 + 12, 48), 255, 0, 0));  // 64 design units = 32 pixels wide
    EXPECT_TRUE(near(pixelAt(s, 384 + 20, 48), 0, 0, 0));
    EXPECT_TRUE(near(pixelAt(s, 384, 48 + 6), 255, 0, 0));   // and 16 pixels tall
    EXPECT_TRUE(near(pixelAt(s, 384, 48 + 10), 0, 0, 0));
}

TEST_F(RendererTest, PicturesOfAnyPixelFormatDraw) {
    // A 24-bit RGB picture over the whole window, as the main screen's sky.
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(rgb, nullptr, SDL_MapRGB(rgb->format, 10, 200, 30));
    IMG_SavePNG(rgb, (desk.assetDir() + "/images/sky.png").c_str());
    SDL_FreeSurface(rgb);
    add("sky.png", {512, 384});
    add("sky.png", {100, 100})->setScale(0.1f);
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{700, 500}}) {
        sdl::OffscreenCanvas canvas(w, h, desk.engine(), desk.runtime().fonts());
        SDL_Surface* s = draw(canvas);
        EXPECT_TRUE(near(pixelAt(s, w / 2, h / 2), 10, 200, 30));
        EXPECT_TRUE(near(pixelAt(s, 2, 2), 10, 200, 30));
    }
}

TEST_F(RendererTest, AMissingPictureIsAVisibleMagentaChecker) {
    add("no_such_picture.png", {512, 384});
    sdl::OffscreenCanvas canvas(1024, 768, desk.engine(), desk.runtime().fonts());
    SDL_Surface* s = draw(canvas);
    int magenta = 0, dark = 0;
    for (int y = 384 - 30; y < 384 + 30; ++y) {
        for (int x = 512 - 30; x < 512 + 30; ++x) {
            const SDL_Color c = pixelAt(s, x, y);
            magenta += near(c, 255, 0, 255, 8) ? 1 : 0;
            dark += near(c, 40, 40, 40, 8) ? 1 : 0;
        }
    }
    EXPECT_GT(magenta, 1200);
    EXPECT_GT(dark, 1200);
}

TEST_F(RendererTest, OpacityTintAndAdditiveBlending) {
    desk.writePicture("white.png", 40, 40, kWhite);
    desk.writePicture("red.png", 40, 40, SDL_Color{100, 0, 0, 255});
    desk.writePicture("green.png", 40, 40, SDL_Color{0, 100, 0, 255});
    add("white.png", {100, 100})->setOpacity(128);
    add("white.png", {200, 100})->setColor({255, 0, 0});
    add("green.png", {300, 100});
    add("red.png", {300, 100})->setAdditive(true);  // adds onto the green below
    add("green.png", {400, 100});
    add("red.png", {400, 100});  // plain blending covers it
    sdl::OffscreenCanvas canvas(1024, 768, desk.engine(), desk.runtime().fonts());
    SDL_Surface* s = draw(canvas);
    EXPECT_TRUE(near(at(s, 100, 100), 128, 128, 128));
    EXPECT_TRUE(near(at(s, 200, 100), 255, 0, 0));
    EXPECT_TRUE(near(at(s, 300, 100), 100, 100, 0));
    EXPECT_TRUE(near(at(s, 400, 100), 100, 0, 0));
}

TEST_F(RendererTest, TransparentMarginsAreNotDrawnYetEverySpriteLooksTheSame) {
    // A 128 x 128 picture, empty but for a red block with a soft half-transparent rim.
    SDL_Surface* p = SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(p, nullptr, 0);
    SDL_Rect rim{36, 44, 40, 30}, block{40, 48, 32, 22};
    SDL_FillRect(p, &rim, SDL_MapRGBA(p->format, 255, 255, 0, 128));
    SDL_FillRect(p, &block, SDL_MapRGBA(p->format, 255, 0, 0, 255));
    IMG_SavePNG(p, (desk.assetDir() + "/images/margins.png").c_str());
    SDL_FreeSurface(p);
    auto scaled = add("margins.png", {150, 600});
    scaled->setScale(2.5f, 1.5f);
    auto turned = add("margins.png", {450, 600});
    turned->setRotation(33);
    turned->setScale(2.0f);
    auto flipped = add("margins.png", {750, 600});
    flipped->setFlippedX(true);
    flipped->setFlippedY(true);
    flipped->setScale(2.0f);
    flipped->setOpacity(200);
    auto cut = Sprite::create("margins.png", Rect{50, 0, 78, 60});  // a frame that holds part of the block
    cut->setPosition(300, 250);
    cut->setScale(3.0f);
    scene->addChild(cut);
    auto empty = Sprite::create("margins.png", Rect{0, 100, 30, 28});  // a frame of nothing
    empty->setPosition(700, 250);
    scene->addChild(empty);

    sdl::OffscreenCanvas whole(1024, 768, desk.engine(), desk.runtime().fonts());
    whole.frameRenderer()->setTrimming(false);
    sdl::OffscreenCanvas trimmed(1024, 768, desk.engine(), desk.runtime().fonts());
    SDL_Surface* a = draw(whole);
    SDL_Surface* b = draw(trimmed);
    EXPECT_EQ(trimmed.frameRenderer()->stats().trimmedQuads, 4);
    EXPECT_EQ(trimmed.frameRenderer()->stats().invisibleQuads, 1);
    // Filtering may mix an edge pixel a little differently once the source rectangle changes;
    // anywhere else (inside a colour, or in the empty background) the pictures must agree.
    auto close = [](SDL_Color m, SDL_Color n) { return std::abs(m.r - n.r) <= 8 && std::abs(m.g - n.g) <= 8 && std::abs(m.b - n.b) <= 8; };
    auto onEdge = [&](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                if (!close(pixelAt(a, x + dx, y + dy), pixelAt(a, x, y))) return true;
            }
        }
        return false;
    };
    long red = 0, edges = 0, elsewhere = 0;
    for (int y = 0; y < 768; ++y) {
        for (int x = 0; x < 1024; ++x) {
            const SDL_Color cb = pixelAt(b, x, y);
            red += (cb.r > 240 && cb.g < 15 && cb.b < 15) ? 1 : 0;
            if (close(pixelAt(a, x, y), cb)) continue;
            (onEdge(x, y) ? edges : elsewhere) += 1;
        }
    }
    EXPECT_GT(red, 4 * 32 * 22);  // the sprites are there
    EXPECT_EQ(elsewhere, 0) << edges << " edge pixels differ too";
}

TEST_F(RendererTest, ClipsNestAndFillsBlend) {
    DrawList list;
    list.addFill({0, 0, 1024, 768}, {255, 255, 255, 255});
    list.pushClip({100, 100, 200, 200});
    list.pushClip({200, 0, 400, 250});  // within the first: 200..300 x 100..250
    list.addFill({0, 0, 1024, 768}, {0, 0, 0, 128});
    list.popClip();
    list.popClip();
    list.pushClip({600, 600, 0, 0});  // an empty clip hides everything, it does not switch clipping off
    list.addFill({0, 0, 1024, 768}, {255, 0, 0, 255});
    list.popClip();
    sdl::OffscreenCanvas canvas(1024, 768, desk.engine(), desk.runtime().fonts());
    canvas.draw(list, {1024, 768});
    SDL_Surface* s = canvas.surface();
    EXPECT_TRUE(near(at(s, 250, 200), 127, 127, 127));
    EXPECT_TRUE(near(at(s, 150, 200), 255, 255, 255));  // inside the outer clip only
    EXPECT_TRUE(near(at(s, 250, 270), 255, 255, 255));  // inside the outer clip only
    EXPECT_TRUE(near(at(s, 500, 200), 255, 255, 255));  // inside the inner clip only
    EXPECT_TRUE(near(at(s, 900, 700), 255, 255, 255));
}

TEST_F(RendererTest, InvisibleThingsCostNoDrawingAndOnePictureIsOneBatch) {
    desk.writePicture("red.png", 8, 8, kRed);
    for (int i = 0; i < 50; ++i) add("red.png", {10.0f * i, 100});
    DrawList list;
    desk.engine().director().render(list);
    const Vec2 corners[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    list.addQuad(-1, corners, {0, 0, 1, 1}, {255, 255, 255, 0}, false);  // fully transparent
    sdl::OffscreenCanvas canvas(1024, 768, desk.engine(), desk.runtime().fonts());
    canvas.draw(list, {1024, 768});
    const auto& stats = canvas.frameRenderer()->stats();
    EXPECT_EQ(stats.batches, 1);
    EXPECT_EQ(stats.triangles, 100);
    EXPECT_EQ(stats.skippedTransparent, 2);
}

TEST_F(RendererTest, LabelsDrawInsideTheBoxTheirMeasureGives) {
    auto label = Label::createWithTTF("Honey 1234", "bahnschrift.ttf", 40);
    label->setPosition(512, 384);
    scene->addChild(label);
    auto wrapped = Label::createWithTTF("Collect the nectar and bring it home", "bahnschrift.ttf", 30);
    wrapped->setWrapWidth(300);
    wrapped->setAlignment(TextAlign::Center);
    wrapped->setPosition(512, 150);
    scene->addChild(wrapped);
    sdl::OffscreenCanvas canvas(1024, 768, desk.engine(), desk.runtime().fonts());
    SDL_Surface* s = draw(canvas);

    for (const Label* l : {label.get(), wrapped.get()}) {
        SCOPED_TRACE(l->string());
        const Rect box = l->worldBoundingBox();
        ASSERT_GT(box.size.width, 0);
        int minX = 1 << 30, maxX = -1, inkOutside = 0;
        for (int y = 0; y < 768; ++y) {
            for (int x = 0; x < 1024; ++x) {
                if (pixelAt(s, x, y).r < 128) continue;
                const bool inside = box.containsPoint({static_cast<float>(x), 768.0f - static_cast<float>(y)});
                if (!inside && (y > 768 - 250) != (l == wrapped.get())) continue;  // the other label
                if (!inside) {
                    ++inkOutside;
                    continue;
                }
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
        }
        EXPECT_EQ(inkOutside, 0);
        // The ink fills the measured width: the measure and the drawing use the same font.
        EXPECT_GT(maxX - minX, box.size.width * 0.85f);
    }
    EXPECT_GT(wrapped->contentSize().height, 2.0f * 30);  // wrapped onto two lines or more
    EXPECT_LE(wrapped->contentSize().width, 300);
}

TEST_F(RendererTest, LabelPicturesAreCachedUntilTheirTextChanges) {
    auto label = Label::createWithTTF("Score 1", "bahnschrift.ttf", 30);
    label->setPosition(512, 384);
    scene->addChild(label);
    sdl::OffscreenCanvas canvas(1024, 768, desk.engine(), desk.runtime().fonts());
    draw(canvas);
    draw(canvas);
    EXPECT_EQ(canvas.frameRenderer()->texts().size(), 1u);
    label->setTextColor({255, 0, 0});  // a colour change only tints
    draw(canvas);
    EXPECT_EQ(canvas.frameRenderer()->texts().size(), 1u);
    label->setString("Score 2");
    draw(canvas);
    EXPECT_EQ(canvas.frameRenderer()->texts().size(), 2u);
    for (uint64_t i = 0; i < sdl::FrameRenderer::kKeepFrames + 60; ++i) draw(canvas);
    EXPECT_EQ(canvas.frameRenderer()->texts().size(), 1u);  // "Score 1" went undrawn long enough
}

TEST_F(RendererTest, PicturesNoFrameDrawsAreReleased) {
    desk.writePicture("red.png", 8, 8, kRed);
    desk.writePicture("white.png", 8, 8, kWhite);
    auto red = add("red.png", {100, 100});
    add("white.png", {200, 100});
    sdl::OffscreenCanvas canvas(1024, 768, desk.engine(), desk.runtime().fonts());
    draw(canvas);
    EXPECT_EQ(canvas.frameRenderer()->textures().loadedCount(), 2u);
    red->removeFromParent();
    for (uint64_t i = 0; i < sdl::FrameRenderer::kKeepFrames + 60; ++i) draw(canvas);
    EXPECT_EQ(canvas.frameRenderer()->textures().loadedCount(), 1u);
    // Drawn again, it comes back.
    add("red.png", {100, 100});
    SDL_Surface* s = draw(canvas);
    EXPECT_TRUE(near(at(s, 100, 100), 255, 0, 0));
}

TEST_F(RendererTest, AOneColourPictureIsOnePixelStretchedAndLooksTheSame) {
    desk.writePicture("dim.png", 340, 154, SDL_Color{0, 0, 255, 255});
    desk.writeSplitPicture("two.png", 40, 20, kRed, kBlue);
    add("dim.png", {300, 300});
    add("two.png", {700, 300});
    sdl::OffscreenCanvas canvas(1024, 768, desk.engine(), desk.runtime().fonts());
    SDL_Surface* s = draw(canvas);
    // Every pixel of the stretched picture has its colour, to its edges.
    for (const Vec2 p : {Vec2{300, 300}, Vec2{131, 224}, Vec2{468, 376}}) EXPECT_TRUE(near(at(s, p.x, p.y), 0, 0, 255)) << p.x;
    EXPECT_TRUE(near(at(s, 129, 300), 0, 0, 0));
    EXPECT_TRUE(near(at(s, 690, 300), 255, 0, 0));
    int w = 0, h = 0;
    SDL_QueryTexture(canvas.frameRenderer()->textures().get(desk.engine().assets().picture("dim.png").id, 1), nullptr, nullptr, &w, &h);
    EXPECT_EQ(w * h, 1);
}

TEST_F(RendererTest, APictureDrawnAtAnotherSizeIsScaledOnceKeptAndLooksTheSame) {
    desk.writeSplitPicture("split.png", 40, 20, kRed, kBlue);
    auto big = add("split.png", {300, 300});
    big->setScale(3.0f);  // 120 x 60
    auto mirrored = add("split.png", {600, 300});
    mirrored->setScale(2.0f);
    mirrored->setFlippedX(true);
    auto edge = add("split.png", {1020, 100});  // overhangs the right edge
    edge->setScale(4.0f);
    sdl::OffscreenCanvas canvas(1024, 768, desk.engine(), desk.runtime().fonts());
    auto looks = [&](SDL_Surface* s) {
        EXPECT_TRUE(near(at(s, 300 - 50, 300), 255, 0, 0));
        EXPECT_TRUE(near(at(s, 300 + 50, 300), 0, 0, 255));
        EXPECT_TRUE(near(at(s, 300 + 20, 300 + 28), 0, 0, 255));
        EXPECT_TRUE(near(at(s, 300 - 61, 300), 0, 0, 0));
        EXPECT_TRUE(near(at(s, 600 - 30, 300), 0, 0, 255));  // mirrored: blue on the left
        EXPECT_TRUE(near(at(s, 600 + 30, 300), 255, 0, 0));
        EXPECT_TRUE(near(at(s, 1023, 100), 0, 0, 255));      // the part inside the window
        EXPECT_TRUE(near(at(s, 1000, 100), 255, 0, 0));
    };
    sdl::TextureCache& textures = canvas.frameRenderer()->textures();
    looks(draw(canvas));
    EXPECT_EQ(textures.scaledCount(), 0u);  // met once: drawn through the working copy
    looks(draw(canvas));
    EXPECT_EQ(textures.scaledCount(), 3u);  // met again: each size kept
    looks(draw(canvas));
    EXPECT_EQ(textures.scaledCount(), 3u);

    // A picture whose size changes every frame keeps no copy; unused copies go with age.
    big->removeFromParent();
    mirrored->removeFromParent();
    edge->removeFromParent();
    auto growing = add("split.png", {300, 300});
    for (int i = 0; i < 10; ++i) {
        growing->setScale(2.0f + 0.1f * static_cast<float>(i));
        draw(canvas);
    }
    for (uint64_t i = 0; i < sdl::FrameRenderer::kKeepFrames + 60; ++i) draw(canvas);
    EXPECT_EQ(textures.scaledCount(), 1u);  // only the last size, drawn again and again
}

TEST_F(RendererTest, UpcomingPicturesAreDecodedAheadAndKeptUntilTheListChanges) {
    desk.writePicture("next_a.png", 16, 16, kRed);
    desk.writePicture("next_b.png", 16, 16, kBlue);
    desk.writePicture("other.png", 16, 16, kWhite);
    Assets& assets = desk.engine().assets();
    const std::vector<int> upcoming = assets.picturesStartingWith({"next_"});
    ASSERT_EQ(upcoming.size(), 2u);
    EXPECT_EQ(assets.pictureById(upcoming[0]).name, "next_a.png");
    assets.setUpcoming(upcoming);
    sdl::OffscreenCanvas canvas(1024, 768, desk.engine(), desk.runtime().fonts());
    sdl::TextureCache& textures = canvas.frameRenderer()->textures();
    // Nothing draws them: the frames before make their textures once the worker has decoded them.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (textures.loadedCount() < 2 && std::chrono::steady_clock::now() < deadline) draw(canvas);
    EXPECT_EQ(textures.loadedCount(), 2u);
    canvas.frameRenderer()->releaseUnusedNow();
    EXPECT_EQ(textures.loadedCount(), 2u);
    // Drawn, one of them shows at once.
    add("next_b.png", {100, 100});
    EXPECT_TRUE(near(at(draw(canvas), 100, 100), 0, 0, 255));
    assets.setUpcoming({});
    draw(canvas);
    canvas.frameRenderer()->releaseUnusedNow();
    EXPECT_EQ(textures.loadedCount(), 1u);
}

// A window-sized opaque picture whose colour tells its row: red grows down the picture, blue up.
void writeRowPicture(const DesktopEngine& desk, const std::string& name) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < s->h; ++y) {
        const SDL_Rect row{0, y, s->w, 1};
        const auto red = static_cast<Uint8>(y / 3);
        SDL_FillRect(s, &row, SDL_MapRGBA(s->format, red, 0, static_cast<Uint8>(255 - red), 255));
    }
    IMG_SavePNG(s, (desk.assetDir() + "/images/" + name).c_str());
    SDL_FreeSurface(s);
}

TEST_F(RendererTest, LargeUpcomingPicturesAreFilledInBandsAndShowWholeEvenWhenNeededHalfFilled) {
    // Opaque pictures of a window's size: each texture is made in one frame and filled a few rows
    // a frame after; one needed before it is full gets the rest of its rows at once.
    writeRowPicture(desk, "big_a.png");
    writeRowPicture(desk, "big_b.png");
    Assets& assets = desk.engine().assets();
    assets.setUpcoming(assets.picturesStartingWith({"big_"}));
    sdl::OffscreenCanvas canvas(1024, 768, desk.engine(), desk.runtime().fonts());
    sdl::TextureCache& textures = canvas.frameRenderer()->textures();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (textures.loadedCount() < 1 && std::chrono::steady_clock::now() < deadline) draw(canvas);
    ASSERT_GE(textures.loadedCount(), 1u);
    for (const char* name : {"big_b.png", "big_a.png"}) {
        SCOPED_TRACE(name);
        scene->removeAllChildren();
        add(name, {512, 384});
        SDL_Surface* s = draw(canvas);
        for (const int row : {1, 200, 383, 600, 766}) {
            const int red = row / 3;
            EXPECT_TRUE(near(pixelAt(s, 512, row), red, 0, 255 - red, 1)) << row;
        }
    }
    EXPECT_EQ(textures.loadedCount(), 2u);
}

TEST_F(RendererTest, AFramesPicturesAreDecodedOnTheWorkerAndNeverWaitedFor) {
    desk.writePicture("first.png", 1024, 768, kRed);
    desk.writePicture("second.png", 640, 480, kBlue);
    add("first.png", {512, 384});
    add("second.png", {300, 200});
    add("missing.png", {700, 500});  // no file: its placeholder counts as there at once
    sdl::OffscreenCanvas canvas(1024, 768, desk.engine(), desk.runtime().fonts());
    sdl::FrameRenderer& frame = *canvas.frameRenderer();
    DrawList list;
    desk.engine().director().render(list);
    // The first ask only queues the files: nothing is decoded in the call itself.
    EXPECT_FALSE(frame.picturesReady(list, 10.0));
    EXPECT_EQ(frame.textures().loadedCount(), 0u);
    // However long the worker takes, the list comes ready without anything waiting for it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!frame.picturesReady(list, 10.0) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(frame.picturesReady(list, 10.0));
    EXPECT_EQ(frame.textures().loadedCount(), 2u);
    canvas.draw(list, Size{1024, 768});
    EXPECT_TRUE(near(at(canvas.surface(), 300, 200), 0, 0, 255));
    EXPECT_TRUE(near(at(canvas.surface(), 900, 700), 255, 0, 0));
}

TEST_F(RendererTest, ANewScenesLabelsAndScaledPicturesAreMadeBeforeItsFirstFrameAsItDrawsThem) {
    // Two colours each: a picture of one colour is drawn as a fill, never scaled.
    desk.writeSplitPicture("first.png", 1024, 768, kRed, kWhite);
    desk.writeSplitPicture("second.png", 64, 64, kBlue, kWhite);
    add("first.png", {512, 384});
    add("second.png", {300, 200});
    for (const char* text : {"Score 0", "Honey 12"}) {
        auto label = Label::createWithTTF(text, "bahnschrift.ttf", 30);
        label->setPosition(512, text[0] == 'S' ? 600 : 100);
        scene->addChild(label);
    }
    // A window half as large again as the design: pictures are drawn scaled, labels rendered at
    // 1.5 pixels a unit.
    sdl::OffscreenCanvas canvas(1536, 1152, desk.engine(), desk.runtime().fonts());
    sdl::FrameRenderer& frame = *canvas.frameRenderer();
    DrawList list;
    desk.engine().director().render(list);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!frame.picturesReady(list, 10.0) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A frame of a scene already shown leaves them to the draw.
    EXPECT_EQ(frame.texts().size(), 0u);
    EXPECT_EQ(frame.textures().scaledCount(), 0u);
    const Rect design{0, 0, 1024, 768};
    EXPECT_FALSE(frame.picturesReady(list, 10.0, &design));  // the labels: the frame comes later
    EXPECT_EQ(frame.texts().size(), 2u);
    EXPECT_FALSE(frame.picturesReady(list, 10.0, &design));  // the scaled copies
    EXPECT_EQ(frame.textures().scaledCount(), 2u);
    EXPECT_TRUE(frame.picturesReady(list, 10.0, &design));
    canvas.draw(list, Size{1024, 768});
    // The draw found them all: nothing rendered or kept again.
    EXPECT_EQ(frame.texts().size(), 2u);
    EXPECT_EQ(frame.textures().scaledCount(), 2u);
    // In the window's pixels, from the top: the blue half at design (280, 200), and the halves of the field.
    EXPECT_TRUE(near(pixelAt(canvas.surface(), 420, 852), 0, 0, 255));
    EXPECT_TRUE(near(pixelAt(canvas.surface(), 200, 1000), 255, 0, 0));
    EXPECT_TRUE(near(pixelAt(canvas.surface(), 1300, 1000), 255, 255, 255));
}

TEST_F(RendererTest, NewPicturesAreLoadedAFewAtATimeBeforeTheirFrameDraws) {
    desk.writePicture("first.png", 64, 64, kRed);
    desk.writePicture("second.png", 64, 64, kBlue);
    desk.writePicture("third.png", 64, 64, kWhite);
    add("first.png", {100, 100});
    add("second.png", {200, 100});
    add("third.png", {300, 100});
    sdl::OffscreenCanvas canvas(1024, 768, desk.engine(), desk.runtime().fonts());
    sdl::FrameRenderer& frame = *canvas.frameRenderer();
    DrawList list;
    desk.engine().director().render(list);
    // No time to spare: one picture a call, and the list is ready only once none is new.
    for (size_t made = 1; made <= 3; ++made) {
        EXPECT_FALSE(frame.loadPictures(list, 0.0));
        EXPECT_EQ(frame.textures().loadedCount(), made);
    }
    EXPECT_TRUE(frame.loadPictures(list, 0.0));
    // Time enough: every new picture in one call, and the next call finds nothing to make.
    add("fourth.png", {400, 100});  // missing: its placeholder counts as made
    desk.writePicture("fifth.png", 64, 64, kRed);
    add("fifth.png", {500, 100});
    list.clear();
    desk.engine().director().render(list);
    EXPECT_FALSE(frame.loadPictures(list, 10.0));
    EXPECT_EQ(frame.textures().loadedCount(), 4u);
    EXPECT_TRUE(frame.loadPictures(list, 10.0));
    canvas.draw(list, Size{1024, 768});
    EXPECT_TRUE(near(at(canvas.surface(), 500, 100), 255, 0, 0));
}
