#!/usr/bin/env python3
"""Writes the rooms: every sprite of the three rooms, the character's and the pets' skeletons, the
room prefabs "Room/Room_N" with their floor coin, and the room popup's layout "UI/RoomPopup".

    python3 tools/rooms/make_rooms.py          # writes into assets/
    python3 tools/rooms/make_rooms.py --check  # only reports files that differ from the designs
"""

import json
import sys
from pathlib import Path

import actors
import catalogue as cat
import popup
from svg import doc

ROOT = Path(__file__).resolve().parents[2] / "assets"
SPRITES = "Room/Sprites/"
PX = 100.0  # pixels to a unit of the room's own layout
# The rooms are laid out in their own units and shown this much larger at this place, so that
# they fill the space between the popup's title and its cell panel with the level camera.
ROOM_SCALE = 1.4
ROOM_POSITION = (0.0, 0.1)


def sprite(name):
    return SPRITES + name


class Writer:
    def __init__(self, check):
        self.check = check
        self.stale = []
        self.wiggle_skins = {}  # skeleton name -> [(item, sprite, size)]

    def write(self, relative, text):
        file = ROOT / relative
        if self.check:
            if not file.exists() or file.read_text() != text:
                self.stale.append(relative)
            return
        file.parent.mkdir(parents=True, exist_ok=True)
        if not file.exists() or file.read_text() != text:
            file.write_text(text)

    def svg(self, name, design):
        width, height, body = design
        self.write(f"{SPRITES}{name}.svg", doc(width, height, body))
        return width / PX, height / PX

    def json(self, relative, data):
        self.write(relative, json.dumps(data, indent=1) + "\n")


def node(name, components=(), children=(), position=None, node_id=None, active=True):
    out = {"name": name, "components": list(components), "children": list(children)}
    if position is not None:
        out["position"] = [round(v, 3) for v in position]
    if node_id:
        out["id"] = node_id
    if not active:
        out["active"] = False
    return out


def comp(kind, **fields):
    return {"type": kind, "fields": fields} if fields else {"type": kind}


def renderer(path, size, order):
    return comp("SpriteRenderer", sprite=path, size=[round(size[0], 3), round(size[1], 3)],
                sortingOrder=order)


def trigger(size, offset=(0.0, 0.0)):
    return comp("BoxCollider2D", isTrigger=True, size=[round(size[0], 3), round(size[1], 3)],
                offset=list(offset))


# --- One item ---

def item_node(w, room, ID, group, spec):
    name, at, order = spec["name"], spec["at"], spec["order"]
    key = f"item_{ID}"
    fields = {"ID": ID, "RoomGroup": group, "soundChoose": "Sounds/room_choose"}
    components, children = [], []
    if spec.get("pet"):
        fields.update(isPet=True, petIdlePos=[f"#petpos_{i}" for i in range(len(room["pet"]))],
                      petSkeleton=f"#{key}", petMoveAnim="move", petLoveAnim="love",
                      playerLovePetAnim="lovepet")
        components += [comp("SkeletonAnimation", skeletonDataAsset="Room/Skeletons/RoomPet",
                            initialSkinName=spec["pet"], animationName="move", loop=True,
                            sortingOrder=order),
                       trigger((0.95, 0.75), (0.05, 0.35))]
    else:
        art = spec["art"]
        if spec.get("swap"):
            size = w.svg(f"{name}_on", art(True))
            w.svg(f"{name}_off", art(False))
            picture = sprite(f"{name}_on")
            fields.update(isSwapSprite=True, spriteRenderer=f"#{key}", onSprite=picture,
                          offSprite=sprite(f"{name}_off"))
        else:
            size = w.svg(name, art())
            picture = sprite(name)
        if spec.get("wiggle"):
            # Drawn by a skeleton of its group, one skin an item, so that a tap can shake it.
            skeleton = spec["wiggle"]
            w.wiggle_skins.setdefault(skeleton, []).append((name, picture, size))
            components.append(comp("SkeletonAnimation", skeletonDataAsset=f"Room/Skeletons/{skeleton}",
                                   initialSkinName=name, animationName="idle", loop=True,
                                   sortingOrder=order))
            fields.update(isChangeAnim=True, skeletonAnimation=f"#{key}", idleAnim="idle",
                          clickAnim="wiggle")
        else:
            components.append(renderer(picture, size, order))
        if spec.get("tappable", True):
            components.append(trigger((size[0] * 0.85, size[1] * 0.85)))
        shows = []
        for i, (part, offset, width) in enumerate(spec.get("show", [])):
            if part == "tv_picture":
                design = cat.living.tv_picture(round(width[0] * PX), round(width[1] * PX))
                part_name = f"{name}_screen"
            else:
                design, part_name = cat.PARTS[part](), part
            part_size = w.svg(part_name, design)
            if part != "tv_picture":
                part_size = (width, width * part_size[1] / part_size[0])
            shows.append(f"#{key}_show{i}")
            children.append(node(f"{part_name}_{i}", [renderer(sprite(part_name), part_size,
                                                               order + 1)],
                                 position=offset, node_id=f"{key}_show{i}", active=False))
        if shows:
            fields.update(isShowHide=True, objsShowHideTap=shows)
        if spec.get("cover"):
            design, offset = spec["cover"]
            cover_size = w.svg(f"{name}_cover", design())
            children.append(node("Blanket", [renderer(sprite(f"{name}_cover"), cover_size,
                                                      cat.FRONT)], position=offset))
    if spec.get("focus"):
        anim, spot = spec["focus"]
        fields.update(isFocusAnim=True, focusAnim=anim, focusPos=f"#{key}_focus",
                      isChangeOrder=bool(spec.get("change_order")))
        children.append(node("FocusPos", position=(spot[0] - at[0], spot[1] - at[1]),
                             node_id=f"{key}_focus"))
    components.insert(0, comp("RoomItem", **fields))
    return node(name, components, children, position=at, node_id=key)


# --- One room ---

def room_prefab(w, room):
    ids, items = [], []
    next_id = room["first"]
    for group, specs in room["groups"]:
        for spec in specs:
            items.append(item_node(w, room, next_id, group, spec))
            ids.append(next_id)
            next_id += 1
    back = w.svg(f"room{room['id']}_back", room["back"]())
    spots = lambda prefix, points: [node(f"{prefix}_{i}", position=p, node_id=f"{prefix}_{i}")
                                    for i, p in enumerate(points)]
    # The bare room stays in sight while the level has not opened it; the rest is its content.
    background = node("Background", [renderer(sprite(f"room{room['id']}_back"), back, cat.BACK)],
                      position=(0, 2.5))
    content = [node("Floor", [comp("MovingZone"), trigger((5.6, 1.7))], position=(0, -0.2))]
    content += items
    content.append(node("MC", [comp("SkeletonAnimation", skeletonDataAsset="Room/Skeletons/RoomMan",
                                    animationName="idle", loop=True,
                                    sortingOrder=cat.PLAYER_ORDER),
                               comp("Rigidbody2D", bodyType="Dynamic", gravityScale=0.0,
                                    fixedRotation=True),
                               trigger((0.45, 0.3), (0.0, 0.15))],
                        position=room["idle"][0], node_id="player"))
    content += spots("idle", room["idle"]) + spots("coin", room["coins"])
    content += spots("petpos", room.get("pet", []))
    content.append(node("SleepPos", position=room["sleep"], node_id="sleep"))
    fields = {
        "ID": room["id"], "container": "#container", "items": [f"#item_{i}" for i in ids],
        "inputManager": "#root", "coinTemplate": "Room/RoomCoin", "Player": "#player",
        "coinRandomTrans": [f"#coin_{i}" for i in range(len(room["coins"]))],
        "idlePos": [f"#idle_{i}" for i in range(len(room["idle"]))],
        "idleAnims": ["idle", "idle_wave", "idle_stretch"],
        "idleSounds": ["Sounds/room_idle_1", "Sounds/room_idle_2", "Sounds/room_idle_1"],
        "moveAnims": ["walk", "walk_happy"],
        "moveSounds": ["Sounds/room_move_1", "Sounds/room_move_2"],
        "sleepAnim": "sleep", "sleepSounds": "Sounds/room_sleep", "sleepPos": "#sleep",
    }
    root = node(f"Room_{room['id']}", [comp("Room", **fields), comp("InputManager")],
                [background, node("Container", children=content, node_id="container")],
                position=ROOM_POSITION, node_id="root")
    root["scale"] = ROOM_SCALE
    w.json(f"Room/Room_{room['id']}.json", {"root": root})
    return ids


def coin_prefab(w):
    root = node("RoomCoin", [renderer("Sprites/Items/Coin", (0.36, 0.36), cat.COINS),
                             comp("CircleCollider2D", isTrigger=True, radius=0.2),
                             comp("RoomCoinCollision")])
    w.json("Room/RoomCoin.json", {"root": root})


def actor_sprites(w):
    w.svg("man_head", actors.man_head(False))
    w.svg("man_head_sleep", actors.man_head(True))
    for name in ("man_torso", "man_arm", "man_leg", "zzz", "heart", "foam", "toothbrush",
                 "pencil"):
        w.svg(name, getattr(actors, name)())
    for kind in actors.PETS:
        for part in ("body", "head", "tail", "leg"):
            w.svg(f"pet_{kind}_{part}", getattr(actors, f"pet_{part}")(kind))
    w.json("Room/Skeletons/RoomMan.json", actors.man_skeleton(sprite))
    w.json("Room/Skeletons/RoomPet.json", actors.pet_skeleton(sprite))


def main():
    w = Writer("--check" in sys.argv)
    actor_sprites(w)
    coin_prefab(w)
    for room in cat.ROOMS:
        room_prefab(w, room)
    for skeleton, skins in w.wiggle_skins.items():
        w.json(f"Room/Skeletons/{skeleton}.json", actors.wiggle_skeleton(skins))
    popup.write(w, cat.ROOMS, sprite)
    if w.check:
        for file in w.stale:
            print(f"{file} differs from its design; run tools/rooms/make_rooms.py")
        return 1 if w.stale else 0
    return 0


if __name__ == "__main__":
    sys.exit(main())
