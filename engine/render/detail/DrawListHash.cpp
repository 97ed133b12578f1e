#include "engine/render/detail/DrawListHash.h"

#include <bit>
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

void FrameHash::Add(const DrawListData& list, const CameraView& camera) {
    Feed f{*this};
    f(camera.position), f(camera.orthographicSize), f(camera.screenSize);
    Mix(list.entries.size());
    for (const DrawEntry& e : list.entries)
        f(e.layer), f(e.order), f(e.sequence), f(e.kind), f(e.index);
    for (const SpriteDraw& s : list.sprites)
        f(s.sprite), f(s.transform), f(s.size), f(s.pivot), f(s.color), f(s.uv), f(s.space),
            f(s.clip);
    for (const ShapeDraw& s : list.shapes)
        f(s.kind), f(s.transform), f(s.size), f(s.pivot), f(s.cornerRadius), f(s.color), f(s.space),
            f(s.clip);
    for (const StoredLine& l : list.lines) {
        const LineDraw& d = l.def;
        f(d.transform), f(d.width), f(d.endWidth), f(d.color), f(d.endColor), f(d.join), f(d.cap),
            f(d.isLoop), f(d.space), f(d.clip), f(l.firstPoint), f(l.pointCount);
    }
    for (const TextDraw& t : list.texts)
        f(t.text), f(t.font), f(t.size), f(t.transform), f(t.pivot), f(t.align), f(t.wrapWidth),
            f(t.color), f(t.outlineWidth), f(t.outlineColor), f(t.space), f(t.clip);
    for (const StoredMesh& m : list.meshes) {
        const MeshDraw& d = m.def;
        f(d.sprite), f(d.transform), f(d.color), f(d.space), f(d.clip), f(m.firstVertex),
            f(m.vertexCount), f(m.firstIndex), f(m.indexCount);
    }
    Mix(list.points.size());
    for (Vec2 p : list.points)
        f(p);
    Mix(list.vertices.size());
    for (const MeshVertex& v : list.vertices)
        f(v.position), f(v.uv), f(v.color);
    Mix(list.indices.size());
    for (uint16_t i : list.indices)
        Mix(i);
    Mix(list.clips.size());
    for (const Rect& r : list.clips)
        f(r);
}

}  // namespace engine::detail
