// Pictures and drawing into the 640 x 480 picture, and showing it.
//
// A picture file is decoded only when it is first drawn (or earlier, on a
// worker thread, when it was asked for ahead with PrefetchGraph); its pixels
// are freed as soon as its texture exists, and decoded again in the rare case
// that another variant of it is needed later. Loading the catalogue therefore
// reads only the size from each file's header.
#include <SDL_image.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/kit_internal.h"

namespace {

// Image handles carry this tag so a handle of another kind never reaches a
// picture; the low bits are the slot number + 1. Slots are never reused, so
// a deleted handle stays invalid for the whole run.
constexpr int IMAGE_TAG = 0x01000000;
constexpr int INDEX_MASK = 0x00ffffff;
constexpr int DECODE_THREADS = 2;
// Decoded pictures asked for ahead and not yet loaded are kept up to this
// many; the oldest is dropped first.
constexpr size_t PREFETCH_MAX = 16;

// One decode of a file, done by a worker or by the drawing thread, whichever
// gets to it first.
struct DecodeJob {
    enum State { QUEUED, RUNNING, DONE };
    std::string path;
    State state = QUEUED;
    SDL_Surface* surface = nullptr;    // ARGB8888, null when the file is bad
    bool has_alpha = false;
    ~DecodeJob() {
        if (surface) SDL_FreeSurface(surface);
    }
};
using JobPtr = std::shared_ptr<DecodeJob>;

struct Decoder {
    std::mutex lock;
    std::condition_variable work, done;
    std::deque<JobPtr> queue;
    // SDL's own threads: SDL frees a thread's error buffer (set by a failed
    // decode) only when a thread it created ends.
    std::vector<SDL_Thread*> threads;
    bool stopping = false;

    // Drops the queued decodes and ends the workers once they finish theirs.
    void Stop() {
        {
            std::lock_guard<std::mutex> hold(lock);
            stopping = true;
            queue.clear();
        }
        work.notify_all();
        for (SDL_Thread* t : threads) SDL_WaitThread(t, nullptr);
        threads.clear();
        stopping = false;
    }
    // A program that ends without shutting the kit down still ends cleanly.
    ~Decoder() { Stop(); }
};
Decoder decoder;
size_t decoded_bytes = 0;              // pixels held by pictures, not jobs

// A decoded file, shared by every handle cut from it.
struct Picture {
    SDL_Surface* surface = nullptr;    // ARGB8888; only until a texture is made
    JobPtr job;                        // a decode under way
    SDL_Texture* variant[4] = {};      // [inverted * 2 + opaque], made on first use
    int w = 0, h = 0;
    bool has_alpha = false;            // some pixel is not fully opaque
    bool alpha_known = false;
    bool broken = false;               // the file could not be decoded
    int refs = 0;
    std::string path;
};

struct Image {
    int picture;
    SDL_Rect src;                      // the cell within the picture
    bool alive;
};

std::vector<Picture> pictures;
std::vector<int> free_pictures;
std::unordered_map<std::string, int> picture_by_path;
std::vector<Image> images;
// Decodes asked for ahead of their LoadGraph, oldest first.
std::deque<JobPtr> prefetched;

const Image* FindImage(int handle) {
    if ((handle & ~INDEX_MASK) != IMAGE_TAG) return nullptr;
    size_t index = static_cast<size_t>((handle & INDEX_MASK) - 1);
    if (index >= images.size() || !images[index].alive) return nullptr;
    return &images[index];
}

void Decode(DecodeJob& job) {
    SDL_Surface* loaded = IMG_Load(job.path.c_str());
    if (!loaded) return;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) return;
    bool alpha = false;
    for (int y = 0; y < s->h && !alpha; y++) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; x++)
            if ((row[x] >> 24) != 0xff) {
                alpha = true;
                break;
            }
    }
    job.surface = s;
    job.has_alpha = alpha;
}

int DecodeWorker(void*) {
    std::unique_lock<std::mutex> hold(decoder.lock);
    for (;;) {
        decoder.work.wait(hold, [] { return decoder.stopping || !decoder.queue.empty(); });
        if (decoder.stopping) return 0;
        JobPtr job = decoder.queue.front();
        decoder.queue.pop_front();
        if (job->state != DecodeJob::QUEUED) continue;
        job->state = DecodeJob::RUNNING;
        hold.unlock();
        Decode(*job);
        hold.lock();
        job->state = DecodeJob::DONE;
        decoder.done.notify_all();
    }
}

JobPtr StartDecode(const std::string& path) {
    auto job = std::make_shared<DecodeJob>();
    job->path = path;
    std::lock_guard<std::mutex> hold(decoder.lock);
    if (decoder.threads.empty())
        for (int i = 0; i < DECODE_THREADS; i++)
            // Without a worker the drawing thread decodes the job itself.
            if (SDL_Thread* t = SDL_CreateThread(DecodeWorker, "decode", nullptr)) decoder.threads.push_back(t);
    decoder.queue.push_back(job);
    decoder.work.notify_one();
    return job;
}

// The job's result: decoded here if no worker has started on it yet,
// otherwise waited for.
void FinishDecode(DecodeJob& job) {
    std::unique_lock<std::mutex> hold(decoder.lock);
    if (job.state == DecodeJob::QUEUED) {
        job.state = DecodeJob::RUNNING;
        hold.unlock();
        Decode(job);
        hold.lock();
        job.state = DecodeJob::DONE;
        decoder.done.notify_all();
        return;
    }
    decoder.done.wait(hold, [&] { return job.state == DecodeJob::DONE; });
}

void StopDecoder() {
    decoder.Stop();
    prefetched.clear();
}

JobPtr TakePrefetched(const std::string& path) {
    for (auto it = prefetched.begin(); it != prefetched.end(); ++it)
        if ((*it)->path == path) {
            JobPtr job = *it;
            prefetched.erase(it);
            return job;
        }
    return nullptr;
}

void DropSurface(Picture& p) {
    if (!p.surface) return;
    decoded_bytes -= static_cast<size_t>(p.surface->pitch) * static_cast<size_t>(p.surface->h);
    SDL_FreeSurface(p.surface);
    p.surface = nullptr;
}

// The picture's pixels, decoding the file if need be; null if it is bad.
SDL_Surface* Pixels(Picture& p) {
    if (p.surface || p.broken) return p.surface;
    JobPtr job = p.job ? p.job : std::make_shared<DecodeJob>();
    p.job = nullptr;
    if (job->path.empty()) {
        job->path = p.path;
        job->state = DecodeJob::RUNNING;
        Decode(*job);
        job->state = DecodeJob::DONE;
    } else {
        FinishDecode(*job);
    }
    // Another size than the header said (a file changed under us) is a bad file.
    if (!job->surface || job->surface->w != p.w || job->surface->h != p.h) {
        p.broken = true;
        return nullptr;
    }
    p.surface = job->surface;
    job->surface = nullptr;
    p.has_alpha = job->has_alpha;
    p.alpha_known = true;
    decoded_bytes += static_cast<size_t>(p.surface->pitch) * static_cast<size_t>(p.surface->h);
    return p.surface;
}

void FreePicture(Picture& p) {
    for (SDL_Texture*& t : p.variant) {
        if (t) SDL_DestroyTexture(t);
        t = nullptr;
    }
    DropSurface(p);
    p = Picture{};
}

void ReleasePicture(int index) {
    Picture& p = pictures[static_cast<size_t>(index)];
    if (--p.refs > 0) return;
    picture_by_path.erase(p.path);
    FreePicture(p);
    free_pictures.push_back(index);
}

// Width and height from a PNG header.
bool ReadPngSize(const char* path, int* w, int* h) {
    FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    unsigned char b[24];
    size_t n = std::fread(b, 1, sizeof b, f);
    std::fclose(f);
    static const unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (n != sizeof b || !std::equal(SIGNATURE, SIGNATURE + 8, b) || !std::equal(b + 12, b + 16, "IHDR"))
        return false;
    auto be32 = [&](int at) { return (b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]; };
    *w = be32(16);
    *h = be32(20);
    return *w > 0 && *h > 0;
}

// Loads (or shares) the picture of a file; the caller holds one reference.
// Only the header is read here.
int AcquirePicture(const char* path) {
    if (!Kit.initialised || !path) return -1;
    auto cached = picture_by_path.find(path);
    if (cached != picture_by_path.end()) {
        pictures[static_cast<size_t>(cached->second)].refs++;
        return cached->second;
    }
    Picture p;
    p.path = path;
    JobPtr ahead = TakePrefetched(p.path);
    if (!ReadPngSize(path, &p.w, &p.h)) {
        // Not a PNG by its header: decode it now to learn its size (and
        // whether it is a picture at all).
        JobPtr job = ahead ? ahead : std::make_shared<DecodeJob>();
        if (ahead) {
            FinishDecode(*job);
        } else {
            job->path = p.path;
            Decode(*job);
        }
        if (!job->surface) return -1;
        p.w = job->surface->w;
        p.h = job->surface->h;
        job->state = DecodeJob::DONE;
        ahead = job;
    }
    if (KitDraws()) p.job = ahead;
    p.refs = 1;
    int index;
    if (!free_pictures.empty()) {
        index = free_pictures.back();
        free_pictures.pop_back();
        pictures[static_cast<size_t>(index)] = std::move(p);
    } else {
        index = static_cast<int>(pictures.size());
        pictures.push_back(std::move(p));
    }
    picture_by_path[path] = index;
    return index;
}

int NewImage(int picture, const SDL_Rect& src) {
    if (images.size() >= static_cast<size_t>(INDEX_MASK)) return -1;
    images.push_back({picture, src, true});
    pictures[static_cast<size_t>(picture)].refs++;
    return IMAGE_TAG | static_cast<int>(images.size());
}

// The texture to draw: inverted colours for blend mode 10, and an opaque
// copy when transparency is off but the draw is blended.
SDL_Texture* Variant(Picture& p, bool inverted, bool opaque) {
    SDL_Texture*& t = p.variant[(inverted ? 2 : 0) + (opaque ? 1 : 0)];
    if (t) return t;
    SDL_Surface* pixels = Pixels(p);
    if (!pixels) return nullptr;
    SDL_Surface* copy = pixels;
    if (inverted || opaque) {
        copy = SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!copy) return nullptr;
        for (int y = 0; y < copy->h; y++) {
            Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) + y * copy->pitch);
            for (int x = 0; x < copy->w; x++) {
                if (inverted) row[x] ^= 0x00ffffffu;
                if (opaque) row[x] |= 0xff000000u;
            }
        }
    }
    t = SDL_CreateTextureFromSurface(Kit.renderer, copy);
    if (copy != pixels) SDL_FreeSurface(copy);
    // The texture holds the pixels now; another variant decodes the file again.
    DropSurface(p);
    return t;
}

int DrawImage(const Image& img, const SDL_Rect& src, const SDL_FRect& dst, double degrees, bool mirror, int trans) {
    Picture& p = pictures[static_cast<size_t>(img.picture)];
    DrawStyle style = CurrentDrawStyle();
    bool blended = trans || style.alpha < 255;
    if (!trans && blended && !p.alpha_known && !Pixels(p)) return -1;
    SDL_Texture* t = Variant(p, style.inverted, !trans && blended && p.has_alpha);
    if (!t) return -1;
    SDL_SetTextureBlendMode(t, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(t, style.alpha);
    SDL_SetTextureColorMod(t, static_cast<Uint8>(Kit.bright_r), static_cast<Uint8>(Kit.bright_g),
                           static_cast<Uint8>(Kit.bright_b));
    // Magnified or turned pictures are filtered smoothly; pictures drawn at
    // their own size stay pixel-exact (the window's whole-factor scaling of
    // the finished frame is a separate, nearest-neighbour step).
    bool resampled = dst.w != static_cast<float>(src.w) || dst.h != static_cast<float>(src.h) || degrees != 0.0;
    SDL_SetTextureScaleMode(t, resampled ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return SDL_RenderCopyExF(Kit.renderer, t, &src, &dst, degrees, nullptr,
                             mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) == 0 ? 0 : -1;
}

}  // namespace

DrawStyle CurrentDrawStyle() {
    switch (Kit.blend_mode) {
    case DX_BLENDMODE_ALPHA: return {static_cast<Uint8>(Kit.blend_param), false};
    case DX_BLENDMODE_INVSRC: return {static_cast<Uint8>(Kit.blend_param), true};
    default: return {255, false};
    }
}

void GraphicsInit() {
    // The PNG decoder is set up here, on this thread, before any worker
    // decodes: its set-up is not made for two threads at once.
    IMG_Init(IMG_INIT_PNG);
    Kit.blend_mode = DX_BLENDMODE_NOBLEND;
    Kit.blend_param = 255;
    Kit.bright_r = Kit.bright_g = Kit.bright_b = 255;
}

void GraphicsShutdown() {
    StopDecoder();
    for (Picture& p : pictures) FreePicture(p);
    pictures.clear();
    free_pictures.clear();
    picture_by_path.clear();
    // Handles from before stay invalid; their slot numbers are not reused.
    for (Image& img : images) img.alive = false;
}

void PresentPicture() {
    if (!KitDraws() || Kit.config.headless) return;
    SDL_SetRenderTarget(Kit.renderer, nullptr);
    // The window's size may have changed without the renderer being told
    // (a switch to full screen): take the viewport from the real size.
    SDL_RenderSetViewport(Kit.renderer, nullptr);
    SDL_SetRenderDrawColor(Kit.renderer, 0, 0, 0, 255);
    SDL_RenderClear(Kit.renderer);
    int ow = SCREEN_W, oh = SCREEN_H;
    SDL_GetRendererOutputSize(Kit.renderer, &ow, &oh);
    // The largest whole factor that fits keeps every pixel square and sharp.
    int factor = std::max(1, std::min(ow / SCREEN_W, oh / SCREEN_H));
    SDL_Rect dst = {(ow - SCREEN_W * factor) / 2, (oh - SCREEN_H * factor) / 2, SCREEN_W * factor, SCREEN_H * factor};
    SDL_RenderCopy(Kit.renderer, Kit.target, nullptr, &dst);
    SDL_RenderPresent(Kit.renderer);
    SDL_SetRenderTarget(Kit.renderer, Kit.target);
}

int SetDrawScreen(int screen) {
    if (!Kit.initialised || screen != DX_SCREEN_BACK) return -1;
    return 0;
}

int ClearDrawScreen() {
    if (!Kit.initialised) return -1;
    if (!KitDraws()) return 0;
    SDL_SetRenderDrawColor(Kit.renderer, 0, 0, 0, 255);
    return SDL_RenderClear(Kit.renderer) == 0 ? 0 : -1;
}

int ScreenFlip() {
    if (!Kit.initialised) return -1;
    if (!KitDraws()) return 0;
    DrawDebugLog();
    PresentPicture();
    return 0;
}

int SaveScreenshotPNG(const char* path) {
    if (!KitDraws() || !path) return -1;
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, SCREEN_W, SCREEN_H, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return -1;
    int result = -1;
    if (SDL_RenderReadPixels(Kit.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0) {
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGB24, 0);
        if (rgb) {
            result = IMG_SavePNG(rgb, path) == 0 ? 0 : -1;
            SDL_FreeSurface(rgb);
        }
    }
    SDL_FreeSurface(shot);
    return result;
}

void PrefetchGraph(const char* path) {
    if (!Kit.initialised || !KitDraws() || !path) return;
    auto cached = picture_by_path.find(path);
    if (cached != picture_by_path.end()) {
        Picture& p = pictures[static_cast<size_t>(cached->second)];
        bool textured = std::any_of(std::begin(p.variant), std::end(p.variant), [](SDL_Texture* t) { return t; });
        if (!p.surface && !p.job && !p.broken && !textured) p.job = StartDecode(p.path);
        return;
    }
    for (const JobPtr& job : prefetched)
        if (job->path == path) return;
    if (prefetched.size() >= PREFETCH_MAX) {
        std::lock_guard<std::mutex> hold(decoder.lock);
        if (prefetched.front()->state == DecodeJob::QUEUED) prefetched.front()->state = DecodeJob::DONE;
        prefetched.pop_front();
    }
    prefetched.push_back(StartDecode(path));
}

size_t DecodedPictureBytes() { return decoded_bytes; }

int LoadGraph(const char* path) {
    int picture = AcquirePicture(DataPath(path).c_str());
    if (picture < 0) return -1;
    const Picture& p = pictures[static_cast<size_t>(picture)];
    int handle = NewImage(picture, {0, 0, p.w, p.h});
    ReleasePicture(picture);
    return handle;
}

int LoadDivGraph(const char* path, int all, int xnum, int ynum, int w, int h, int* out) {
    if (!out || all <= 0 || all > 65536) return -1;
    std::fill(out, out + all, -1);
    if (xnum <= 0 || ynum <= 0 || w <= 0 || h <= 0 || static_cast<int64_t>(xnum) * ynum < all) return -1;
    int picture = AcquirePicture(DataPath(path).c_str());
    if (picture < 0) return -1;
    const Picture& p = pictures[static_cast<size_t>(picture)];
    // Every cell, taken row by row, must lie within the picture.
    bool fits = true;
    for (int i = 0; i < all && fits; i++) {
        int64_t x = static_cast<int64_t>(i % xnum) * w, y = static_cast<int64_t>(i / xnum) * h;
        fits = x + w <= p.w && y + h <= p.h;
    }
    int result = -1;
    if (fits) {
        for (int i = 0; i < all; i++)
            out[i] = NewImage(picture, {(i % xnum) * w, (i / xnum) * h, w, h});
        result = 0;
    }
    ReleasePicture(picture);
    return result;
}

int DeleteGraph(int handle) {
    const Image* img = FindImage(handle);
    if (!img) return -1;
    images[static_cast<size_t>((handle & INDEX_MASK) - 1)].alive = false;
    ReleasePicture(img->picture);
    return 0;
}

int GetGraphSize(int handle, int* w, int* h) {
    const Image* img = FindImage(handle);
    if (!img) return -1;
    if (w) *w = img->src.w;
    if (h) *h = img->src.h;
    return 0;
}

int DrawGraph(int x, int y, int handle, int trans) {
    const Image* img = FindImage(handle);
    if (!img) return -1;
    if (!KitDraws()) return 0;
    SDL_FRect dst = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(img->src.w),
                     static_cast<float>(img->src.h)};
    return DrawImage(*img, img->src, dst, 0.0, false, trans);
}

int DrawRectGraph(int dx, int dy, int sx, int sy, int w, int h, int handle, int trans, int turn) {
    const Image* img = FindImage(handle);
    if (!img) return -1;
    if (!KitDraws()) return 0;
    // Only the part of the rectangle inside the cell is drawn.
    int x0 = std::max(sx, 0), y0 = std::max(sy, 0);
    int x1 = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(sx) + w, img->src.w));
    int y1 = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(sy) + h, img->src.h));
    if (x1 <= x0 || y1 <= y0) return 0;
    SDL_Rect src = {img->src.x + x0, img->src.y + y0, x1 - x0, y1 - y0};
    // Mirrored, the part's right edge lands on the left.
    float left = turn ? static_cast<float>(dx) + static_cast<float>(static_cast<int64_t>(sx) + w - x1)
                      : static_cast<float>(dx) + static_cast<float>(x0 - sx);
    SDL_FRect dst = {left, static_cast<float>(dy) + static_cast<float>(y0 - sy), static_cast<float>(src.w),
                     static_cast<float>(src.h)};
    return DrawImage(*img, src, dst, 0.0, turn != FALSE, trans);
}

int DrawRotaGraph(int cx, int cy, double scale, double angle, int handle, int trans, int turn) {
    const Image* img = FindImage(handle);
    if (!img) return -1;
    if (!KitDraws()) return 0;
    if (!(scale > 0.0) || scale > 1.0e4 || !(angle == angle)) return 0;
    double w = img->src.w * scale, h = img->src.h * scale;
    SDL_FRect dst = {static_cast<float>(cx - w / 2), static_cast<float>(cy - h / 2), static_cast<float>(w),
                     static_cast<float>(h)};
    return DrawImage(*img, img->src, dst, angle * (180.0 / 3.14159265358979323846), turn != FALSE, trans);
}

int DrawBox(int x1, int y1, int x2, int y2, unsigned int colour, int fill) {
    if (!Kit.initialised) return -1;
    if (!KitDraws()) return 0;
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    // The far corner is exclusive: (0, 0, 640, 480) covers the screen.
    SDL_Rect r = {x1, y1, x2 - x1, y2 - y1};
    if (r.w <= 0 || r.h <= 0) return 0;
    DrawStyle style = CurrentDrawStyle();
    if (style.inverted) colour ^= 0x00ffffffu;
    SDL_SetRenderDrawBlendMode(Kit.renderer, style.alpha < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(Kit.renderer, Scale255((colour >> 16) & 255, Kit.bright_r),
                           Scale255((colour >> 8) & 255, Kit.bright_g), Scale255(colour & 255, Kit.bright_b),
                           style.alpha);
    int result = fill ? SDL_RenderFillRect(Kit.renderer, &r) : SDL_RenderDrawRect(Kit.renderer, &r);
    return result == 0 ? 0 : -1;
}

int SetDrawBlendMode(int mode, int param) {
    Kit.blend_mode = mode;
    Kit.blend_param = std::clamp(param, 0, 255);
    return 0;
}

int SetDrawBright(int r, int g, int b) {
    Kit.bright_r = std::clamp(r, 0, 255);
    Kit.bright_g = std::clamp(g, 0, 255);
    Kit.bright_b = std::clamp(b, 0, 255);
    return 0;
}

unsigned int GetColor(int r, int g, int b) {
    return (static_cast<unsigned>(std::clamp(r, 0, 255)) << 16) | (static_cast<unsigned>(std::clamp(g, 0, 255)) << 8) |
           static_cast<unsigned>(std::clamp(b, 0, 255));
}
