/*
 * Tells the component registry which UI types exist and ties each field name to a member of the
 * type's definition struct. RegisterUIComponents is the way in and runs one static function that
 * goes through the types in turn. Each field is reached in two steps, from the component to its
 * definition struct and from there to the value. The three scrolling types share a helper, so
 * their common fields carry the same names.
 */
#include "engine/ui/UIRegistration.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Outline.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

namespace detail {

// A struct rather than free functions, so that a component can name it as a friend, as ToggleGroup
// does, and let it take pointers to private members such as def.
struct UIRegistration {
    template <class T>
    static void ScrollFields(ComponentRegistry::Builder<T>& builder, bool withAxes) {
        // The same pointer into ScrollRect serves all three builders, so a scroll field added here
        // becomes available to ScrollRect, ListView and PageView at once.
        constexpr auto scroll = &ScrollRect::def;
        builder.Field("content", scroll, &ScrollRectDef::content)
            .Field("viewport", scroll, &ScrollRectDef::viewport)
            .Field("movementType", scroll, &ScrollRectDef::movementType,
                   {"Unrestricted", "Elastic", "Clamped"})
            .Field("elasticity", scroll, &ScrollRectDef::elasticity)
            .Field("hasInertia", scroll, &ScrollRectDef::hasInertia)
            .Field("decelerationRate", scroll, &ScrollRectDef::decelerationRate);
        // Only ScrollRect passes true. ListView registers an isVertical of its own from
        // ListViewDef, so passing true there would give its builder that name twice.
        if (withAxes)
            builder.Field("isHorizontal", scroll, &ScrollRectDef::isHorizontal)
                .Field("isVertical", scroll, &ScrollRectDef::isVertical);
    }

    static void Register() {
        // The strings are what prefabs refer to, so renaming one breaks the prefabs that use it,
        // even though the C++ still compiles.
        ComponentRegistry::Register<Canvas>("Canvas")
            .Field("sortingOrder", &Canvas::def, &CanvasDef::sortingOrder)
            .Field("isSortingOverridden", &Canvas::def, &CanvasDef::isSortingOverridden)
            .Field("renderMode", &Canvas::def, &CanvasDef::renderMode,
                   {"ScreenSpaceOverlay", "ScreenSpaceCamera"});
        ComponentRegistry::Register<CanvasScaler>("CanvasScaler")
            .Field("referenceResolution", &CanvasScaler::def, &CanvasScalerDef::referenceResolution)
            .Field("matchWidthOrHeight", &CanvasScaler::def, &CanvasScalerDef::matchWidthOrHeight);

        // The pointer to def is the same first step for each field below; only the second pointer,
        // into the definition struct, differs.
        constexpr auto rect = &RectTransform::def;
        ComponentRegistry::Register<RectTransform>("RectTransform")
            .Field("anchorMin", rect, &RectTransformDef::anchorMin)
            .Field("anchorMax", rect, &RectTransformDef::anchorMax)
            .Field("pivot", rect, &RectTransformDef::pivot)
            .Field("sizeDelta", rect, &RectTransformDef::sizeDelta)
            .Field("anchoredPosition", rect, &RectTransformDef::anchoredPosition);

        // For the enum fields the names are listed without values beside them, so keep their order
        // in step with the enum when either one changes.
        constexpr auto image = &Image::def;
        ComponentRegistry::Register<Image>("Image")
            .Field("sprite", image, &ImageDef::sprite)
            .Field("color", image, &ImageDef::color)
            .Field("isRaycastTarget", image, &ImageDef::isRaycastTarget)
            .Field("type", image, &ImageDef::type, {"Simple", "Filled"})
            .Field("fillMethod", image, &ImageDef::fillMethod,
                   {"Horizontal", "Vertical", "Radial360"})
            .Field("fillOrigin", image, &ImageDef::fillOrigin)
            .Field("fillAmount", image, &ImageDef::fillAmount)
            .Field("isFillClockwise", image, &ImageDef::isFillClockwise)
            .Field("isPreservingAspect", image, &ImageDef::isPreservingAspect)
            .Field("cornerRadius", image, &ImageDef::cornerRadius);

        // The nine alignment names run row by row from the top, left to right within a row: the
        // fifth, MiddleCenter, is the second name of the second row.
        constexpr auto text = &Text::def;
        ComponentRegistry::Register<Text>("Text")
            .Field("text", text, &TextDef::text)
            .Field("font", text, &TextDef::font)
            .Field("fontSize", text, &TextDef::fontSize)
            .Field("color", text, &TextDef::color)
            .Field("alignment", text, &TextDef::alignment,
                   {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                    "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"})
            .Field("isWrapped", text, &TextDef::isWrapped)
            .Field("isBold", text, &TextDef::isBold)
            .Field("isRaycastTarget", text, &TextDef::isRaycastTarget);
        ComponentRegistry::Register<Outline>("Outline")
            .Field("effectColor", &Outline::def, &OutlineDef::effectColor)
            .Field("effectDistance", &Outline::def, &OutlineDef::effectDistance);

        constexpr auto group = &CanvasGroup::def;
        ComponentRegistry::Register<CanvasGroup>("CanvasGroup")
            .Field("alpha", group, &CanvasGroupDef::alpha)
            .Field("isInteractable", group, &CanvasGroupDef::isInteractable)
            .Field("isBlockingRaycasts", group, &CanvasGroupDef::isBlockingRaycasts)
            .Field("isIgnoringParentGroups", group, &CanvasGroupDef::isIgnoringParentGroups);
        // No fields to set, but the type still has to be registered for a prefab to name it.
        ComponentRegistry::Register<RectMask2D>("RectMask2D");

        ComponentRegistry::Register<Button>("Button").Field("isInteractable", &Button::def,
                                                            &ButtonDef::isInteractable);
        ComponentRegistry::Register<Toggle>("Toggle")
            .Field("isOn", &Toggle::def, &ToggleDef::isOn)
            .Field("isInteractable", &Toggle::def, &ToggleDef::isInteractable)
            .Field("group", &Toggle::def, &ToggleDef::group)
            .Field("graphic", &Toggle::def, &ToggleDef::graphic);
        ComponentRegistry::Register<ToggleGroup>("ToggleGroup")
            .Field("isSwitchOffAllowed", &ToggleGroup::def, &ToggleGroupDef::isSwitchOffAllowed);

        // Kept in a variable because ScrollFields takes the builder by non-const reference and
        // goes on adding to it.
        auto scrollRect = ComponentRegistry::Register<ScrollRect>("ScrollRect");
        ScrollFields(scrollRect, true);
        auto listView = ComponentRegistry::Register<ListView>("ListView");
        ScrollFields(listView, false);
        // These fields come from listDef, the list's own definition, while the scroll fields above
        // come from the def of ScrollRect. A new list setting belongs here and not in
        // ScrollFields.
        listView.Field("isVertical", &ListView::listDef, &ListViewDef::isVertical)
            .Field("spacing", &ListView::listDef, &ListViewDef::spacing)
            .Field("paddingStart", &ListView::listDef, &ListViewDef::paddingStart)
            .Field("paddingEnd", &ListView::listDef, &ListViewDef::paddingEnd);
        auto pageView = ComponentRegistry::Register<PageView>("PageView");
        // The axes are left out, so a prefab can't set isHorizontal or isVertical on a page view.
        ScrollFields(pageView, false);
        pageView.Field("snapDuration", &PageView::pageDef, &PageViewDef::snapDuration)
            .Field("flickVelocity", &PageView::pageDef, &PageViewDef::flickVelocity);
    }
};

}  // namespace detail

// The struct is defined in this source file alone, so other code registers the components through
// this function.
void RegisterUIComponents() {
    detail::UIRegistration::Register();
}

}  // namespace engine
