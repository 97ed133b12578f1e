#!/usr/bin/env python3
"""Writes the skin store's layout (assets/UI/StorePopup.json) from the catalogue, and the
layouts of the coin shop and the small prompts. This is the store's authoring step: each
cell's key ("ShopHat_3") and kind are written here from its place in its tab, and the store
preview is laid out from the ragdoll's own part positions.

Run from the repository root: python3 tools/store/make_store_ui.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from catalogue import HAT_PAGES, ITEM_PAGES, PRICE_LADDER, SKIN_COLORS, SKIN_PAGES  # noqa: E402
from prefab import (button, comp, image, label, obj, popup_shell, rect, stretch,  # noqa: E402
                    text, write)

UI = "assets/UI"
CELL = 240
CELL_STEP = 268
PREVIEW_SCALE = 225  # canvas units per ragdoll unit


def item_sprite(kind, ident):
    if kind == "ShopHat":
        return "Store/Hats/hat_%d" % ident if ident else "Store/Hats/hat_none"
    if kind == "ShopSkin":
        return "Store/Skins/skin_%d_icon" % ident
    return "Store/Items/item_%d" % ident


def cell(kind, index, unlock, ident, pos):
    key = "%s_%d" % (kind, index)
    fields = {
        "key": key, "type": kind, "unlockType": unlock, "skinImage": "#%s_image" % key,
        "avt": item_sprite(kind, ident),
        "bgLock": "#%s_bgLock" % key, "bgUnlock": "#%s_bgUnlock" % key,
        "bgInUse": "#%s_bgInUse" % key, "iconLock": "#%s_iconLock" % key,
        "iconTick": "#%s_iconTick" % key, "iconVideo": "#%s_iconVideo" % key,
    }
    if kind == "ShopHat":
        fields["HatID"] = ident
    if kind == "ShopSkin":
        fields["SkinName"] = "skin-%d" % ident
        fields["SkinColor"] = SKIN_COLORS[ident]

    def part(name, sprite, size, at=(0, 0), active=False):
        return obj(name, [rect(size, at), image(sprite)], id="%s_%s" % (key, name), active=active)

    # The picture fits a 150-unit box, as the catalogue's resize gives it.
    return obj(key, [rect((CELL, CELL), pos), image("Store/UI/CellBase", True), comp("Button"),
                     comp("BaseButton"), comp("ItemSkin", **fields)], [
        part("bgUnlock", "Store/UI/CellUnlock", (CELL, CELL)),
        part("bgLock", "Store/UI/CellLock", (CELL, CELL)),
        part("bgInUse", "Store/UI/CellInUse", (CELL, CELL)),
        obj("image", [rect((150, 150), (0, 8)), image(item_sprite(kind, ident),
                                                      isPreservingAspect=True)],
            id="%s_image" % key),
        part("iconLock", "Store/UI/Padlock", (70, 80), (80, -80)),
        part("iconVideo", "Sprites/UI/Video", (90, 68), (-75, -85)),
        part("iconTick", "Store/UI/Tick", (80, 80), (80, 80)),
    ], id=key)


def grid_pos(i, count):
    cols = 3
    rows = (count + cols - 1) // cols
    r, c = divmod(i, cols)
    in_row = min(cols, count - r * cols)
    x = (c - (in_row - 1) / 2) * CELL_STEP
    y = ((rows - 1) / 2 - r) * CELL_STEP
    return (x, y)


def store_page(kind, pages, group_id):
    tag = kind[4:].lower()
    page_objs, toggles, keys, page_ids = [], [], [], []
    index = 0
    for p, (page_type, items) in enumerate(pages):
        cells = []
        for i, (unlock, ident) in enumerate(items):
            cells.append(cell(kind, index, unlock, ident, grid_pos(i, len(items))))
            keys.append("#%s_%d" % (kind, index))
            index += 1
        pid = "%s_page%d" % (tag, p)
        page_ids.append("#" + pid)
        page_objs.append(obj("Page_%d" % p, [rect((900, 810)), comp(
            "Page", type=page_type, listItem=keys[-len(items):])], cells, id=pid))
        toggles.append(obj("Dot_%d" % p, [rect((40, 40), ((p - (len(pages) - 1) / 2) * 60, 0)),
                                          image("Store/UI/DotOff"),
                                          comp("Toggle", isOn=p == 0, isInteractable=False,
                                               graphic="#%s_dot%d_on" % (tag, p))], [
            obj("On", [stretch(), image("Store/UI/DotOn")], id="%s_dot%d_on" % (tag, p))],
            id="%s_dot%d" % (tag, p)))
    # An invisible target over the whole page area, so a drag turns the page wherever it starts.
    view = obj("PageView", [stretch(), image("", True, color="#FFFFFF00"), comp("RectMask2D"),
                            comp("PageView", content="#%s_content" % tag, viewport="#%s_view" % tag)],
               [obj("Content", [rect((900, 810), anchor=(0, 0.5), pivot=(0, 0.5))], page_objs,
                    id="%s_content" % tag)], id="%s_view" % tag)
    container = obj("Container", [stretch()], [
        view,
        obj("Pagination", [rect((600, 40), (0, -432))], toggles, id="%s_pagination" % tag),
    ], id="%s_container" % tag, active=False)
    return obj("StorePage" + kind[4:], [stretch(), comp(
        "StorePage", itemSkinType=kind, container="#%s_container" % tag, pageView="#%s_view" % tag,
        pagination="#%s_pagination" % tag,
        listToggle=["#%s_dot%d" % (tag, p) for p in range(len(pages))], groupButton=group_id,
        listPage=page_ids, listItemSkin=keys)], [container], id="page_" + tag)


def tab(name, title, page_id, x):
    tag = name.lower()
    return obj("Tab" + name, [rect((300, 120), (x, 0)), image("Store/UI/TabInactive", True),
                              comp("Button"), comp("BaseButton"),
                              comp("Tab", tabActive="#tab_%s_on" % tag,
                                   tabInactive="#tab_%s_off" % tag, storePage=page_id)], [
        obj("Active", [stretch(), image("Store/UI/TabActive")], id="tab_%s_on" % tag,
            active=False),
        obj("Inactive", [stretch(), image("Store/UI/TabInactive")], id="tab_%s_off" % tag),
        label(title, 54),
    ], id="tab_" + tag)


def preview():
    """The stickman as the ragdoll stands, dressed by listeners like the one in a level."""
    ragdoll = json.load(open("assets/Ragdoll/Stickman.json"))["root"]["children"]
    parts, tinted = [], []
    for part in ragdoll:
        sprite = next((c["fields"] for c in part["components"] if c["type"] == "SpriteRenderer"),
                      None)
        if not sprite:
            continue
        x, y = part.get("position", [0, 0])
        w, h = sprite["size"]
        pid = "preview_" + part["name"]
        tinted.append("#" + pid)
        node = obj(part["name"], [rect((w * PREVIEW_SCALE, h * PREVIEW_SCALE),
                                       (x * PREVIEW_SCALE, y * PREVIEW_SCALE)),
                                  image(sprite["sprite"])], id=pid)
        if part.get("rotation"):
            node["rotation"] = part["rotation"]
        parts.append((sprite["sortingOrder"], node))
    parts.sort(key=lambda p: p[0])
    body = [n for _, n in parts]
    # The costume over the torso, then the head with its hat.
    torso = next(p for p in ragdoll if p["name"] == "Body")
    head = next(p for p in ragdoll if p["name"] == "Head")
    costume = obj("BodySkeleton", [rect((10, 10), (0, torso["position"][1] * PREVIEW_SCALE)),
                                   comp("SkeletonGraphic", skeletonDataAsset="Ragdoll/Skeletons/Body",
                                        unitSize=PREVIEW_SCALE),
                                   comp("ShopEventListener", skinImages=tinted, isHead=False)],
                  id="preview_body_skeleton")
    body.insert(next(i for i, n in enumerate(body) if n["name"] == "Body") + 1, costume)
    body.append(obj("HeadSkeleton", [rect((10, 10), (0, head["position"][1] * PREVIEW_SCALE)),
                                     comp("SkeletonGraphic",
                                          skeletonDataAsset="Ragdoll/Skeletons/HeadMale",
                                          unitSize=PREVIEW_SCALE),
                                     comp("ShopEventListener", isHead=True)],
                    id="preview_head_skeleton"))
    return obj("Preview", [rect((320, 400), (-310, 540)), image("Store/UI/PreviewPanel")], [
        obj("Stickman", [rect((10, 10), (0, 10))], body, id="preview_stickman")],
        id="preview")


def store_popup():
    group = obj("GroupButton", [rect((900, 160), (0, -720))], [
        button("btnUnlockRandom", "Sprites/UI/ButtonWide", (420, 150), (-220, 0), [
            label("Random", 54, r=rect((260, 80), (-40, 20))),
            obj("Coin", [rect((56, 56), (-70, -32)), image("Sprites/Items/Coin")]),
            obj("Price", [rect((220, 70), (40, -32))] + text("250", 46), id="unlockRandomPrice"),
        ]),
        button("btnCoinRewardVideo", "Sprites/UI/ButtonExtra", (420, 150), (220, 0), [
            label("+50", 60, r=rect((200, 90), (30, 0))),
            obj("Coin", [rect((56, 56), (150, 0)), image("Sprites/Items/Coin")]),
        ] + video_faces("coinVideoReady", "coinVideoLoading", pos=(-110, 0)),
            extra=[rewarded("coinVideoReady", "coinVideoLoading")]),
        obj("CoinVideoFrom", [rect((10, 10), (220, 0))], id="coinRewardVideoObj"),
    ], id="groupButton")
    pages = [store_page("ShopHat", HAT_PAGES, "#groupButton"),
             store_page("ShopSkin", SKIN_PAGES, "#groupButton"),
             store_page("ShopItem", ITEM_PAGES, "#groupButton")]
    body = obj("ScaleContainer", [rect((1000, 1640), (0, -70))], [
        obj("Frame", [stretch(), image("Sprites/UI/PopupFrame", True)]),
        obj("Ribbon", [rect((560, 154), (170, 640)), image("Store/UI/Ribbon", color="#FFFFFF00")],
            id="deco_ribbon"),
        obj("Title", [rect((480, 110), (170, 650))] + text("Store", 80)),
        obj("Sparkles", [rect((600, 280), (170, 540)), image("Store/UI/Sparkles", color="#FFFFFF00")],
            id="deco_sparkles"),
        preview(),
        obj("Hint", [rect((500, 160), (170, 480))] + text(
            "Dress up your stickman!", 46, color="#2B2D42", outline=False)),
        obj("Tabs", [rect((960, 120), (0, 282))], [
            tab("Hat", "Hats", "#page_hat", -310), tab("Skin", "Skins", "#page_skin", 0),
            tab("Item", "Items", "#page_item", 310)]),
        obj("Pages", [rect((900, 810), (0, -180))], pages),
        group,
        obj("FrameRandom", [rect((270, 270)), image("Store/UI/FrameRandom")], id="frameRandom",
            active=False),
        button("btnClose", "Sprites/UI/BtnClose", (120, 120), (-30, -30), anchor=(1, 1)),
    ], id="scaleContainer")
    fields = {
        "btnClose": "#btnClose", "listDecoBG": ["#deco_ribbon", "#deco_sparkles"],
        "storeController": ".", "scaleContainer": "#scaleContainer",
    }
    controller = comp("StoreController", listTab=["#tab_hat", "#tab_skin", "#tab_item"],
                      btnUnlockRandom="#btnUnlockRandom", btnCoinRewardVideo="#btnCoinRewardVideo",
                      coinRewardAmount=50, coinRewardVideoObj="#coinRewardVideoObj",
                      frameRandom="#frameRandom",
                      unlockRandomValues=[{"times": t, "price": p} for t, p in PRICE_LADDER],
                      unlockRandomPriceText="#unlockRandomPrice")
    prefab = popup_shell("StorePopup", fields, [body], (0, 0), [controller])
    prefab["root"]["children"][1]["components"][0] = stretch()
    return prefab


def shop_coin_popup():
    offer = obj("Offer", [rect((780, 360), (0, 0)), image("Sprites/UI/Panel")], [
        obj("Coins", [rect((260, 220), (-220, 20)), image("Store/UI/CoinPile")]),
        obj("Amount", [rect((360, 110), (150, 70))] + text("50 coins", 64, color="#2B2D42",
                                                             outline=False)),
        button("btnFreeAds", "Sprites/UI/ButtonWide", (380, 130), (150, -80), [
            label("Free", 60, r=rect((220, 90), (40, 0)))]
            + video_faces("freeReady", "freeLoading", pos=(-100, 0)),
            id="coinAdsObj", extra=[rewarded("freeReady", "freeLoading")]),
    ])
    body = [
        obj("Frame", [stretch(), image("Sprites/UI/PopupFrame", True)]),
        obj("Title", [rect((760, 130), (0, 330))] + text("Free coins", 84)),
        obj("List", [rect((820, 420), (0, -60)), comp("RectMask2D"),
                     comp("ScrollRect", content="#coinList", viewport="#coinView",
                          isHorizontal=False, isVertical=True)], [
            obj("Content", [rect((820, 420), anchor=(0.5, 1), pivot=(0.5, 1))], [offer],
                id="coinList")], id="coinView"),
        button("btnClose", "Sprites/UI/BtnClose", (120, 120), (-40, -40), anchor=(1, 1)),
    ]
    return popup_shell("ShopCoinPopup", {"btnClose": "#btnClose", "coinAdsObj": "#coinAdsObj",
                                         "scrollRect": "#coinView"}, body, (900, 820))


def video_faces(ready_id, loading_id, size=(80, 60), pos=(0, 0)):
    """The two faces of a video button, for its ButtonRewarded."""
    return [obj("AdReady", [rect(size, pos), image("Sprites/UI/Video")], id=ready_id),
            obj("AdLoading", [rect(size, pos), image("Store/UI/VideoOff")], id=loading_id,
                active=False)]


def rewarded(ready_id, loading_id):
    return comp("ButtonRewarded", availableObject="#" + ready_id, unavailableObject="#" + loading_id)


def rate_popup():
    stars = [obj("Star_%d" % i, [rect((130, 130), ((i - 2) * 145, 40)),
                                 image("Store/UI/StarOff", True), comp("Button"),
                                 comp("BaseButton")], id="star%d" % i) for i in range(5)]
    body = [
        obj("Frame", [stretch(), image("Sprites/UI/PopupFrame", True)]),
        obj("Title", [rect((760, 130), (0, 280))] + text("Enjoying the game?", 72)),
        obj("Body", [rect((760, 120), (0, 170))] + text("Tap a star to rate Stick Fling", 46,
                                                         color="#2B2D42", outline=False)),
        obj("Stars", [rect((760, 150), (0, 0))], stars),
        button("btnRate", "Sprites/UI/ButtonWide", (420, 140), (0, -200),
               [label("Rate", 64)]),
        button("btnClose", "Sprites/UI/BtnClose", (120, 120), (-40, -40), anchor=(1, 1)),
    ]
    return popup_shell("RatePopup", {"btnClose": "#btnClose", "btnRate": "#btnRate",
                                     "listStar": ["#star%d" % i for i in range(5)],
                                     "starDisable": "Store/UI/StarOff",
                                     "starEnable": "Store/UI/StarOn"}, body, (900, 720))


def gift_popup():
    body = [
        obj("Frame", [stretch(), image("Sprites/UI/PopupFrame", True)]),
        obj("Title", [rect((760, 130), (0, 400))] + text("A gift for you!", 80)),
        obj("Sunburst", [rect((560, 560), (0, 120)), image("Store/UI/Sunburst")]),
        obj("Box", [rect((220, 220), (230, -60)), image("Store/UI/GiftBox")]),
        obj("imageNewSkin", [rect((300, 300), (0, 120)), image("", isPreservingAspect=True)],
            id="imageNewSkin"),
        button("btnGetSkin", "Sprites/UI/ButtonWide", (460, 150), (0, -230), [
            obj("Label", [rect((300, 90), (40, 0))] + text("Get it", 64))]
               + video_faces("giftReady", "giftLoading", pos=(-140, 0)),
               extra=[rewarded("giftReady", "giftLoading")]),
        obj("btnNoThanks", [rect((360, 90), (0, -370)), comp("Text", text="No, thanks",
                                                            fontSize=48, color="#6B7290",
                                                            isBold=True, isRaycastTarget=True),
                            comp("Button"), comp("BaseButton")], id="btnNoThanks"),
    ]
    return popup_shell("GiftPopup", {"btnGetSkin": "#btnGetSkin", "btnNoThanks": "#btnNoThanks",
                                     "imageNewSkin": "#imageNewSkin"}, body, (900, 1000))


def unlock_random_popup():
    body = [
        obj("Frame", [stretch(), image("Sprites/UI/PopupFrame", True)]),
        obj("Title", [rect((760, 130), (0, 400))] + text("Free skin!", 84)),
        obj("Sunburst", [rect((560, 560), (0, 110)), image("Store/UI/Sunburst")]),
        obj("icon", [rect((300, 300), (0, 110)), image("", isPreservingAspect=True)], id="icon"),
        obj("Body", [rect((760, 90), (0, -170))] + text("Watch a video to wear it now", 44,
                                                         color="#2B2D42", outline=False)),
        button("btnGetIt", "Sprites/UI/ButtonWide", (460, 150), (0, -290), [
            obj("Label", [rect((300, 90), (40, 0))] + text("Get it", 64))]
               + video_faces("getItReady", "getItLoading", pos=(-140, 0)),
               extra=[rewarded("getItReady", "getItLoading")]),
        obj("btnLoseIt", [rect((360, 80), (0, -420)), comp("Text", text="Lose it", fontSize=46,
                                                          color="#6B7290", isBold=True,
                                                          isRaycastTarget=True),
                          comp("Button"), comp("BaseButton")], id="btnLoseIt"),
        button("btnClose", "Sprites/UI/BtnClose", (120, 120), (-40, -40), anchor=(1, 1)),
    ]
    prefab = popup_shell("UnlockRandomPopup", {
        "btnClose": "#btnClose", "btnGetIt": "#btnGetIt", "btnLoseIt": "#btnLoseIt",
        "fadeInPanel": "#fadeInPanel", "icon": "#icon"}, body, (900, 1020))
    # The glow behind the popup that fades in with it.
    prefab["root"]["children"].insert(1, obj("FadeInPanel", [stretch(), image(
        "Store/UI/Sunburst", color="#FFFFFF80")], id="fadeInPanel", active=False))
    return prefab


def main():
    write(os.path.join(UI, "StorePopup.json"), store_popup())
    write(os.path.join(UI, "ShopCoinPopup.json"), shop_coin_popup())
    write(os.path.join(UI, "RatePopup.json"), rate_popup())
    write(os.path.join(UI, "GiftPopup.json"), gift_popup())
    write(os.path.join(UI, "UnlockRandomPopup.json"), unlock_random_popup())


if __name__ == "__main__":
    main()
