#!/usr/bin/env python3
"""Writes the store's pictures (assets/Store/) and what the stickman needs to wear them: the
body skeleton with one skin per body skin (assets/Ragdoll/Skeletons/Body.json) and a "hat/N"
attachment per hat in slot "hat" of both head skeletons. Every picture is drawn in art_*.py.

Run from the repository root: python3 tools/store/make_store_art.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import art_hats  # noqa: E402
import art_items  # noqa: E402
import art_skins  # noqa: E402
import art_ui  # noqa: E402
from catalogue import SKIN_COLORS  # noqa: E402

STORE = "assets/Store"
TORSO = (0.187, 0.544)  # the ragdoll's torso sprite, world units


def write(path, content):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(content)


def write_pictures():
    for hat in art_hats.HATS:
        write(f"{STORE}/Hats/hat_{hat}.svg", art_hats.svg(hat))
    for skin in art_skins.SKINS:
        write(f"{STORE}/Skins/skin_{skin}.svg", art_skins.costume_svg(skin))
    for skin, color in SKIN_COLORS.items():
        write(f"{STORE}/Skins/skin_{skin}_icon.svg",
              art_skins.icon_svg(skin, color, costume=skin in art_skins.SKINS))
    for item in art_items.ITEMS:
        write(f"{STORE}/Items/item_{item}.svg", art_items.svg(item))
    for name in art_ui.UI:
        write(f"{STORE}/UI/{name}.svg", art_ui.svg(name))


def body_skeleton():
    skins, attachments = [], []
    for skin in sorted(SKIN_COLORS):
        name = f"skin-{skin}"
        has_costume = skin in art_skins.SKINS
        skins.append({"name": name, "show": {"costume": "costume" if has_costume else None}})
        if has_costume:
            attachments.append({"slot": "costume", "name": "costume", "skin": name,
                                "sprite": f"Store/Skins/skin_{skin}", "width": TORSO[0],
                                "height": TORSO[1]})
    return {"bones": [{"name": "root"}], "slots": [{"name": "costume", "bone": "root"}],
            "skins": skins, "attachments": attachments, "animations": []}


def add_hats(path):
    with open(path) as f:
        data = json.load(f)
    data["attachments"] = [a for a in data["attachments"] if a["slot"] != "hat"]
    for hat in art_hats.HATS:
        if hat == "none":
            continue
        g = art_hats.GEOMETRY.get(hat, art_hats.DEFAULT_GEOMETRY)
        data["attachments"].append({"slot": "hat", "name": f"hat/{hat}",
                                    "sprite": f"Store/Hats/hat_{hat}", "width": g["width"],
                                    "height": g["height"], "y": g["y"]})
    with open(path, "w") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def dress_ragdoll(path):
    """The body skeleton over the torso and a listener on it and on the head skeleton."""
    with open(path) as f:
        ragdoll = json.load(f)
    parts = ragdoll["root"]["children"]
    tinted = [p["name"] for p in parts
              if any(c["type"] == "SpriteRenderer" for c in p["components"])]
    body = next(p for p in parts if p["name"] == "Body")
    body["children"] = [c for c in body["children"] if c["name"] != "BodySkeleton"]
    body["children"].append({"name": "BodySkeleton", "components": [
        {"type": "SkeletonAnimation", "fields": {"skeletonDataAsset": "Ragdoll/Skeletons/Body",
                                                 "sortingOrder": 2}},
        {"type": "ShopEventListener", "fields": {"skinSprites": tinted, "isHead": False}}]})
    head = next(p for p in parts if p["name"] == "Head")
    skeleton = next(c for c in head["children"] if c["name"] == "HeadSkeleton")
    skeleton["components"] = [c for c in skeleton["components"]
                              if c["type"] != "ShopEventListener"]
    skeleton["components"].append({"type": "ShopEventListener", "fields": {"isHead": True}})
    with open(path, "w") as f:
        json.dump(ragdoll, f, indent=2)
        f.write("\n")


def main():
    write_pictures()
    write("assets/Ragdoll/Skeletons/Body.json", json.dumps(body_skeleton(), indent=1) + "\n")
    for head in ("HeadMale", "HeadFemale"):
        add_hats(f"assets/Ragdoll/Skeletons/{head}.json")
    for ragdoll in ("Stickman", "StickmanFemale"):
        dress_ragdoll(f"assets/Ragdoll/{ragdoll}.json")


if __name__ == "__main__":
    main()
