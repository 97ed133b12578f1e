#!/usr/bin/env python3
"""Writes the daily features' popup prefabs: assets/UI/DailyReward.json (calendar and quest
tabs), assets/UI/ChallengePopup.json (the 30-rung ladder) and assets/UI/SpinPopup.json (the
wheel). Their content — cells, quests, trophies, rungs, gifts and wheel pieces — is the tables
below. Canvas units of the 1080x1920 reference canvas; y up.

    python3 tools/ui/daily_popups.py
"""

import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
INK = "#2B2D42"
DIM = "#14152A9E"  # a popup's backdrop: a flat colour, so nothing is rasterised for it
S = "Sprites/Daily/"

# --- content ---------------------------------------------------------------------------------

# day: (hints, coins, power, skin)
CALENDAR = [(0, 100, 0, False), (1, 0, 0, False), (0, 150, 0, False), (0, 0, 1, False),
            (2, 0, 0, False), (0, 250, 0, False), (0, 0, 0, True)]
# ID, type, target, trophy points, text
QUESTS = [(1, "LoginToTheGame", 1, 20, "Log in to the game"),
          (2, "WinTheGame", 3, 20, "Win 3 levels"),
          (3, "PassTheLevel", 5, 20, "Pass 5 levels"),
          (4, "UseTheHint", 1, 20, "Use a hint"),
          (5, "WinTheGame", 8, 20, "Win 8 levels")]
# threshold in trophy points, coins
TROPHIES = [(20, 50), (60, 100), (100, 200)]
CHALLENGES = 30
# rung: coins in its gift box
CHALLENGE_GIFTS = {3: 50, 6: 80, 10: 120, 15: 150, 20: 200, 25: 250, 30: 400}
# type, amount, chance, picture
WHEEL = [("Coin", 50, 200, "RewardCoins"), ("Hint", 1, 150, "RewardHint"),
         ("Coin", 100, 150, "RewardCoins"), ("Skin", 0, 60, "RewardSkin"),
         ("Coin", 200, 100, "RewardCoins"), ("Hint", 2, 80, "RewardHint"),
         ("Coin", 500, 30, "RewardCoins"), ("Skin", 0, 60, "RewardSkin")]

# --- prefab building blocks ------------------------------------------------------------------


def rect(size=(0, 0), pos=(0, 0), anchor=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {
        "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor), "pivot": list(pivot),
        "sizeDelta": list(size), "anchoredPosition": list(pos)}}


def stretch():
    return rect(anchor=(0, 0), anchor_max=(1, 1))


def node(name, transform, components=(), children=(), active=True, id=None):
    out = {"name": name, "components": [transform, *components], "children": list(children)}
    if not active:
        out["active"] = False
    if id:
        out["id"] = id
    return out


def image(sprite, raycast=False, **fields):
    return {"type": "Image", "fields": {"isRaycastTarget": raycast, "sprite": sprite, **fields}}


def dim_image():
    return {"type": "Image", "fields": {"isRaycastTarget": True, "color": DIM}}


def text(value, size, color="#FFFFFF", bold=True, align=None):
    fields = {"text": value, "fontSize": size, "color": color, "isBold": bold,
              "isRaycastTarget": False, "isWrapped": False}
    if align:
        fields["alignment"] = align
    return {"type": "Text", "fields": fields}


def outline(distance=4):
    return {"type": "Outline", "fields": {"effectColor": INK, "effectDistance": distance}}


def label(name, value, size, size_box, pos=(0, 0), color="#FFFFFF", ink=True, id=None,
          align=None, anchor=(0.5, 0.5)):
    comps = [text(value, size, color, align=align)]
    if ink:
        comps.append(outline(3 if size < 50 else 4))
    return node(name, rect(size_box, pos, anchor=anchor), comps, id=id)


def button(name, sprite, size, pos, children=(), id=None, active=True, anchor=(0.5, 0.5)):
    return node(name, rect(size, pos, anchor=anchor),
                [image(sprite, True), {"type": "Button"}, {"type": "BaseButton"}],
                children, id=id, active=active)


def text_button(name, caption, size, pos, sprite="Sprites/UI/ButtonWide", font=54, id=None,
                active=True):
    return button(name, sprite, size, pos,
                  [label("Text", caption, font, (size[0], size[1] - 10), (0, 6))], id=id,
                  active=active)


def popup_root(name, component, children):
    return {"root": node(name, stretch(), [component], children)}


def dim():
    return node("Background", stretch(), [dim_image()], active=False, id="background")


def frame(size, pos, children, title):
    return node("Container", rect(size, pos), [], [
        node("Frame", stretch(), [image("Sprites/UI/PopupFrame", True)]),
        label("Title", title, 84, (size[0] - 200, 110), (0, size[1] / 2 - 95)),
        *children,
    ], id="container", active=False)


def close_button(size):
    return button("btnClose", "Sprites/UI/BtnClose", (130, 130),
                  (size[0] / 2 - 40, size[1] / 2 - 40), id="btnClose")


def write(name, prefab):
    path = os.path.join(ROOT, "UI", name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(prefab, f, indent=1)
        f.write("\n")


# --- daily reward ----------------------------------------------------------------------------


def reward_picture(hints, coins, power, skin):
    if hints:
        return "RewardHint", f"x{hints}"
    if coins:
        return "RewardCoins", f"{coins}"
    if power:
        return "RewardPower", f"x{power}"
    return "RewardSkin", "Skin"


def calendar_cell(day, reward, pos, size):
    hints, coins, power, skin = reward
    picture, caption = reward_picture(*reward)
    cid = f"day{day}"
    fields = {"day": day, "hintAmount": hints, "coinAmount": coins, "powerAmount": power,
              "rewardSkin": skin, "image": f"#{cid}", "claimedSprite": S + "CellClaimed",
              "unclaimedAvailableSprite": S + "CellAvailable",
              "unclaimedUnavailableSprite": S + "CellUnavailable",
              "unclaimedAvailableObj": f"#{cid}Glow", "button": f"#{cid}",
              "label": f"#{cid}Label"}
    children = [
        node("Glow", rect((size[0] + 40, size[1] + 40), (0, 4)), [image(S + "CellHighlight")],
             active=False, id=f"{cid}Glow"),
        label("Label", f"Day {day}", 44, (size[0], 60), (0, size[1] / 2 - 48), id=f"{cid}Label"),
        node("Picture", rect((130, 130), (0, 6)), [image(S + picture, isPreservingAspect=True)],
             id=f"{cid}Picture"),
        label("Amount", caption, 50, (size[0], 64), (0, -size[1] / 2 + 58)),
    ]
    if skin:
        # the shine behind the picture tells that a skin was picked for the cell
        fields["skinImage"] = f"#{cid}Picture"
        fields["rewardSkinObj"] = f"#{cid}Shine"
        children.insert(2, node("Shine", rect((200, 200), (0, 6)), [image(S + "SkinShine")],
                                active=False, id=f"{cid}Shine"))
    return node(f"Day{day}", rect(size, pos),
                [image(S + "CellUnavailable", True), {"type": "Button"},
                 {"type": "BaseButton"}, {"type": "DailyRewardItem", "fields": fields}],
                children, id=cid)


def calendar_panel():
    cells = []
    size = (240, 290)
    for i, reward in enumerate(CALENDAR[:6]):
        row, col = divmod(i, 3)
        cells.append(calendar_cell(i + 1, reward, ((col - 1) * 280, 330 - row * 340), size))
    cells.append(calendar_cell(7, CALENDAR[6], (-70, -360), (520, 290)))
    cells.append(skin_offer((345, -360)))
    return node("CalendarPanel", rect((960, 1200), (0, -110)), [], cells, id="calendarPanel")


def skin_offer(pos):
    """The store's free-skin offer (a pool skin for a video), beside the last day."""
    return node("UnlockRandomSkin", stretch(), [{"type": "UnlockRandomSkin", "fields": {
        "icon": "#offerIcon", "view": "#offer", "changeSize": True}}], [
        node("btnOffer", rect((190, 210), pos),
             [image("Store/UI/OfferFrame", True), {"type": "Button"}, {"type": "BaseButton"},
              {"type": "ButtonRewarded", "fields": {"availableObject": "#offerReady",
                                                    "unavailableObject": "#offerLoading"}}], [
            node("icon", rect((130, 130), (0, 22)), [image("", isPreservingAspect=True)],
                 id="offerIcon"),
            # The word and the badge keep apart: "Free" ran into the badge's left edge.
            label("Free", "Free", 40, (110, 50), (-26, -70)),
            node("AdReady", rect((52, 40), (60, -70)), [image("Sprites/UI/Video")],
                 id="offerReady"),
            node("AdLoading", rect((52, 40), (60, -70)), [image("Store/UI/VideoOff")],
                 active=False, id="offerLoading"),
        ], active=False, id="offer"),
    ], id="unlockRandomSkin")


def quest_row(index, quest, pos):
    qid, qtype, amount, points, caption = quest
    rid = f"quest{qid}"
    fields = {"ID": qid, "Type": qtype, "_pointEarned": points, "_amount": amount,
              "_progressImage": f"#{rid}Fill", "_progressText": f"#{rid}Count",
              "_btnClaim": f"#{rid}Claim", "_btnGoto": f"#{rid}Go", "_btnTick": f"#{rid}Tick"}
    return node(qtype, rect((880, 170), pos), [image(S + "QuestRow"),
                                               {"type": "DailyQuestItemView", "fields": fields}], [
        label("Caption", caption, 44, (520, 60), (-150, 32), color=INK, ink=False,
              align="MiddleLeft"),
        node("BarBack", rect((400, 44), (-210, -30)), [image(S + "BarBack")]),
        node("Fill", rect((400, 44), (-210, -30)),
             [image(S + "BarFill", type="Filled", fillMethod="Horizontal", fillAmount=0)],
             id=f"{rid}Fill"),
        label("Count", "0/1", 36, (400, 44), (-210, -30), id=f"{rid}Count"),
        node("TrophyIcon", rect((60, 60), (60, -30)), [image(S + "Trophy")]),
        label("Points", f"+{points}", 40, (90, 50), (125, -30), color=INK, ink=False),
        text_button("Go", "Go", (230, 100), (305, -4), font=46, id=f"{rid}Go"),
        text_button("Claim", "Claim", (230, 100), (305, -4), sprite="Sprites/UI/ButtonExtra",
                    font=46, id=f"{rid}Claim", active=False),
        node("Tick", rect((96, 96), (305, -4)), [image(S + "Tick")], active=False,
             id=f"{rid}Tick"),
    ], id=rid)


def trophy(index, threshold, coins, bar_width):
    tid = f"trophy{index}"
    x = -bar_width / 2 + bar_width * threshold / 100.0
    return node(f"Trophy{threshold}", rect((130, 130), (x, 50)),
                [{"type": "DailyQuestTrophy", "fields": {
                    "_giftSkeleton": f"#{tid}Gift", "_button": f"#{tid}",
                    "_point": threshold, "_coinEarn": coins}},
                 image("", True, color="#FFFFFF00"), {"type": "Button"}, {"type": "BaseButton"}], [
        node("Gift", rect((130, 130), (0, 0)),
             [{"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "Skeletons/Gift",
                                                      "unitSize": 72}}], id=f"{tid}Gift"),
        label("Coins", str(coins), 36, (130, 44), (0, -112)),
    ], id=tid)


def quest_panel():
    bar_width = 660
    fields = {"btnNotification": "#questBadge", "_trophyFillImage": "#trophyFill",
              "quests": [f"#quest{q[0]}" for q in QUESTS],
              "trophies": [f"#trophy{i}" for i in range(len(TROPHIES))]}
    rows = [quest_row(i, q, (0, 250 - i * 190)) for i, q in enumerate(QUESTS)]
    return node("QuestPanel", rect((960, 1200), (0, -110)),
                [{"type": "DailyQuestController", "fields": fields}], [
        node("TrophyBar", rect((bar_width + 120, 200), (40, 450)), [], [
            node("Trophy", rect((110, 110), (-bar_width / 2 - 80, -20)), [image(S + "Trophy")]),
            node("BarBack", rect((bar_width, 50), (0, -20)), [image(S + "BarBack")]),
            node("Fill", rect((bar_width, 50), (0, -20)),
                 [image(S + "BarFill", type="Filled", fillMethod="Horizontal", fillAmount=0)],
                 id="trophyFill"),
            *[trophy(i, t, c, bar_width) for i, (t, c) in enumerate(TROPHIES)],
        ]),
        *rows,
    ], id="questPanel", active=False)


def tab(name, caption, pos, is_on, panel, other_panel, badge=False):
    tid = "tab" + name
    children = [
        node("On", stretch(), [image(S + "TabOn")], id=tid + "On", active=is_on),
        label("Text", caption, 50, (380, 100), (0, 6)),
    ]
    if badge:
        children.append(node("Badge", rect((70, 52), (175, 48)), [image("Sprites/UI/Badge")], [
            label("Mark", "!", 40, (70, 52), (0, 0))], id="questBadge", active=False))
    return node(name, rect((400, 120), pos), [
        image(S + "TabOff", True),
        {"type": "Toggle", "fields": {"isOn": is_on, "group": "#tabs", "graphic": f"#{tid}On"}},
        {"type": "UIToggle", "fields": {"_toggle": f"#{tid}", "_objsOn": [f"#{panel}"],
                                        "_objsOff": []}},
    ], children, id=tid)


def daily_reward():
    size = (980, 1600)
    fields = {"background": "#background", "container": "#container", "ScaleContainer": False,
              "btnClose": "#btnClose", "btnNotificationPath": "Container/btnDailyReward/Badge",
              "rewards": [f"#day{i + 1}" for i in range(len(CALENDAR))],
              "toggles": ["#tabCalendar", "#tabQuests"], "quests": "#questPanel",
              "unlockRandomSkin": "#unlockRandomSkin"}
    return popup_root("DailyReward", {"type": "DailyReward", "fields": fields}, [
        dim(),
        frame(size, (0, 0), [
            node("Tabs", rect((840, 120), (0, 560)),
                 [{"type": "ToggleGroup", "fields": {"isSwitchOffAllowed": False}}], [
                tab("Calendar", "Calendar", (-210, 0), True, "calendarPanel", "questPanel"),
                tab("Quests", "Quests", (210, 0), False, "questPanel", "calendarPanel", True),
            ], id="tabs"),
            calendar_panel(),
            quest_panel(),
            close_button(size),
        ], "Daily Reward"),
    ])


# --- challenges ------------------------------------------------------------------------------


def ladder_position(i, cols=5, dx=180, dy=210, rows=6):
    row, col = divmod(i, cols)
    if row % 2:
        col = cols - 1 - col
    return ((col - (cols - 1) / 2) * dx, (row - (rows - 1) / 2) * dy)


def rung(day, pos):
    rid = f"rung{day}"
    fields = {"day": day, "image": f"#{rid}", "passSprite": S + "RungPass",
              "currentSprite": S + "RungCurrent", "lockSprite": S + "RungLock",
              "button": f"#{rid}", "icon": f"#{rid}Replay", "passObj": f"#{rid}Tick",
              "remainingObj": f"#{rid}Timer", "remainTimeText": f"#{rid}TimerText",
              "dayText": f"#{rid}Day", "lockObj": f"#{rid}Padlock"}
    children = [
        label("Day", str(day), 64, (150, 90), (0, 6), id=f"{rid}Day"),
        node("Tick", rect((62, 62), (54, -50)), [image(S + "Tick")], active=False,
             id=f"{rid}Tick"),
        node("Padlock", rect((56, 56), (-58, -52)), [image(S + "RungPadlock")], active=False,
             id=f"{rid}Padlock"),
        node("Replay", rect((54, 54), (-54, -52)), [image(S + "Replay")], active=False,
             id=f"{rid}Replay"),
        node("Timer", rect((200, 58), (0, -78)), [image(S + "TimerPill")], [
            label("Text", "00:00:00", 34, (150, 50), (20, 0), id=f"{rid}TimerText"),
        ], active=False, id=f"{rid}Timer"),
    ]
    if day in CHALLENGE_GIFTS:
        fields["gift"] = f"#{rid}Gift"
        gid = f"{rid}Gift"
        children.append(node("Gift", rect((96, 96), (64, 64)), [
            image("", True, color="#FFFFFF00"), {"type": "Button"}, {"type": "BaseButton"},
            {"type": "ChallengeGift", "fields": {"coinEarned": CHALLENGE_GIFTS[day],
                                                 "skeleton": f"#{gid}Box", "button": f"#{gid}"}},
        ], [node("Box", rect((96, 96), (0, 0)), [
            {"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "Skeletons/Gift",
                                                    "unitSize": 56}}], id=f"{gid}Box")],
            id=gid))
    return node(f"Rung{day}", rect((170, 170), pos),
                [image(S + "RungLock", True), {"type": "Button"}, {"type": "BaseButton"},
                 {"type": "ChallengeCellView", "fields": fields}], children, id=rid)


def challenge_popup():
    # Low enough that the close button on its corner stays below the coin counter on a 9:16
    # screen, where the popup is tallest.
    size = (1000, 1540)
    rungs = [rung(i + 1, ladder_position(i)) for i in range(CHALLENGES)]
    fields = {"background": "#background", "container": "#container", "btnClose": "#btnClose",
              "btnNotificationPath": "Container/btnChallenge/Badge",
              "challenges": [f"#rung{i + 1}" for i in range(CHALLENGES)]}
    return popup_root("ChallengePopup", {"type": "ChallengePopup", "fields": fields}, [
        dim(),
        frame(size, (0, 0), [
            node("Ladder", rect((900, 1260), (0, -70)), [], [
                node("Path", rect((900, 1250), (0, 0)), [image(S + "LadderPath")]),
                *rungs,
            ]),
            close_button(size),
        ], "Challenges"),
    ])


# --- lucky spin ------------------------------------------------------------------------------


def wheel_piece(k, piece, radius):
    kind, amount, _, picture = piece
    pid = f"piece{k}"
    clockwise = 45 + 45 * k
    a = math.radians(clockwise)
    pos = (round(radius * math.sin(a), 1), round(radius * math.cos(a), 1))
    fields = {"rewardType": kind, "amount": amount, "spriteReward": S + picture,
              "rewardSkinDefault": S + "RewardSkin", "imageReward": f"#{pid}Image"}
    caption = {"Coin": str(amount), "Hint": f"x{amount}", "Skin": "Skin"}[kind]
    piece_node = node(f"Piece{k}", rect((190, 260), pos), [
        {"type": "RewardSpin", "fields": fields}], [
        node("Image", rect((120, 120), (0, 40)), [image(S + picture, isPreservingAspect=True)],
             id=f"{pid}Image"),
        label("Amount", caption, 46, (190, 60), (0, -60)),
    ], id=pid)
    # the picture faces out from the hub
    piece_node["rotation"] = -clockwise
    return piece_node


def spin_button():
    """Shows "Spin" with the video mark while a video is ready, "Loading" until one is."""
    spin = button("btnSpin", "Sprites/UI/ButtonExtra", (460, 150), (0, -600), [
        node("Available", stretch(), [], [
            node("Video", rect((92, 92), (-140, 6)), [image("Sprites/UI/Video")]),
            label("Text", "Spin", 68, (300, 130), (50, 8)),
        ], id="spinAvailable"),
        # The store's loading badge where the video mark stands, so the wait reads at a glance.
        node("Unavailable", stretch(), [], [
            node("Video", rect((92, 92), (-140, 6)), [image("Store/UI/VideoOff")]),
            label("Text", "Loading", 56, (300, 130), (50, 8)),
        ], active=False, id="spinUnavailable"),
    ], id="btnSpin")
    spin["components"].append({"type": "ButtonRewarded", "fields": {
        "availableObject": "#spinAvailable", "unavailableObject": "#spinUnavailable"}})
    return spin


def spin_popup():
    size = (1000, 1500)
    wheel_size = 820
    pieces = [wheel_piece(k, p, 255) for k, p in enumerate(WHEEL)]
    fields = {"background": "#background", "container": "#container", "btnClose": "#btnClose",
              "btnSpin": "#btnSpin", "panelResult": "#panelResult",
              "panelResultBG": "#panelResultBG", "resultItem": "#resultItem",
              "resultItemImage": "#resultItemImage", "resultItemText": "#resultItemText",
              "resultSkin": "#resultSkin", "resultSkinImage": "#resultSkinImage",
              "btnUseNewSkin": "#btnUseNewSkin", "btnClosePanelResult": "#btnClosePanelResult",
              "pickerWheel": "#wheelRoot"}
    wheel_fields = {"wheelCircle": "#wheel", "spinDuration": 8, "wheelSize": 1,
                    "tickClip": "Sounds/spin_tick",
                    "wheelPieces": [{"chance": p[2], "rewardSpin": f"#piece{k}"}
                                    for k, p in enumerate(WHEEL)]}
    result_frame = (760, 760)
    return popup_root("SpinPopup", {"type": "SpinPopup", "fields": fields}, [
        dim(),
        frame(size, (0, 0), [
            node("WheelRoot", rect((wheel_size, wheel_size), (0, 40)),
                 [{"type": "PickerWheel", "fields": wheel_fields}], [
                node("Stand", rect((wheel_size + 120, wheel_size + 120), (0, 0)),
                     [image(S + "WheelStand")]),
                node("Wheel", rect((wheel_size, wheel_size), (0, 0)), [image(S + "Wheel")],
                     pieces, id="wheel"),
                node("Hub", rect((160, 160), (0, 0)), [image(S + "WheelHub")]),
                node("Pointer", rect((110, 144), (0, wheel_size / 2 + 10)),
                     [image(S + "WheelPointer")]),
            ], id="wheelRoot"),
            spin_button(),
            close_button(size),
        ], "Lucky Spin"),
        node("PanelResult", stretch(), [], [
            node("Dim", stretch(), [dim_image()], id="panelResultBG"),
            node("ResultItem", rect(result_frame, (0, 60)), [], [
                node("Frame", stretch(), [image("Sprites/UI/PopupFrame", True)]),
                label("Title", "You won!", 80, (600, 110), (0, 270)),
                node("Image", rect((200, 200), (0, 20)), [image(S + "RewardCoins")],
                     id="resultItemImage"),
                label("Amount", "", 72, (600, 100), (0, -190), id="resultItemText"),
            ], active=False, id="resultItem"),
            node("ResultSkin", rect(result_frame, (0, 60)), [], [
                node("Frame", stretch(), [image("Sprites/UI/PopupFrame", True)]),
                label("Title", "New skin!", 80, (600, 110), (0, 270)),
                node("Image", rect((200, 200), (0, 60)), [image(S + "RewardSkin")],
                     id="resultSkinImage"),
                text_button("btnUseNewSkin", "Wear", (300, 120), (-165, -230),
                            sprite="Sprites/UI/ButtonExtra", id="btnUseNewSkin"),
                text_button("btnClosePanelResult", "Close", (300, 120), (165, -230),
                            id="btnClosePanelResult"),
            ], active=False, id="resultSkin"),
        ], active=False, id="panelResult"),
    ])


def main():
    write("DailyReward", daily_reward())
    write("ChallengePopup", challenge_popup())
    write("SpinPopup", spin_popup())
    print("wrote assets/UI/DailyReward.json, ChallengePopup.json, SpinPopup.json")


if __name__ == "__main__":
    main()
