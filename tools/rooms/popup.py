"""The room popup's layout ("UI/RoomPopup"): title, close and room buttons, the level-lock
banners and, below the room, each room's group tabs with their three cells."""

from svg import INK, circle, path, rect, shine

FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "sizeDelta": [0, 0],
        "anchoredPosition": [0, 0]}
PANEL_SHARE = 0.4  # of the screen's height, from the bottom; the room shows above it
TAB_HEIGHT = 170
CELL = 290


def rect_at(anchor, size, position, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                "pivot": list(pivot), "sizeDelta": list(size),
                                                "anchoredPosition": list(position)}}


def stretch(anchor_min, anchor_max):
    return {"type": "RectTransform", "fields": {**FULL, "anchorMin": list(anchor_min),
                                                "anchorMax": list(anchor_max)}}


def image(sprite, raycast=False, aspect=False):
    fields = {"sprite": sprite, "isRaycastTarget": raycast}
    if aspect:
        fields["isPreservingAspect"] = True
    return {"type": "Image", "fields": fields}


def text(value, size, color="#FFFFFF", outline=True):
    out = [{"type": "Text", "fields": {"text": value, "fontSize": size, "color": color,
                                       "isBold": True, "isRaycastTarget": False}}]
    if outline:
        out.append({"type": "Outline", "fields": {"effectColor": INK, "effectDistance": 4}})
    return out


def ui(name, components, children=(), node_id=None, active=True):
    out = {"name": name, "components": components, "children": list(children)}
    if node_id:
        out["id"] = node_id
    if not active:
        out["active"] = False
    return out


def button(name, sprite, anchor, size, position, node_id, children=()):
    return ui(name, [rect_at(anchor, size, position), image(sprite, raycast=True),
                     {"type": "Button"}, {"type": "BaseButton"}], children, node_id)


# --- The popup's own sprites ---

def panel_art():
    b = rect(4, 4, 392, 292, "#FFF4E0", 28)
    b += rect(4, 4, 392, 40, "#F4A259", 20, stroke=None) + rect(4, 24, 392, 22, "#F4A259",
                                                             stroke=None)
    return 400, 300, b


def cell_art(kind):
    fill = {"lock": "#D9DCE3", "unlock": "#FFFFFF", "current": "#C8F2D4"}[kind]
    edge = {"lock": "#9AA0AC", "unlock": "#F4A259", "current": "#2E9E6A"}[kind]
    b = rect(8, 12, 184, 184, "#000000", 30, stroke=None, extra=' fill-opacity="0.13"')
    b += rect(6, 6, 184, 184, fill, 30)
    b += rect(16, 16, 164, 164, "none", 22, stroke=edge, sw=6)
    return 200, 200, b


def tab_art(is_on):
    fill = "#FFD166" if is_on else "#F4E3C3"
    return 120, 110, rect(6, 6, 108, 98, fill, 24) + (shine("M22 24 L60 24", 6) if is_on else "")


def arrow_art(is_left):
    d = "M70 20 L30 60 L70 100" if is_left else "M50 20 L90 60 L50 100"
    b = circle(60, 60, 54, "#F4A259") + path(d, stroke="#FFFFFF", sw=16)
    return 120, 120, b


def lock_art():
    b = path("M20 34 L20 24 Q20 6 36 6 Q52 6 52 24 L52 34", stroke=INK, sw=8)
    b += rect(8, 32, 56, 44, "#FFC83D", 10) + circle(36, 52, 6, INK, stroke=None)
    return 72, 80, b


def check_art():
    return 80, 80, circle(40, 40, 34, "#2E9E6A") + path("M22 40 L36 54 L60 28", stroke="#FFFFFF",
                                                       sw=10)


def roller_art():
    """The wallpaper tabs: a paint roller, the wall's own picture being too fine for a tab."""
    b = rect(10, 10, 80, 34, "#F4A259", 14) + shine("M22 20 L60 20", 5)
    b += path("M90 27 L100 27 L100 56 L52 56 L52 72", stroke=INK, sw=6)
    b += rect(44, 70, 16, 26, "#5B3A29", 5)
    return 110, 100, b


def title_art():
    b = path("M10 20 L390 20 L370 60 L390 100 L10 100 L30 60 Z", "#E5484D")
    return 400, 120, b + shine("M40 36 L200 36", 6)


def banner_art():
    b = rect(6, 6, 588, 288, "#3D405B", 40) + rect(26, 26, 548, 248, "none", 28, stroke="#FFD166",
                                                   sw=6)
    return 600, 300, b


SPRITES = {"ui_panel": panel_art, "ui_cell_lock": lambda: cell_art("lock"),
           "ui_cell_unlock": lambda: cell_art("unlock"),
           "ui_cell_current": lambda: cell_art("current"), "ui_tab": lambda: tab_art(False),
           "ui_tab_on": lambda: tab_art(True), "ui_arrow_left": lambda: arrow_art(True),
           "ui_arrow_right": lambda: arrow_art(False), "ui_lock": lock_art, "ui_check": check_art,
           "ui_title": title_art, "ui_banner": banner_art, "ui_tab_wall": roller_art}
WALL_GROUPS = ("Wall", "Room3Wall")


# --- Cells and tabs ---

def cell(sprite, room, group_index, item_index, ID, spec):
    key = f"cell_{ID}"
    name = spec["name"]
    icon = sprite(f"{name}_on" if spec.get("swap") else name)
    if spec.get("pet"):
        icon = sprite(f"pet_{'cat' if spec['pet'] == 'default' else spec['pet']}_head")
    fields = {"CellID": ID, "RoomID": room["id"], "IsDefault": spec["default"],
              "UnlockType": spec["unlock"], "image": f"#{key}",
              "lockSprite": sprite("ui_cell_lock"), "unlockSprite": sprite("ui_cell_unlock"),
              "currentSprite": sprite("ui_cell_current"), "lockObj": f"#{key}_lock",
              "currentObj": f"#{key}_current", "videoObj": f"#{key}_video",
              "coinObj": f"#{key}_coin", "bonusObj": f"#{key}_bonus"}
    x = (item_index - 1) * (CELL + 50)
    strip = lambda label, node_id, extra: ui(
        label, [rect_at((0.5, 0), (230, 70), (0, 10))], [
            ui("Back", [stretch((0, 0), (1, 1)), image("Sprites/UI/ButtonExtra")]), *extra],
        node_id, active=False)
    children = [
        ui("Icon", [rect_at((0.5, 0.5), (200, 170), (0, 16)), image(icon, aspect=True)]),
        ui("Lock", [rect_at((0, 1), (64, 72), (44, -44)), image(sprite("ui_lock"))],
           node_id=f"{key}_lock", active=False),
        ui("Current", [rect_at((1, 1), (76, 76), (-40, -40)), image(sprite("ui_check"))],
           node_id=f"{key}_current", active=False),
        strip("Coin", f"{key}_coin", [
            ui("Icon", [rect_at((0, 0.5), (54, 54), (40, 0)), image("Sprites/Items/Coin")]),
            ui("Price", [rect_at((0.5, 0.5), (140, 64), (24, 0))] + text("200", 44))]),
        strip("Video", f"{key}_video", [
            ui("Icon", [rect_at((0, 0.5), (64, 48), (44, 0)), image("Sprites/UI/Video")]),
            ui("Label", [rect_at((0.5, 0.5), (140, 64), (26, 0))] + text("WATCH", 36))]),
        strip("Bonus", f"{key}_bonus", [
            ui("Label", [stretch((0, 0), (1, 1))] + text("FREE", 44))]),
    ]
    return ui(name, [rect_at((0.5, 0.5), (CELL, CELL), (x, 10)),
                     image(sprite("ui_cell_lock"), raycast=True), {"type": "Button"},
                     {"type": "BaseButton"}, {"type": "RoomCellView", "fields": fields}],
              children, node_id=key)


def room_tab(sprite, room):
    r = room["id"]
    groups = room["groups"]
    width = 1040 / len(groups)
    tabs, panels = [], []
    next_id = room["first"]
    for g, (group, specs) in enumerate(groups):
        first = specs[0]
        icon = sprite(f"{first['name']}_on" if first.get("swap") else first["name"])
        if first.get("pet"):
            icon = sprite("pet_cat_head")
        if group in WALL_GROUPS:
            icon = sprite("ui_tab_wall")
        is_on = g == 0
        panel_id = f"panel_{r}_{g}"
        tabs.append(ui(group, [
            rect_at((0, 1), (width - 8, TAB_HEIGHT - 30), (20 + width * (g + 0.5), -TAB_HEIGHT / 2)),
            image(sprite("ui_tab"), raycast=True),
            {"type": "Toggle", "fields": {"isOn": is_on, "group": f"#tabbar_{r}"}},
            {"type": "RoomGroupCellView", "fields": {"toggle": f"#tab_{r}_{g}",
                                                     "tab": f"#{panel_id}",
                                                     "toggleOnObj": f"#tabon_{r}_{g}"}}],
            [ui("On", [stretch((0, 0), (1, 1)), image(sprite("ui_tab_on"))],
                node_id=f"tabon_{r}_{g}", active=is_on),
             ui("Icon", [rect_at((0.5, 0.5), (min(width - 40, 100), 90), (0, 0)),
                         image(icon, aspect=True)])],
            node_id=f"tab_{r}_{g}"))
        cells = []
        for i, spec in enumerate(specs):
            cells.append(cell(sprite, room, g, i, next_id, spec))
            next_id += 1
        # The cells sit in the middle of what the tabs leave of the panel.
        below_tabs = {"type": "RectTransform",
                      "fields": {**FULL, "pivot": [0.5, 0], "sizeDelta": [0, -TAB_HEIGHT]}}
        panels.append(ui(f"Group_{group}", [below_tabs], cells, node_id=panel_id, active=is_on))
    bar = ui("Tabs", [stretch((0, 0), (1, 1)), {"type": "ToggleGroup"}], tabs,
             node_id=f"tabbar_{r}")
    return ui(f"Room{r}Tab", [stretch((0, 0), (1, 1))], [bar] + panels, node_id=f"room{r}Tab",
              active=r == 1)


def banner(sprite, name, level, title):
    return ui(name, [rect_at((0.5, PANEL_SHARE / 2), (820, 410), (0, -20)),
                     image(sprite("ui_banner"))], [
        ui("Lock", [rect_at((0.5, 1), (110, 122), (0, -100)), image(sprite("ui_lock"))]),
        ui("Text", [rect_at((0.5, 0.5), (740, 200), (0, -50))] +
           text(f"Reach level {level}\nto open the {title.lower()}", 60))],
        node_id=name, active=False)


def write(w, rooms, sprite):
    for name, design in SPRITES.items():
        w.svg(name, design())
    content = [
        ui("Title", [rect_at((0.5, 1), (600, 170), (0, -265)), image(sprite("ui_title"))],
           [ui("Text", [stretch((0, 0), (1, 1))] + text("LIVING ROOM", 64), node_id="title")]),
        button("btnClose", "Sprites/UI/BtnClose", (0, 1), (130, 130), (100, -110), "btnClose"),
        button("leftButton", sprite("ui_arrow_left"), (0, 0.7), (130, 130), (80, 0), "left"),
        button("rightButton", sprite("ui_arrow_right"), (1, 0.7), (130, 130), (-80, 0), "right"),
        ui("Panel", [stretch((0, 0), (1, PANEL_SHARE)), image(sprite("ui_panel"), raycast=True)],
           [room_tab(sprite, room) for room in rooms]),
        # A room not open yet shows empty above its banner, where its cells would be.
        banner(sprite, "unlockLv30", 30, rooms[1]["title"]),
        banner(sprite, "unlockLv60", 60, rooms[2]["title"]),
    ]
    fields = {"container": "#container", "roomParent": "", "roomTittleText": "#title",
              "btnClose": "#btnClose", "leftButton": "#left", "rightButton": "#right",
              "room1Tab": "#room1Tab", "room2Tab": "#room2Tab", "room3Tab": "#room3Tab",
              "unlockLv30": "#unlockLv30", "unlockLv60": "#unlockLv60"}
    root = ui("RoomPopup", [{"type": "RectTransform", "fields": FULL},
                            {"type": "RoomPopup", "fields": fields}],
              [ui("Container", [{"type": "RectTransform", "fields": FULL}], content,
                  node_id="container", active=False)])
    w.json("UI/RoomPopup.json", {"root": root})
