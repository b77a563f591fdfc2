// The software renderer's own 1:1 copies and turned pictures: the same pixels as SDL's blitter and
// triangle drawing, to the bit, for every alpha (0, 255 and between), every row length (the
// four-at-a-time part and the rest), both output formats, and a whole frame of overlapping,
// clipped, tinted, mirrored and turned sprites.
#include "DesktopFixture.h"
#include "engine/sdl/DirectCopy.h"
#include "engine/sdl/Screenshot.h"
#include "engine/Sprite.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>

using namespace engine;
using desktop_test::DesktopEngine;

namespace {

// Random pixels where a quarter are fully transparent and a quarter fully opaque.
void fillRandom(SDL_Surface* s, std::mt19937& rng) {
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint32 p = static_cast<Uint32>(rng());
            const Uint32 kind = rng() % 4;
            if (kind == 0) p &= 0x00FFFFFFu;
            if (kind == 1) p |= 0xFF000000u;
            row[x] = p;
        }
    }
}

// Rows of the same length compared byte by byte (a surface's pitch may hold padding); `mask`
// leaves out the fourth byte of a surface that has no alpha, which nothing shows.
bool samePixels(SDL_Surface* a, SDL_Surface* b, Uint32 mask = 0xFFFFFFFFu) {
    if (a->w != b->w || a->h != b->h) return false;
    long differ = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* ra = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(a->pixels) + y * a->pitch);
        const auto* rb = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < a->w; ++x) differ += ((ra[x] ^ rb[x]) & mask) != 0 ? 1 : 0;
    }
    if (differ > 0) std::printf("%ld pixels differ\n", differ);
    return differ == 0;
}

constexpr Uint32 kColours = 0x00FFFFFFu;

// A random w x h picture (ARGB8888, set to blend) and a random output of `outW` x h pixels in
// two equal copies: one for SDL's blit, one for ours.
struct BlendCase {
    SDL_Surface* src;
    SDL_Surface* bySdl;
    SDL_Surface* byUs;
    BlendCase(std::mt19937& rng, int w, int h, Uint32 format, int outW)
        : src(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
          bySdl(SDL_CreateRGBSurfaceWithFormat(0, outW, h, 32, format)) {
        fillRandom(src, rng);
        fillRandom(bySdl, rng);
        byUs = SDL_ConvertSurfaceFormat(bySdl, format, 0);
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    }
    ~BlendCase() {
        SDL_FreeSurface(src);
        SDL_FreeSurface(bySdl);
        SDL_FreeSurface(byUs);
    }
    BlendCase(const BlendCase&) = delete;
    BlendCase& operator=(const BlendCase&) = delete;
    Uint8* from(int x) const { return static_cast<Uint8*>(src->pixels) + x * 4; }
    Uint8* to(int x) const { return static_cast<Uint8*>(byUs->pixels) + x * 4; }
};

}  // namespace

TEST(DirectCopyTest, BlendingGivesSdlsPixelsForEveryAlphaAndRowLength) {
    std::mt19937 rng(7);
    for (Uint32 format : {SDL_PIXELFORMAT_XRGB8888, SDL_PIXELFORMAT_ARGB8888}) {
        for (int w : {1, 3, 4, 5, 8, 13, 64}) {
            BlendCase c(rng, w, 5, format, w + 3);
            SDL_Rect at{2, 0, w, 5};
            ASSERT_EQ(SDL_BlitSurface(c.src, nullptr, c.bySdl, &at), 0);
            sdl::blendPixels(c.from(0), c.src->pitch, c.to(2), c.byUs->pitch, w, 5);
            EXPECT_TRUE(samePixels(c.bySdl, c.byUs)) << SDL_GetPixelFormatName(format) << ", " << w << " pixels a row";
        }
    }
}

TEST(DirectCopyTest, RowSpansSkipOnlyWhatHasNoAlpha) {
    std::mt19937 rng(9);
    BlendCase c(rng, 40, 6, SDL_PIXELFORMAT_XRGB8888, 30);
    // Rows with margins of nothing: none, some on either side, all of the row.
    const int margins[6][2] = {{0, 0}, {5, 0}, {0, 7}, {13, 9}, {40, 0}, {39, 0}};
    for (int y = 0; y < 6; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(c.src->pixels) + y * c.src->pitch);
        for (int x = 0; x < 40; ++x) {
            if (x < margins[y][0] || x >= 40 - margins[y][1]) row[x] &= 0x00FFFFFFu;
            else row[x] |= (x == margins[y][0] || x == 39 - margins[y][1]) ? 0x01000000u : 0u;  // some alpha at the edges
        }
    }
    const std::vector<sdl::RowSpan> spans = sdl::rowSpans(c.from(0), c.src->pitch, 40, 6);
    ASSERT_EQ(spans.size(), 6u);
    EXPECT_EQ(spans[3].begin, 13);
    EXPECT_EQ(spans[3].end, 31);
    EXPECT_EQ(spans[4].begin, spans[4].end);
    // Columns 6 to 35 of the picture: the spans are read from where the copy starts.
    SDL_Rect part{6, 0, 30, 6};
    ASSERT_EQ(SDL_BlitSurface(c.src, &part, c.bySdl, nullptr), 0);
    sdl::blendPixels(c.from(6), c.src->pitch, c.to(0), c.byUs->pitch, 30, 6, spans.data(), 6);
    EXPECT_TRUE(samePixels(c.bySdl, c.byUs));
}

TEST(DirectCopyTest, TintedBlendingGivesSdlsPixels) {
    std::mt19937 rng(5);
    for (Uint32 format : {SDL_PIXELFORMAT_XRGB8888, SDL_PIXELFORMAT_ARGB8888}) {
        for (SDL_Color mod : {SDL_Color{255, 128, 0, 255}, SDL_Color{255, 255, 255, 120}, SDL_Color{200, 255, 90, 170},
                              SDL_Color{255, 255, 255, 1}}) {
            BlendCase c(rng, 13, 4, format, 13);
            SDL_SetSurfaceColorMod(c.src, mod.r, mod.g, mod.b);
            SDL_SetSurfaceAlphaMod(c.src, mod.a);
            ASSERT_EQ(SDL_BlitSurface(c.src, nullptr, c.bySdl, nullptr), 0);
            sdl::blendTexels(c.from(0), c.src->pitch, c.to(0), c.byUs->pitch, 13, 4, mod, format == SDL_PIXELFORMAT_ARGB8888);
            // Where a pixel of the picture has no alpha SDL still writes the unused fourth byte.
            EXPECT_TRUE(samePixels(c.bySdl, c.byUs, format == SDL_PIXELFORMAT_ARGB8888 ? 0xFFFFFFFFu : kColours))
                << SDL_GetPixelFormatName(format) << ", tint " << int(mod.r) << " " << int(mod.g) << " " << int(mod.b) << " "
                << int(mod.a);
        }
    }
}

TEST(DirectCopyTest, DarkeningGivesSdlsColourModulatedCopyForEveryDarkness) {
    std::mt19937 rng(11);
    for (Uint32 format : {SDL_PIXELFORMAT_XRGB8888, SDL_PIXELFORMAT_ARGB8888}) {
        for (int w : {1, 7, 64}) {
            // Every colour value in each channel, so that each division by 255 is checked.
            SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, w, 256, 32, format);
            fillRandom(src, rng);
            for (int y = 0; y < 256; ++y) {
                auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(src->pixels) + y * src->pitch);
                row[0] = (row[0] & 0xFF000000u) | static_cast<Uint32>(y * 0x010101);
            }
            SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
            for (int left = 0; left < 255; ++left) {
                SDL_Surface* bySdl = SDL_CreateRGBSurfaceWithFormat(0, w, 256, 32, format);
                SDL_Surface* byUs = SDL_CreateRGBSurfaceWithFormat(0, w, 256, 32, format);
                SDL_SetSurfaceColorMod(src, static_cast<Uint8>(left), static_cast<Uint8>(left), static_cast<Uint8>(left));
                ASSERT_EQ(SDL_BlitSurface(src, nullptr, bySdl, nullptr), 0);
                sdl::darkenPixels(static_cast<const Uint8*>(src->pixels), src->pitch, static_cast<Uint8*>(byUs->pixels), byUs->pitch,
                                  w, 256, static_cast<Uint8>(left), format == SDL_PIXELFORMAT_ARGB8888);
                EXPECT_TRUE(samePixels(bySdl, byUs)) << SDL_GetPixelFormatName(format) << ", " << w << " a row, " << left << " left";
                SDL_FreeSurface(bySdl);
                SDL_FreeSurface(byUs);
            }
            SDL_FreeSurface(src);
        }
    }
}

TEST(DirectCopyTest, CopyingMovesRowsWhole) {
    std::mt19937 rng(3);
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, 7, 4, 32, SDL_PIXELFORMAT_XRGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, 7, 4, 32, SDL_PIXELFORMAT_XRGB8888);
    fillRandom(src, rng);
    fillRandom(dst, rng);
    sdl::copyPixels(static_cast<Uint8*>(src->pixels), src->pitch, static_cast<Uint8*>(dst->pixels), dst->pitch, 7, 4);
    EXPECT_TRUE(samePixels(src, dst));
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}

TEST(DirectCopyTest, AFrameLooksExactlyAsSdlDrawsIt) {
    DesktopEngine desk;
    desk.runEmptyScene();
    auto scene = Scene::create();
    desk.engine().director().replaceScene(scene);
    desk.engine().director().step(1.0 / 60);
    // An opaque background at the window's size, and a picture of every alpha.
    std::mt19937 rng(11);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 96, 80, 32, SDL_PIXELFORMAT_ARGB8888);
    fillRandom(picture, rng);
    IMG_SavePNG(picture, (desk.assetDir() + "/images/soft.png").c_str());
    SDL_FreeSurface(picture);
    // A round one: nothing outside the circle, so its rows are blended only where it has pixels.
    SDL_Surface* round = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    fillRandom(round, rng);
    for (int y = 0; y < 64; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(round->pixels) + y * round->pitch);
        for (int x = 0; x < 64; ++x) {
            if ((x - 32) * (x - 32) + (y - 32) * (y - 32) > 30 * 30) row[x] &= 0x00FFFFFFu;
        }
    }
    IMG_SavePNG(round, (desk.assetDir() + "/images/round.png").c_str());
    SDL_FreeSurface(round);
    desk.writeSplitPicture("back.png", 1024, 768, {40, 90, 160, 255}, {200, 180, 20, 255});
    auto back = Sprite::create("back.png");
    back->setPosition(512, 384);
    scene->addChild(back);
    auto addSoft = [&](Vec2 at) {
        auto s = Sprite::create("soft.png");
        s->setPosition(at);
        scene->addChild(s);
        return s;
    };
    addSoft({300, 300});
    addSoft({330, 320});                    // over the first
    addSoft({1010, 20});                    // over two edges of the window
    addSoft({600, 300})->setFlippedX(true);  // a mirrored copy, kept mirrored
    addSoft({500, 600})->setOpacity(120);    // faded
    addSoft({700, 600})->setColor({255, 128, 0});  // tinted
    addSoft({800, 400})->setScale(1.5f);     // a scaled copy, kept at its size
    for (float scale : {1.0f, 2.3f}) {
        auto r = Sprite::create("round.png");
        r->setPosition(880 + 60 * scale, 150);
        r->setScale(scale);
        scene->addChild(r);
    }
    auto turned = addSoft({450, 300});
    turned->setRotation(33);                  // turned: its texels kept, blended as SDL's triangles
    auto tinted = addSoft({150, 200});
    tinted->setRotation(-60);
    tinted->setScale(1.7f);
    tinted->setOpacity(170);
    tinted->setColor({200, 255, 90});
    addSoft({20, 650})->setRotation(45);    // over the left edge
    sdl::OffscreenCanvas bySdl(1024, 768, desk.engine(), desk.runtime().fonts());
    bySdl.frameRenderer()->setDirectCopies(false);
    sdl::OffscreenCanvas byUs(1024, 768, desk.engine(), desk.runtime().fonts());
    // The frame, and one more copy of the picture under a clip that cuts it.
    auto frameList = [&](DrawList& list) {
        desk.engine().director().render(list);
        const int soft = list.commands().back().texture;
        const Vec2 corners[4] = {{250, 440}, {346, 440}, {346, 520}, {250, 520}};
        list.pushClip({270, 450, 120, 50});
        list.addQuad(soft, corners, Rect{0, 0, 1, 1}, {255, 255, 255, 255}, false);
        list.popClip();
    };
    for (int frame = 0; frame < 2; ++frame) {  // the second frame draws the scaled copies kept
        DrawList list;
        frameList(list);
        bySdl.draw(list, {1024, 768});
        byUs.draw(list, {1024, 768});
        EXPECT_TRUE(samePixels(bySdl.surface(), byUs.surface(), kColours)) << "frame " << frame;
        EXPECT_EQ(bySdl.frameRenderer()->stats().directCopies, 0);
        // The background, seven copies of the picture (the scaled one too: from the working copy
        // at first), two round ones, the clipped one and three turned ones (the one over the edge
        // made for each drawing, not kept).
        EXPECT_EQ(byUs.frameRenderer()->stats().directCopies, 14) << "frame " << frame;
        EXPECT_EQ(byUs.frameRenderer()->textures().turnedCount(), 2u);
    }
    // A turned sprite moved by whole pixels is drawn from the same texels.
    turned->setPosition(turned->position() + Vec2{3, -2});
    {
        DrawList list;
        frameList(list);
        bySdl.draw(list, {1024, 768});
        byUs.draw(list, {1024, 768});
        EXPECT_TRUE(samePixels(bySdl.surface(), byUs.surface(), kColours));
        EXPECT_EQ(byUs.frameRenderer()->textures().turnedCount(), 2u);
    }
    // Only the changed parts drawn again, over the frame before.
    DrawList list;
    frameList(list);
    const std::vector<Rect> regions{Rect{280, 280, 90, 70}, Rect{980, 0, 44, 60}};
    bySdl.drawRegions(list, {1024, 768}, regions);
    byUs.drawRegions(list, {1024, 768}, regions);
    EXPECT_TRUE(samePixels(bySdl.surface(), byUs.surface(), kColours));
}
