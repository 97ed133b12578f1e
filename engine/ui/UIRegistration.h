#pragma once
// Makes the UI components authorable in prefabs. Type names are the class names; fields:
//
//   Canvas          sortingOrder, isSortingOverridden, renderMode (ScreenSpaceOverlay |
//                   ScreenSpaceCamera)
//   CanvasScaler    referenceResolution, matchWidthOrHeight
//   RectTransform   anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition
//   Image           sprite, color, isRaycastTarget, type (Simple | Filled), fillMethod
//                   (Horizontal | Vertical | Radial360), fillOrigin, fillAmount, isFillClockwise,
//                   isPreservingAspect, cornerRadius
//   Text            text, font, fontSize, color, alignment (UpperLeft ... LowerRight), isWrapped,
//                   isBold, isRaycastTarget
//   Outline         effectColor, effectDistance
//   CanvasGroup     alpha, isInteractable, isBlockingRaycasts, isIgnoringParentGroups
//   RectMask2D      —
//   Button          isInteractable
//   Toggle          isOn, isInteractable, group, graphic
//   ToggleGroup     isSwitchOffAllowed
//   ScrollRect      content, viewport, isHorizontal, isVertical, movementType (Unrestricted |
//                   Elastic | Clamped), elasticity, hasInertia, decelerationRate
//   ListView        the scroll fields but the axes, and isVertical, spacing, paddingStart,
//                   paddingEnd
//   PageView        the scroll fields but the axes, and snapDuration, flickVelocity
//
// Units and defaults are those of the definition structs (ImageDef, ...).

namespace engine {

// Called by the app at start-up, before any prefab loads.
void RegisterUIComponents();

}  // namespace engine
