#include "engine/render/detail/DrawListHash.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/render/detail/SpriteData.h"

namespace engine::detail {
namespace {

// Overloads for each field type, so an item's fields read as one list.
struct Feed {
    FrameHash& hash;

    // Where a point lands, in whole steps of pixels.
    void Pixel(Vec2 p) const {
        const float step = hash.Step();
        auto whole = [step](float v) {
            if (!std::isfinite(v)) return int64_t{1} << 40;
            return static_cast<int64_t>(std::lround(std::clamp(v / step, -1e9f, 1e9f)));
        };
        hash.Mix(static_cast<uint64_t>(whole(p.x)));
        hash.Mix(static_cast<uint64_t>(whole(p.y)));
    }
    // A quad's corners (the pivot's at the local origin), as pixels.
    void Corners(const Affine2& m, Vec2 size, Vec2 pivot) const {
        Vec2 lo{-pivot.x * size.x, -pivot.y * size.y};
        Pixel(m.Apply(lo)), Pixel(m.Apply(lo + Vec2{size.x, 0})),
            Pixel(m.Apply(lo + Vec2{0, size.y}));
    }
    // Colours as the 8-bit channels they are drawn with.
    void Level(Color c) const {
        auto level = [](float v) {
            return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
        };
        hash.Mix(level(c.r) | level(c.g) << 8 | level(c.b) << 16 | level(c.a) << 24);
    }

    void operator()(float v) const { hash.Mix(std::bit_cast<uint32_t>(v)); }
    void operator()(int v) const { hash.Mix(static_cast<uint32_t>(v)); }
    void operator()(uint32_t v) const { hash.Mix(v); }
    void operator()(bool v) const { hash.Mix(v ? 1 : 2); }
    void operator()(Vec2 v) const { (*this)(v.x), (*this)(v.y); }
    void operator()(Color c) const { (*this)(c.r), (*this)(c.g), (*this)(c.b), (*this)(c.a); }
    void operator()(const Rect& r) const {
        (*this)(r.x), (*this)(r.y), (*this)(r.width), (*this)(r.height);
    }
    void operator()(const Affine2& m) const {
        (*this)(m.a), (*this)(m.b), (*this)(m.c), (*this)(m.d), (*this)(m.tx), (*this)(m.ty);
    }
    // A bitmap's pixels may change under the same sprite: its version says when.
    void operator()(const Sprite& s) const {
        const SpriteData* d = s.Data();
        hash.Mix(d ? d->id : 0);
        hash.Mix(d ? d->version : 0);
    }
    void operator()(const Font& f) const { hash.Mix(reinterpret_cast<uintptr_t>(f.Data())); }
    void operator()(const std::string& text) const {
        hash.Mix(std::hash<std::string_view>{}(text));
    }
    template <typename E>
    requires std::is_enum_v<E>
    void operator()(E e) const { hash.Mix(static_cast<uint64_t>(e) + 1); }
    template <typename T>
    void operator()(const std::optional<T>& v) const {
        (*this)(v.has_value());
        if (v) (*this)(*v);
    }
};

}  // namespace

void FrameHash::Add(Color clear, int width, int height) {
    Feed f{*this};
    f(clear), f(width), f(height);
}

// Positions go in as the whole pixels they land on and colours as 8-bit levels: the reference
// rasteriser draws at that precision, so a frame whose items all land where the shown one's did
// looks the same and is left undrawn. A slow animation then costs a frame for each pixel it
// moves, not one every tick.
void FrameHash::Add(const DrawListData& list, const CameraView& camera) {
    Feed f{*this};
    const Affine2 world = WorldToScreenMatrix(camera);
    auto view = [&](DrawSpace space) { return space == DrawSpace::World ? world : Affine2{}; };
    Mix(list.entries.size());
    for (const DrawEntry& e : list.entries)
        f(e.layer), f(e.order), f(e.sequence), f(e.kind), f(e.index);
    for (const SpriteDraw& s : list.sprites) {
        f.Corners(view(s.space) * s.transform, s.size, s.pivot);
        f(s.sprite), f.Level(s.color), f(s.uv), f(s.space), f(s.clip);
    }
    for (const ShapeDraw& s : list.shapes) {
        Affine2 m = view(s.space) * s.transform;
        f.Corners(m, s.size, s.pivot);
        f(s.kind), f(s.cornerRadius * std::sqrt(std::fabs(m.Determinant()))), f.Level(s.color),
            f(s.space), f(s.clip);
    }
    for (const StoredLine& l : list.lines) {
        const LineDraw& d = l.def;
        Affine2 m = view(d.space) * d.transform;
        for (uint32_t i = 0; i < l.pointCount && l.firstPoint + i < list.points.size(); ++i)
            f.Pixel(m.Apply(list.points[l.firstPoint + i]));
        float scale = std::sqrt(std::fabs(view(d.space).Determinant()));
        f.Pixel({d.width * scale, d.endWidth.value_or(d.width) * scale});
        f.Level(d.color), f.Level(d.endColor.value_or(d.color)), f(d.join), f(d.cap), f(d.isLoop),
            f(d.space), f(d.clip), f(l.pointCount);
    }
    for (const TextDraw& t : list.texts) {
        f.Corners(view(t.space) * t.transform, {t.size, t.size}, {0, 0});
        f(t.text), f(t.font), f(t.pivot), f(t.align), f(t.wrapWidth), f.Level(t.color),
            f(t.outlineWidth), f.Level(t.outlineColor), f(t.space), f(t.clip);
    }
    for (const StoredMesh& m : list.meshes) {
        const MeshDraw& d = m.def;
        Affine2 place = view(d.space) * d.transform;
        for (uint32_t i = 0; i < m.vertexCount && m.firstVertex + i < list.vertices.size(); ++i) {
            const MeshVertex& v = list.vertices[m.firstVertex + i];
            f.Pixel(place.Apply(v.position)), f(v.uv),
                f.Level({v.color.r * d.color.r, v.color.g * d.color.g, v.color.b * d.color.b,
                         v.color.a * d.color.a});
        }
        f(d.sprite), f(d.space), f(d.clip), f(m.vertexCount), f(m.firstIndex), f(m.indexCount);
    }
    Mix(list.indices.size());
    for (uint16_t i : list.indices)
        Mix(i);
    Mix(list.clips.size());
    for (const Rect& r : list.clips)
        f(r);
}

}  // namespace engine::detail
