/*
 * Turns an image's settings into at most one draw command per call: a sprite, a plain or rounded
 * shape, or a mesh fan for a partial radial fill. Draw works out the tint, cuts or fits the area,
 * and passes the one case a rectangle can't express to DrawRadial. The picture comes from
 * GetSprite, which loads a path on first need and keeps the result until a SetSprite call replaces
 * it. Awake replaces fill settings that are out of range, once the object is there to be named in
 * the log.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"
#include "engine/ui/detail/UIResources.h"

namespace engine {
namespace {

// Fits `native`'s aspect inside `area`, centred on the pivot's fraction as the common engines do.
Rect FitAspect(const Rect& area, Vec2 native, Vec2 pivot) {
    // A side of zero or less gives no usable aspect, so the area goes back unchanged and nothing
    // below divides by zero.
    if (native.x <= 0 || native.y <= 0 || area.width <= 0 || area.height <= 0) return area;
    float aspect = native.x / native.y;
    Rect r = area;
    // The area is wider than the picture: keep the height, narrow the width and share out the
    // slack by the pivot. A 100x100 picture in a 200x100 area becomes 100 wide, and a pivot x of
    // 0.5 moves it right by 50.
    if (area.width / area.height > aspect) {
        r.width = area.height * aspect;
        r.x += (area.width - r.width) * pivot.x;
    } else {
        r.height = area.width / aspect;
        r.y += (area.height - r.height) * pivot.y;
    }
    return r;
}

}  // namespace

Image::Image(ImageDef d) : def(std::move(d)) {
    def.fillAmount = std::clamp(def.fillAmount, 0.0f, 1.0f);
}

void Image::Awake() {
    std::string who = "Image '" + GetGameObject().Path() + "'";
    if (def.fillAmount < 0 || def.fillAmount > 1) {
        LogError(who + ": fillAmount " + std::to_string(def.fillAmount) +
                 " is outside 0..1; clamping it");
        def.fillAmount = std::clamp(def.fillAmount, 0.0f, 1.0f);
    }
    // A radial fill can start from four sides, a linear one from two ends, so origin 3 passes for
    // Radial360 but falls back to 0 for Horizontal.
    int origins = def.fillMethod == FillMethod::Radial360 ? 4 : 2;
    if (def.fillOrigin < 0 || def.fillOrigin >= origins) {
        LogError(who + ": fillOrigin " + std::to_string(def.fillOrigin) + " is not one of 0.." +
                 std::to_string(origins - 1) + "; using 0");
        def.fillOrigin = 0;
    }
}

void Image::SetSprite(AssetPath path) {
    def.sprite = std::move(path);
    // Drops the old picture and marks the path as unread; the load itself waits for the next
    // GetSprite.
    sprite = {};
    isSpriteResolved = false;
}

void Image::SetSprite(Sprite picture) {
    def.sprite = {};
    sprite = std::move(picture);
    isSpriteResolved = true;
}

Sprite Image::GetSprite() const {
    if (!isSpriteResolved) {
        // Set whatever the outcome, so an empty path or a failed load is remembered too and not
        // tried again on every draw.
        isSpriteResolved = true;
        sprite = def.sprite.IsEmpty()
                     ? Sprite{}
                     : detail::UISprite(def.sprite.path, "Image '" + GetGameObject().Path() + "'");
    }
    return sprite;
}

void Image::SetFillAmount(float amount) {
    def.fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

Vec2 Image::NativeSize() const {
    Sprite s = GetSprite();
    return s.IsEmpty() ? Vec2{} : s.NativeSize();
}

void Image::SetNativeSize() {
    Sprite s = GetSprite();
    RectTransform* rect = GetRectTransform();
    if (s.IsEmpty() || !rect) return;
    // With both anchors at one point the parent's size adds nothing, so the size delta set next is
    // the whole size.
    rect->SetAnchors(rect->AnchorMin(), rect->AnchorMin());
    rect->SetSizeDelta(s.NativeSize());
}

void Image::Draw(const UIDrawContext& context) {
    Color color = def.color.WithAlpha(def.color.a * context.alpha);
    // A fully transparent image leaves before GetSprite, so drawing it loads no picture.
    if (color.a <= 0.0f) return;
    Sprite picture = GetSprite();
    Rect area = context.rect;
    Rect uv{0, 0, 1, 1};

    if (def.type == ImageType::Filled) {
        float f = def.fillAmount;
        if (f <= 0.0f) return;
        if (def.fillMethod == FillMethod::Radial360) {
            // A full circle is the whole rect, so at 1 it falls through to the ordinary sprite or
            // shape draw below.
            if (f < 1.0f) {
                DrawRadial(context, picture, color);
                return;
            }
        } else if (def.fillMethod == FillMethod::Horizontal) {
            bool isFromRight = def.fillOrigin == 1;
            // Area and uv are cut by the same share, so the picture is revealed, not squeezed. At
            // 0.25 from the right, a 200 wide area moves by 150 and shrinks to 50, with uv x
            // running from 0.75 to 1. The shift needs the full width, so it comes before the
            // shrink.
            if (isFromRight) area.x += area.width * (1 - f);
            area.width *= f;
            uv = {isFromRight ? 1 - f : 0, 0, f, 1};
        } else {
            bool isFromTop = def.fillOrigin == 1;
            // The area's y runs up while uv rows run down: a fill from the bottom keeps y and
            // starts at row 1 - f, one from the top moves y and starts at row 0.
            if (isFromTop) area.y += area.height * (1 - f);
            area.height *= f;
            uv = {0, isFromTop ? 0 : 1 - f, 1, f};  // uv rows run from the picture's top
        }
    } else if (def.isPreservingAspect && !picture.IsEmpty()) {
        RectTransform* rect = GetRectTransform();
        area = FitAspect(area, picture.NativeSize(), rect ? rect->Pivot() : Vec2{0.5f, 0.5f});
    }
    if (area.width <= 0 || area.height <= 0) return;

    Affine2 frame = context.TopLeftFrame(area);
    if (!picture.IsEmpty()) {
        context.list->Add(SpriteDraw{.sprite = picture,
                                     .transform = frame,
                                     .size = {area.width, area.height},
                                     .pivot = {0, 0},
                                     .color = color,
                                     .uv = uv,
                                     .space = DrawSpace::Screen,
                                     .sort = context.sort,
                                     .clip = context.clip});
        return;
    }
    bool isRounded = def.cornerRadius > 0.0f;
    context.list->Add(ShapeDraw{.kind = isRounded ? ShapeKind::RoundedRect : ShapeKind::Rect,
                                .transform = frame,
                                .size = {area.width, area.height},
                                .pivot = {0, 0},
                                .cornerRadius = def.cornerRadius,
                                .color = color,
                                .space = DrawSpace::Screen,
                                .sort = context.sort,
                                .clip = context.clip});
}

// A fan from the rect's centre over the swept part of its outline, corners included; the sweep
// is measured in the rect's own 0..1 square so a quarter fill covers a quarter of any rect.
void Image::DrawRadial(const UIDrawContext& context, const Sprite& picture, Color color) const {
    const Rect& r = context.rect;
    if (r.width <= 0 || r.height <= 0) return;
    Vec2 center = r.Center();
    Vec2 half{r.width * 0.5f, r.height * 0.5f};
    // Scales the direction until its larger component is 1, which puts it on the edge of a square,
    // then stretches that to the rect. So 45 degrees lands exactly on the top-right corner,
    // whatever the rect's proportions.
    auto boundary = [&](float degrees) {
        float a = degrees * kDegToRad;
        Vec2 d{std::cos(a), std::sin(a)};
        float m = std::max(std::fabs(d.x), std::fabs(d.y));
        return center + Vec2{d.x / m * half.x, d.y / m * half.y};
    };
    constexpr float kOriginAngles[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    // SetFillOrigin stores what it is given, so the index is clamped here to stay inside the
    // table.
    float start = kOriginAngles[std::clamp(def.fillOrigin, 0, 3)];
    float direction = def.isFillClockwise ? -1.0f : 1.0f;
    float sweep = def.fillAmount * 360.0f;

    // The corners inside the sweep, in sweep order (kept sorted as they come).
    std::array<std::pair<float, Vec2>, 4> corners{};
    int cornerCount = 0;
    for (int k = 0; k < 4; ++k) {
        float corner = 45.0f + 90.0f * k;
        // Degrees from the start to this corner, measured along the sweep. The difference can go
        // down to -405, so adding 720 keeps fmod's input positive. Clockwise from the bottom
        // (-90), the corner at 225 gives -315 + 720 = 405, which wraps to 45.
        float along = std::fmod((corner - start) * direction + 720.0f, 360.0f);
        // A corner right on either end of the sweep is left out, as the start and end points are
        // added on their own.
        if (along <= 0.0f || along >= sweep) continue;
        int at = cornerCount++;
        for (; at > 0 && corners[at - 1].first > along; --at)
            corners[at] = corners[at - 1];
        corners[at] = {along, boundary(corner)};
    }

    // Room for the centre, the start, up to four corners and the end: 7 points, which make 5
    // triangles and so 15 indices.
    std::array<Vec2, 7> points{};
    int n = 0;
    points[n++] = center;
    points[n++] = boundary(start);
    for (int i = 0; i < cornerCount; ++i)
        points[n++] = corners[i].second;
    points[n++] = boundary(start + direction * sweep);

    std::array<MeshVertex, 7> vertices{};
    for (int i = 0; i < n; ++i) {
        Vec2 p = points[i];
        vertices[i] = {.position = p,
                       .uv = {(p.x - r.x) / r.width, 1 - (p.y - r.y) / r.height},
                       .color = kWhite};
    }
    std::array<uint16_t, 15> indices{};
    int m = 0;
    // Each triangle joins the centre to two neighbouring outline points. A quarter fill from the
    // bottom has the centre, start, one corner and end, so two triangles.
    for (int i = 1; i + 1 < n; ++i) {
        indices[m++] = 0;
        indices[m++] = static_cast<uint16_t>(i);
        indices[m++] = static_cast<uint16_t>(i + 1);
    }
    context.list->Add(MeshDraw{.sprite = picture,
                               .transform = context.localToScreen,
                               .vertices = {vertices.data(), static_cast<size_t>(n)},
                               .indices = {indices.data(), static_cast<size_t>(m)},
                               .color = color,
                               .space = DrawSpace::Screen,
                               .sort = context.sort,
                               .clip = context.clip});
}

}  // namespace engine
