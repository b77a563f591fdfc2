// DrawList to SDL: design units to output pixels (y flipped), batching by texture and blending.
#include "engine/sdl/FrameRenderer.h"

#include "engine/sdl/SoftwareGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

// The copies of one picture at the sizes a frame draws it, for the software path.
class PictureCopies final : public CopyScaler {
public:
    // flush makes one of these for each batch that has vertices, so the id and the frame number
    // belong to that batch alone. It keeps references and a pointer, owns nothing, and must not
    // outlive the flush that made it.
    PictureCopies(TextureCache& cache, DirectCopies& direct, int id, uint64_t frame, CopiesAhead* ahead)
        : cache_(cache), direct_(direct), id_(id), frame_(frame), ahead_(ahead) {}
    // The cache is asked by picture id, so a batch with id -1, such as a label from drawText, is
    // turned down here before its size is looked at.
    bool serves(int w, int h) const override { return id_ >= 0 && cache_.servesScaled(w, h); }
    ScaledCopy scaled(SDL_Texture* /*texture*/, const SDL_Rect& src, int w, int h, SDL_RendererFlip flip) override {
        return cache_.scaled(id_, src, w, h, flip, frame_);
    }
    void ahead(const SDL_Rect& src, int w, int h, SDL_RendererFlip flip) override {
        // A copy already kept returns before the budget is looked at: it costs no time and does
        // not make the pass incomplete.
        if (ahead_ == nullptr || id_ < 0 || cache_.keepsScaled(id_, src, w, h, flip)) return;
        // At least one a pass, then as many as the budget holds by what copies took lately.
        const double pixels = static_cast<double>(w) * h;
        const Uint64 before = SDL_GetPerformanceCounter();
        // The cost is foretold before the work starts: ticks gone by plus pixels times the
        // measured rate. With a budget of 100000 ticks, 95000 gone and 0.5 ticks a pixel, a 200 x
        // 100 copy would add 10000 and is put off. While nothing has been made the test is
        // skipped, so a copy larger than the whole budget still gets its turn.
        if (ahead_->made && static_cast<double>(before - ahead_->start) + pixels * ahead_->ticksPerPixel >
                                static_cast<double>(ahead_->budget)) {
            // picturesReady hands this on as "not ready", so its caller asks again. Just this copy
            // is put off: a smaller one later in the same pass may still fit.
            ahead_->complete = false;
            return;
        }
        cache_.scaleAhead(id_, src, w, h, flip, frame_);
        ahead_->made = true;
        // The slowest lately counts, fading: a busy moment makes the next passes careful.
        const double took = static_cast<double>(SDL_GetPerformanceCounter() - before) / std::max(pixels, 1.0);
        // A slower copy raises the rate at once, a faster one lets it fall by a tenth at most:
        // from 10 ticks a pixel, a copy that took 12 gives 12, one that took 4 gives 9.
        ahead_->ticksPerPixel = std::max(took, 0.9 * ahead_->ticksPerPixel);
    }
    bool drawCopy(const ScaledCopy& copy, const SDL_Rect& at, SDL_BlendMode blend, SDL_Color mod) override {
        return direct_.copy(copy.texture, copy.part, at, blend, mod, copy.spans);
    }
    // The output is checked before the cache is asked for the raster, so none is asked for where
    // it could not be drawn. The first corner's colour tints the whole quad; the colours of the
    // other corners are not passed on to blendTurned.
    bool drawTurned(SDL_Texture* texture, const SDL_Vertex* quad, const std::vector<SDL_Vertex>& triangles,
                    SDL_BlendMode blend) override {
        if (blend != SDL_BLENDMODE_BLEND || !direct_.available()) return false;
        const TurnedRaster* raster = cache_.turned(id_, texture, quad, triangles, frame_);
        return raster != nullptr && direct_.blendTurned(*raster, quad[0].color);
    }

private:
    TextureCache& cache_;
    DirectCopies& direct_;
    int id_;
    uint64_t frame_;
    CopiesAhead* ahead_;  // nullptr: no copies are made ahead
};

}  // namespace

// The null target makes direct_ work on the surface of the renderer's window.
FrameRenderer::FrameRenderer(SDL_Renderer* renderer, Engine& engine, std::shared_ptr<FontCache> fonts)
    : renderer_(renderer), textures_(renderer, engine), texts_(renderer, std::move(fonts)), direct_(renderer, nullptr) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Sets the mapping the other methods use: pixel x = (x - ox_) * sx_ and pixel y = outH_ - (y -
// oy_) * sy_, as design y grows upwards and pixel y downwards. For 1024 x 768 units from origin 0
// on 2048 x 1536 pixels both scales are 2, and y 100 lands on 1536 - 200 = 1336. A shown size of
// zero or less counts as 1024 or 768. On false the old mapping stays, so callers must not draw
// with it.
bool FrameRenderer::setScale(Rect shown) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    const float dw = shown.size.width > 0 ? shown.size.width : 1024.0f;
    const float dh = shown.size.height > 0 ? shown.size.height : 768.0f;
    ox_ = shown.origin.x;
    oy_ = shown.origin.y;
    sx_ = static_cast<float>(w) / dw;
    sy_ = static_cast<float>(h) / dh;
    outH_ = static_cast<float>(h);
    outW_ = w;
    textures_.setOutputSize(w, h);
    return true;
}

void FrameRenderer::draw(const DrawList& list, Rect shown) {
    // Counted up before anything can return early, so textures fetched from here on are stamped
    // with the new frame.
    ++frame_;
    stats_ = {};
    if (makesAheadInDraw_) textures_.prefetch(kPrefetchSeconds);
    if (!setScale(shown)) return;
    drawWithin(list, nullptr);
}

// Loads pictures over several calls and returns true from the call that finds nothing left to
// load. With three pictures missing and a budget that one uses up, three calls load one each and
// return false, and the fourth returns true. The time is not checked before the first load, so a
// tiny budget still gets on.
bool FrameRenderer::loadPictures(const DrawList& list, double budgetSeconds) {
    const Uint64 start = SDL_GetPerformanceCounter();
    const auto budget = static_cast<Uint64>(budgetSeconds * static_cast<double>(SDL_GetPerformanceFrequency()));
    bool made = false;
    for (const DrawCommand& c : list.commands()) {
        if (c.kind != DrawCommand::Kind::Triangles || c.texture < 0 || textures_.loaded(c.texture)) continue;
        if (made && SDL_GetPerformanceCounter() - start > budget) return false;
        // A picture the engine does not know gets no texture and is drawn as nothing: no wait for it.
        if (textures_.get(c.texture, frame_) != nullptr) made = true;
    }
    return !made;
}

// Unlike loadPictures, this goes on through the list when the budget is spent, so that pictures
// which can be had without waiting are still picked up. Without labelsAt, or when the output has
// no size, texts and scaled copies are left out of the answer.
bool FrameRenderer::picturesReady(const DrawList& list, double budgetSeconds, const Rect* labelsAt) {
    const Uint64 start = SDL_GetPerformanceCounter();
    const auto budget = static_cast<Uint64>(budgetSeconds * static_cast<double>(SDL_GetPerformanceFrequency()));
    bool ready = true, made = false;
    const bool labels = labelsAt != nullptr && setScale(*labelsAt);
    for (const DrawCommand& c : list.commands()) {
        if (labels && c.kind == DrawCommand::Kind::Text) {
            // At the scale drawText renders them.
            const float scale = std::clamp(sy_, 0.25f, 8.0f);
            // The scale has to equal the one in drawText, clamp included: a label made at another
            // scale would not be the one the frame asks for, and would be rendered during the
            // frame after all.
            if (texts_.has(c.text, c.style, scale)) continue;
            if (made && SDL_GetPerformanceCounter() - start > budget) {
                ready = false;
                continue;
            }
            texts_.get(c.text, c.style, scale, frame_);
            made = true;
            continue;
        }
        if (c.kind != DrawCommand::Kind::Triangles || c.texture < 0 || textures_.loaded(c.texture)) continue;
        // The first texture may be made whatever the time; later ones just while the budget lasts.
        const bool mayMake = !made || SDL_GetPerformanceCounter() - start <= budget;
        if (textures_.getWithoutWaiting(c.texture, frame_, mayMake)) {
            made = true;
        } else {
            ready = false;
        }
    }
    // Scaling waits for a pass in which textures and labels were all there and nothing was made.
    // The budget still counts from the start of this pass, so the walk through the list above is
    // part of it.
    if (labels && software_ && ready && !made) {
        // The scaled copies of its pictures too: a run of the frame that draws nothing.
        CopiesAhead ahead{start, budget, scaleTicksPerPixel_};
        std::vector<SDL_Rect> cut;
        // A non-null copies_ turns drawWithin into a run that puts nothing on the output; the list
        // it fills is thrown away here. Both pointers lead to locals of this block and must be
        // null again before it ends, or the next draw would be such a run too.
        copies_ = &cut;
        ahead_ = &ahead;
        drawWithin(list, nullptr);
        copies_ = nullptr;
        ahead_ = nullptr;
        // Carried over to the next pass, so its first estimate starts from what copies cost in
        // this one.
        scaleTicksPerPixel_ = ahead.ticksPerPixel;
        made = ahead.made;
        ready = ahead.complete;
    }
    // A pass that made textures draws nothing more: the frame comes in the next one.
    return ready && !made;
}

// Draws the regions and returns the pixel rectangles really drawn, which can be larger than those
// asked for. On the software path a first run without drawing collects where the copies lie, so
// that areas can grow around them before anything is painted.
std::vector<SDL_Rect> FrameRenderer::drawRegions(const DrawList& list, Rect shown, const std::vector<Rect>& regions) {
    ++frame_;
    stats_ = {};
    if (makesAheadInDraw_) textures_.prefetch(kPrefetchSeconds);
    std::vector<SDL_Rect> drawn;
    if (!setScale(shown)) return drawn;
    const SDL_Rect output{0, 0, outW_, static_cast<int>(outH_)};
    std::vector<SDL_Rect> copies;
    if (software_) {
        copies_ = &copies;
        drawWithin(list, nullptr);
        copies_ = nullptr;
    }
    std::vector<SDL_Rect> areas;
    long covered = 0;
    for (const Rect& region : regions) {
        // Two pixels beyond the region: filtering reaches half a pixel past a picture's edge.
        SDL_Rect area = toPixels(region);
        area = {area.x - 2, area.y - 2, area.w + 4, area.h + 4};
        SDL_Rect inside{};
        // The size is tested on the region itself: once widened, an empty one would still be 4 x 4
        // pixels and be drawn.
        if (region.size.width <= 0 || region.size.height <= 0 || !SDL_IntersectRect(&area, &output, &inside)) continue;
        if (software_) growOverCutCopies(copies, inside);
        areas.push_back(inside);
        // Pixels shared by two areas count twice, as they are also drawn twice. On 1024 x 768 the
        // limit is 393216 pixels: anything above it redraws the whole frame.
        covered += static_cast<long>(inside.w) * inside.h;
    }
    // Parts that add up to most of the window cost more drawn one by one than the whole frame.
    if (covered * 2 > static_cast<long>(output.w) * output.h) {
        drawWithin(list, nullptr);
        return {output};
    }
    for (const SDL_Rect& area : areas) {
        // The whole list is walked for each area, with touchesArea leaving out what lies
        // elsewhere.
        drawWithin(list, &area);
        drawn.push_back(area);
    }
    return drawn;
}

// Widens the area until it cuts through no copy's visible part. An area over columns 0 to 99 that
// meets a copy over 90 to 149 grows to 0 to 149; that may now cut a copy starting at 140, hence
// another round after any growth. It ends because the area just grows and stays within the output.
void FrameRenderer::growOverCutCopies(const std::vector<SDL_Rect>& copies, SDL_Rect& area) const {
    const SDL_Rect output{0, 0, outW_, static_cast<int>(outH_)};
    for (bool grew = true; grew;) {
        grew = false;
        for (const SDL_Rect& c : copies) {
            SDL_Rect cut{}, both{};
            // Copies that miss the area, or lie wholly inside it, ask for nothing.
            if (!SDL_IntersectRect(&c, &area, &cut) || SDL_RectEquals(&cut, &c)) continue;
            if (!SDL_IntersectRect(&c, &output, &cut)) continue;
            SDL_UnionRect(&area, &cut, &both);
            // A copy reaching past the output's edge can never lie wholly inside the area, so it
            // gets here in each round. Without this test it would count as growth for ever and the
            // loop would not end.
            if (SDL_RectEquals(&both, &area)) continue;
            area = both;
            grew = true;
        }
    }
}

// Tells drawWithin whether clearing to black can be saved. True needs proof that one upright,
// opaque quad hides the whole area; any doubt gives false, which costs just a fill.
bool FrameRenderer::coveredByFirstPicture(const DrawList& list, const SDL_Rect& area) {
    if (!software_) return false;
    const std::vector<Vertex>& v = list.vertices();
    for (const DrawCommand& c : list.commands()) {
        // A command without vertices counts as touching, so it ends the search with false.
        if (!touchesArea(list, c, &area)) continue;
        // The first thing drawn there: an opaque picture copied over all of it, without blending.
        if (c.kind != DrawCommand::Kind::Triangles || c.additive || c.vertexCount != 6 || c.texture < 0) return false;
        // The 64-bit 6 keeps the sum from wrapping around for a large firstVertex.
        if (c.firstVertex + 6ULL > v.size() || !textures_.isOpaque(c.texture)) return false;
        const Vertex* q = v.data() + c.firstVertex;  // bottom-left, bottom-right, top-right, bl, tr, top-left
        if (!std::all_of(q, q + 6, [](const Vertex& x) { return x.color.a == 255; })) return false;
        // The compares are exact on purpose: a quad turned or slanted even slightly would leave
        // corners of the area uncovered. The texture coordinates must run along the same axes.
        if (q[0].position.y != q[1].position.y || q[5].position.y != q[2].position.y || q[0].position.x != q[5].position.x ||
            q[1].position.x != q[2].position.x || q[0].uv.y != q[1].uv.y || q[0].uv.x != q[5].uv.x)
            return false;
        // Whole pixels as SDL's copy takes them (cut towards zero).
        const float x0 = (std::min(q[0].position.x, q[1].position.x) - ox_) * sx_;
        const float x1 = (std::max(q[0].position.x, q[1].position.x) - ox_) * sx_;
        const float y0 = outH_ - (std::max(q[0].position.y, q[5].position.y) - oy_) * sy_;
        const float y1 = outH_ - (std::min(q[0].position.y, q[5].position.y) - oy_) * sy_;
        // Cutting makes the rectangle smaller, never too large: edges 10.6 and 20.4 give x 10 and
        // width 9, columns 10 to 18, so an area that also holds column 19 is cleared.
        const SDL_Rect px{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
        return px.x <= area.x && px.y <= area.y && px.x + px.w >= area.x + area.w && px.y + px.h >= area.y + area.h;
    }
    return false;
}

bool FrameRenderer::touchesArea(const DrawList& list, const DrawCommand& c) const { return touchesArea(list, c, area_); }

// Errs towards true: the test uses the box around all the command's vertices, so a thin slanted
// shape can count as touching where it draws nothing. A null area stands for the whole frame.
bool FrameRenderer::touchesArea(const DrawList& list, const DrawCommand& c, const SDL_Rect* area) const {
    if (area == nullptr) return true;
    const std::vector<Vertex>& v = list.vertices();
    // A range that does not fit the vertices cannot be measured; the caller's own checks decide
    // about it.
    if (c.vertexCount == 0 || c.firstVertex + static_cast<uint64_t>(c.vertexCount) > v.size()) return true;
    float x0 = v[c.firstVertex].position.x, x1 = x0, y0 = v[c.firstVertex].position.y, y1 = y0;
    for (uint32_t i = c.firstVertex + 1; i < c.firstVertex + c.vertexCount; ++i) {
        x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
    }
    SDL_Rect px = toPixels(Rect{x0, y0, x1 - x0, y1 - y0});
    // The same two pixels of margin that drawRegions puts around a region, for what filtering adds
    // at the edges.
    px = {px.x - 2, px.y - 2, px.w + 4, px.h + 4};
    return SDL_HasIntersection(&px, area) == SDL_TRUE;
}

// Runs the list once, in one of two ways. With copies_ null it paints, clipped to the area if
// there is one; with copies_ set it goes through the same batches but skips clears, clips and
// fills, and flush just reports or prepares copies. The area must stay alive during the call,
// since area_ points to it.
void FrameRenderer::drawWithin(const DrawList& list, const SDL_Rect* area) {
    area_ = area;
    // Clips a former list pushed and did not pop must not reach into this one.
    clips_.clear();
    const SDL_Rect output{0, 0, outW_, static_cast<int>(outH_)};
    if (copies_ == nullptr) applyClip();
    if (copies_ == nullptr && !coveredByFirstPicture(list, area != nullptr ? *area : output)) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        if (area == nullptr) {
            SDL_RenderClear(renderer_);
        } else {
            // SDL_RenderClear ignores the clip rectangle and would wipe the whole output, so a
            // part is filled instead. Blending is off so that black replaces what was there.
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer_, area);
        }
    }

    const std::vector<Vertex>& vertices = list.vertices();
    for (const DrawCommand& c : list.commands()) {
        switch (c.kind) {
            case DrawCommand::Kind::Triangles: {
                // The software path pairs triangles into quads within one command only, so a
                // command draws the same whatever its neighbours are.
                if (software_) flush();
                if (!touchesArea(list, c)) break;  // whole commands only: the rest draws as in a whole frame
                // Broken ranges and counts that are not whole triangles drop the command whole;
                // addVertices relies on this.
                if (c.firstVertex + static_cast<uint64_t>(c.vertexCount) > vertices.size() || c.vertexCount % 3 != 0) break;
                SDL_Texture* texture = c.texture >= 0 ? textures_.get(c.texture, frame_) : nullptr;
                // A null texture in a batch means plain coloured triangles, so a picture that
                // cannot be had must be left out here or it would show as a solid shape.
                if (c.texture >= 0 && texture == nullptr) break;
                SDL_BlendMode blend = c.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
                // With an opaque picture and all vertex alphas at 255, blending would give the
                // source pixels anyway, so they are copied. One vertex at 254 keeps blending on
                // for the whole command.
                if (!c.additive && texture != nullptr && textures_.isOpaque(c.texture) &&
                    std::all_of(vertices.begin() + c.firstVertex, vertices.begin() + c.firstVertex + c.vertexCount,
                                [](const Vertex& v) { return v.color.a == 255; })) {
                    blend = SDL_BLENDMODE_NONE;
                }
                const VisibleArea& visible = textures_.visibleArea(c.texture);
                if (texture != nullptr && visible.empty) break;  // a picture with nothing to see
                if (!batch_.empty() && (texture != batchTexture_ || blend != batchBlend_)) flush();
                batchTexture_ = texture;
                batchPicture_ = c.texture;
                batchBlend_ = blend;
                if (trimming_ && texture != nullptr && visible.trim) {
                    addTrimmed(vertices.data() + c.firstVertex, c.vertexCount, *visible.trim);
                } else {
                    addVertices(vertices.data() + c.firstVertex, c.vertexCount);
                }
                break;
            }
            case DrawCommand::Kind::Text:
                if (c.opacity == 0 || c.firstVertex + 4ULL > vertices.size() || !touchesArea(list, c)) break;
                drawText(list, c);
                break;
            case DrawCommand::Kind::PushClip:
                // The triangles gathered so far belong under the old clip, so they go out before
                // it changes; the same holds for PopClip.
                flush();
                pushClip(c.rect);
                break;
            case DrawCommand::Kind::PopClip:
                flush();
                popClip();
                break;
            case DrawCommand::Kind::FillRect: {
                // A fill involves no picture copies, so a run that just looks for them passes it
                // by.
                if (c.color.a == 0 || copies_ != nullptr) break;
                flush();
                // The rectangle's top edge in pixels comes from maxY: at scale 1 on 768 rows, y
                // 100 with height 50 starts at 768 - 150 = 618.
                const SDL_FRect r{(c.rect.minX() - ox_) * sx_, outH_ - (c.rect.maxY() - oy_) * sy_, c.rect.size.width * sx_,
                                  c.rect.size.height * sy_};
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRectF(renderer_, &r);
                break;
            }
        }
    }
    // The last batch must go out while area_ and the clip still hold.
    flush();
    area_ = nullptr;
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Done after the flush: a released texture may be the one batchTexture_ points to, which does
    // no harm because that pointer is used just while batch_ holds vertices.
    if (copies_ == nullptr && frame_ % 60 == 0) {
        textures_.releaseUnused(frame_, kKeepFrames);
        texts_.releaseUnused(frame_, kKeepFrames);
    }
}

// The count must be a multiple of three, which the callers see to: off the software path the loop
// reads three vertices a step and would run past the end. On it, 9 vertices are taken as a quad of
// 6 and then a triangle of 3.
void FrameRenderer::addVertices(const Vertex* v, uint32_t count) {
    auto invisible = [v](uint32_t from, uint32_t n) {
        return std::all_of(v + from, v + from + n, [](const Vertex& x) { return x.color.a == 0; });
    };
    for (uint32_t t = 0; t < count;) {
        // A triangle nobody can see costs nothing. The software path leaves out whole quads only,
        // so that the triangles after it pair into quads the same way whatever this one shows.
        const uint32_t n = software_ ? std::min<uint32_t>(6, count - t) : 3;
        if (invisible(t, n)) {
            stats_.skippedTransparent += static_cast<int>(n / 3);
            t += n;
            continue;
        }
        for (uint32_t k = t; k < t + n; ++k) {
            const Vertex& s = v[k];
            batch_.push_back(SDL_Vertex{SDL_FPoint{(s.position.x - ox_) * sx_, outH_ - (s.position.y - oy_) * sy_},
                                        SDL_Color{s.color.r, s.color.g, s.color.b, s.color.a},
                                        SDL_FPoint{s.uv.x, s.uv.y}});
        }
        stats_.triangles += static_cast<int>(n / 3);
        t += n;
    }
}

// Trims quad by quad on a local copy, because trimQuad changes the vertices and the list is const.
// Of 15 vertices, 12 are trimmed as two quads and the last 3 are passed on as they are.
void FrameRenderer::addTrimmed(const Vertex* v, uint32_t count, const UvRect& visible) {
    uint32_t i = 0;
    for (; i + 6 <= count; i += 6) {
        Vertex quad[6];
        std::copy(v + i, v + i + 6, quad);
        switch (trimQuad(quad, visible)) {
            // The continue belongs to the for loop and goes to the next quad, while break just
            // leaves the switch and lets the quad be added.
            case TrimResult::Invisible: ++stats_.invisibleQuads; continue;
            case TrimResult::Trimmed: ++stats_.trimmedQuads; break;
            case TrimResult::Unchanged: break;
        }
        addVertices(quad, 6);
    }
    if (i < count) addVertices(v + i, count - i);
}

// Sends the batch out and leaves it empty on each way through. Textured batches on the software
// path go to drawSoftwareTriangles, with the picture's copies to draw from; all others go to
// SDL_RenderGeometry.
void FrameRenderer::flush() {
    if (batch_.empty()) return;
    ++stats_.batches;
    PictureCopies copies(textures_, direct_, batchPicture_, frame_, ahead_);
    if (copies_ != nullptr) {
        // The extra last argument collects where copies lie. Untextured batches have none and are
        // dropped.
        if (software_ && batchTexture_ != nullptr) drawSoftwareTriangles(renderer_, batchTexture_, batchBlend_, batch_, scratch_, &copies, copies_);
        batch_.clear();
        return;
    }
    if (software_ && batchTexture_ != nullptr) {
        // drawn() is a running total, so the copies of this batch are the difference.
        const long direct = direct_.drawn();
        stats_.geometryCalls += drawSoftwareTriangles(renderer_, batchTexture_, batchBlend_, batch_, scratch_, &copies);
        stats_.directCopies += static_cast<int>(direct_.drawn() - direct);
        batch_.clear();
        return;
    }
    if (batchTexture_ != nullptr) {
        // SDL_RenderGeometry takes the blend mode from the texture, or from the renderer's draw
        // state when there is none, so it has to be set in the matching place.
        SDL_SetTextureBlendMode(batchTexture_, batchBlend_);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, batchBlend_);
    }
    SDL_RenderGeometry(renderer_, batchTexture_, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
    ++stats_.geometryCalls;
    batch_.clear();
}

void FrameRenderer::drawText(const DrawList& list, const DrawCommand& c) {
    const Vertex* q = list.vertices().data() + c.firstVertex;  // bottom-left, bottom-right, top-right, top-left
    // Rendered at the window's pixel size of a design unit, so labels stay sharp in a large window;
    // a label's own scale stretches that picture.
    SDL_Texture* texture = texts_.get(c.text, c.style, std::clamp(sy_, 0.25f, 8.0f), frame_);
    if (texture == nullptr) return;
    if (!batch_.empty() && (texture != batchTexture_ || batchBlend_ != SDL_BLENDMODE_BLEND)) flush();
    batchTexture_ = texture;
    // Labels are not in the picture cache; -1 keeps PictureCopies from serving the scaled copy of
    // some other picture for them.
    batchPicture_ = -1;
    batchBlend_ = SDL_BLENDMODE_BLEND;
    // Colour comes from the style and alpha from the command's opacity; the colours in the list's
    // four vertices are not used.
    const Color4B tint{c.style.color.r, c.style.color.g, c.style.color.b, c.opacity};
    // The four corners become two triangles in the order picture quads use. Texture rows run
    // downwards, so the bottom corners get v = 1.
    const Vertex corners[6] = {
        {q[0].position, {0, 1}, tint}, {q[1].position, {1, 1}, tint}, {q[2].position, {1, 0}, tint},
        {q[0].position, {0, 1}, tint}, {q[2].position, {1, 0}, tint}, {q[3].position, {0, 0}, tint},
    };
    addVertices(corners, 6);
}

SDL_Rect FrameRenderer::toPixels(const Rect& r) const {
    const int x0 = static_cast<int>(std::floor((r.minX() - ox_) * sx_));
    const int x1 = static_cast<int>(std::ceil((r.maxX() - ox_) * sx_));
    const int y0 = static_cast<int>(std::floor(outH_ - (r.maxY() - oy_) * sy_));
    const int y1 = static_cast<int>(std::ceil(outH_ - (r.minY() - oy_) * sy_));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Each entry is already cut by the ones below it, so the top one alone is the clip in force and
// popClip needs no working out. Clips that do not meet leave an entry of size 0, and whatever is
// pushed on it stays empty too.
void FrameRenderer::pushClip(const Rect& r) {
    SDL_Rect px = toPixels(r);
    if (!clips_.empty()) {
        SDL_Rect both{};
        if (!SDL_IntersectRect(&px, &clips_.back(), &both)) both = {px.x, px.y, 0, 0};
        px = both;
    }
    clips_.push_back(px);
    applyClip();
}

void FrameRenderer::popClip() {
    // A pop without a push is ignored.
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void FrameRenderer::applyClip() {
    // The stack is still kept up in a run without drawing; just the renderer is left alone.
    if (copies_ != nullptr) return;
    if (clips_.empty() && area_ == nullptr) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r = clips_.empty() ? *area_ : clips_.back();
    if (!clips_.empty() && area_ != nullptr) {
        SDL_Rect both{};
        if (!SDL_IntersectRect(&r, area_, &both)) both = {r.x, r.y, 0, 0};
        r = both;
    }
    // SDL treats an empty clip rectangle as "no clipping": an empty clip must hide everything.
    if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};
    // The 1 x 1 rectangle at -2, -2 lies wholly off the output, so nothing gets through it.
    SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace engine::sdl
