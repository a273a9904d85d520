// Text in IPA Gothic, standing in for the game's Japanese Gothic face, and
// the on-screen debug log.
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <unordered_map>

#include "platform/kit_internal.h"

namespace {

// The only face loaded; if it cannot be opened, Font caches the null it got, so later calls return
// null without retrying and draws fail.
constexpr const char* FONT_FILE = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
// Bit of font_type that DrawString reads to choose blended (smooth) over solid rendering; no other
// bit is read.
constexpr int FONTTYPE_ANTIALIASING = 2;
constexpr int LOG_FONT_SIZE = 12;
// Once this many strings are cached, the least recently used one's texture is destroyed before
// another is added.
constexpr size_t TEXT_CACHE_MAX = 256;
// The width cache is emptied whole when it reaches this size, not trimmed entry by entry.
constexpr size_t WIDTH_CACHE_MAX = 1024;

int font_size = 16;
int font_thickness = 6;
int font_type = 0;
bool ttf_ready = false;
// Size 16 gives key 32 plain and 33 bold, so each size has one plain and one bold slot.
std::map<int, TTF_Font*> fonts;   // by size * 2 + bold

// Rendered strings, kept while they are drawn frame after frame.
struct CachedText {
    SDL_Texture* texture;
    int w, h;
    // Stamp from use_clock, raised on every hit and insert; the smallest stamp is evicted first.
    uint64_t last_use;
};
std::unordered_map<std::string, CachedText> text_cache;
std::unordered_map<std::string, int> width_cache;
uint64_t use_clock = 0;

// Opens each size and weight once and keeps it until TextShutdown; returns null before TextInit
// succeeds.
TTF_Font* Font(int size, bool bold) {
    if (!ttf_ready) return nullptr;
    size = std::clamp(size, 1, 256);
    int key = size * 2 + (bold ? 1 : 0);
    auto found = fonts.find(key);
    if (found != fonts.end()) return found->second;
    TTF_Font* f = TTF_OpenFont(FONT_FILE, size);
    if (f && bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    fonts[key] = f;
    return f;
}

// The kit's thickness runs 0..9 with 6 as normal; above that is bold.
bool Bold() { return font_thickness > 6; }

// Size 12, plain, smooth gives "12na:"; the colon ends the style so no text can pass for another
// style's key.
std::string StyleKey(int size, bool bold, bool smooth) {
    return std::to_string(size) + (bold ? "b" : "n") + (smooth ? "a" : "s") + ":";
}

// Text is rendered white and tinted per draw, so one texture serves every colour. The returned
// pointer stays valid until this entry is evicted or the cache is cleared.
const CachedText* RenderText(const std::string& text, int size, bool bold, bool smooth) {
    std::string key = StyleKey(size, bold, smooth) + text;
    auto found = text_cache.find(key);
    if (found != text_cache.end()) {
        found->second.last_use = ++use_clock;
        return &found->second;
    }
    TTF_Font* f = Font(size, bold);
    if (!f) return nullptr;
    SDL_Color white = {255, 255, 255, 255};
    SDL_Surface* s = smooth ? TTF_RenderUTF8_Blended(f, text.c_str(), white) : TTF_RenderUTF8_Solid(f, text.c_str(), white);
    if (!s) return nullptr;
    // Needs Kit.renderer, so this runs only after the window exists.
    SDL_Texture* t = SDL_CreateTextureFromSurface(Kit.renderer, s);
    int w = s->w, h = s->h;
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    // Linear scan over at most 256 entries, done before insertion so the new entry is never the
    // one evicted.
    if (text_cache.size() >= TEXT_CACHE_MAX) {
        auto oldest = std::min_element(text_cache.begin(), text_cache.end(), [](const auto& a, const auto& b) {
            return a.second.last_use < b.second.last_use;
        });
        SDL_DestroyTexture(oldest->second.texture);
        text_cache.erase(oldest);
    }
    return &(text_cache[key] = CachedText{t, w, h, ++use_clock});
}

int DrawText(int x, int y, const char* text, unsigned int colour, int size, bool bold, bool smooth) {
    if (!Kit.initialised || !text) return -1;
    // An empty string returns before rendering; a plain headless run does no pixel work.
    if (!KitDraws() || !*text) return 0;
    const CachedText* c = RenderText(text, size, bold, smooth);
    if (!c) return -1;
    DrawStyle style = CurrentDrawStyle();
    // Inverts RGB only: 0x102030 becomes 0xefdfcf.
    if (style.inverted) colour ^= 0x00ffffffu;
    SDL_SetTextureBlendMode(c->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(c->texture, style.alpha);
    // Each channel is scaled by the matching brightness from SetDrawBright.
    SDL_SetTextureColorMod(c->texture, Scale255((colour >> 16) & 255, Kit.bright_r),
                           Scale255((colour >> 8) & 255, Kit.bright_g), Scale255(colour & 255, Kit.bright_b));
    SDL_Rect dst = {x, y, c->w, c->h};
    return SDL_RenderCopy(Kit.renderer, c->texture, nullptr, &dst) == 0 ? 0 : -1;
}

void ClearTextCache() {
    for (auto& [key, c] : text_cache) SDL_DestroyTexture(c.texture);
    text_cache.clear();
}

}  // namespace

// Calls TTF_Init only when TTF is not already initialised; on failure fonts stay null, so draws
// return -1 and widths 0.
void TextInit() {
    ttf_ready = TTF_WasInit() || TTF_Init() == 0;
}

void TextShutdown() {
    // Textures and fonts are released before TTF_Quit, which must come last.
    ClearTextCache();
    width_cache.clear();
    for (auto& [key, f] : fonts)
        if (f) TTF_CloseFont(f);
    fonts.clear();
    if (ttf_ready) TTF_Quit();
    ttf_ready = false;
}

int SetFontSize(int size) {
    // The same range Font clamps to, so the cache keys match the sizes actually opened.
    font_size = std::clamp(size, 1, 256);
    return 0;
}

int SetFontThickness(int thickness) {
    font_thickness = std::clamp(thickness, 0, 9);
    return 0;
}

// Only one face is at hand; every name maps to it.
int ChangeFont(const char*, int) { return 0; }

int ChangeFontType(int type) {
    font_type = type;
    return 0;
}

int DrawString(int x, int y, const char* text, unsigned int colour) {
    // Thickness above 6 selects bold.
    return DrawText(x, y, text, colour, font_size, Bold(), (font_type & FONTTYPE_ANTIALIASING) != 0);
}

// Measures at most `bytes` bytes, stopping early at a NUL. With "aé" (61 C3 A9) and bytes 2, the
// lead C3 needs 2 bytes but only 1 remains, so just "a" is measured; with bytes 3 all of it is.
int GetDrawStringWidth(const char* text, int bytes) {
    if (!text || bytes <= 0) return 0;
    size_t length = strnlen(text, static_cast<size_t>(bytes));
    // Never measure half a character.
    size_t end = length;
    while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xc0) == 0x80) end--;
    if (end > 0) {
        unsigned char lead = static_cast<unsigned char>(text[end - 1]);
        size_t need = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
        end = length - (end - 1) >= need ? length : end - 1;
    }
    if (end == 0) return 0;
    std::string s(text, end);
    // Keyed as unsmoothed whatever the font type, since TTF_SizeUTF8 measures the same either way.
    std::string key = StyleKey(font_size, Bold(), false) + s;
    auto found = width_cache.find(key);
    if (found != width_cache.end()) return found->second;
    TTF_Font* f = Font(font_size, Bold());
    int w = 0;
    // A failed measurement returns 0 and is not cached.
    if (!f || TTF_SizeUTF8(f, s.c_str(), &w, nullptr) != 0) return 0;
    if (width_cache.size() >= WIDTH_CACHE_MAX) width_cache.clear();
    width_cache[key] = w;
    return w;
}

// The log over the picture, newest line at the bottom of what fits.
void DrawDebugLog() {
    const std::vector<std::string>& lines = DebugLogLines();
    if (lines.empty() || !KitDraws()) return;
    // The log is drawn unblended at full brightness, whatever the game set; both settings are
    // restored afterwards.
    int saved_mode = Kit.blend_mode, saved_param = Kit.blend_param;
    int saved_r = Kit.bright_r, saved_g = Kit.bright_g, saved_b = Kit.bright_b;
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 255);
    SetDrawBright(255, 255, 255);
    constexpr int LINE_H = LOG_FONT_SIZE + 2;
    size_t fit = static_cast<size_t>(SCREEN_H / LINE_H);
    size_t first = lines.size() > fit ? lines.size() - fit : 0;
    int y = 0;
    for (size_t i = first; i < lines.size(); i++, y += LINE_H) {
        // A black copy one pixel down and right acts as a shadow under the white line.
        DrawText(1, y + 1, lines[i].c_str(), 0x000000, LOG_FONT_SIZE, false, true);
        DrawText(0, y, lines[i].c_str(), 0xffffff, LOG_FONT_SIZE, false, true);
    }
    SetDrawBlendMode(saved_mode, saved_param);
    SetDrawBright(saved_r, saved_g, saved_b);
}
