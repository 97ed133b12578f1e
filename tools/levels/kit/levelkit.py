"""Building blocks for level prefabs.

A level design is a short Python function that places ground, walls, the goal, traps, obstacles and
items on the 17-unit-tall play field and stores the swipes that win it. `LevelDesign.write()` turns
it into the prefab JSON the game loads (assets/Levels/Level_N.json and friends) and draws any block
sprite of a new size. The hint line is derived data: `build.py` records it with the level tool
after writing, so it always follows the stored solution.

World units: the camera shows 17 units vertically; x = 0 is the middle. Tall phones (1080x2340)
show only about +-3.9 units of x, so the standard side walls sit at +-4.25 (inner faces at +-3.5)
and everything a player must see stays within them. Keep the top 1.5 and bottom 1 units free of
play: the HUD buttons sit there.
"""

import json
import math
import os

from blocksprites import ensure_block_sprite

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

BACKGROUNDS = ("meadow", "forest", "lake", "night", "snow", "volcano", "workshop", "dusk",
               "treasure")
MATERIALS = ("grass", "stone", "wood", "ice", "lava")

# Lose sounds by what usually ends the level.
LOSE_SOUNDS = {
    "water": "Sounds/water_splash",
    "fire": "Sounds/fire",
    "electric": "Sounds/electric",
    "hit": "Sounds/hit",
    "fall": "Sounds/lose_2",
}

SWIPE_LENGTH = 1.5

# A hard level opens the booster suggestion 0.5 s after it loads; its Continue button can be
# pressed once the popup has scaled in (0.5 s) and the button has grown (2 s, then 0.25 s). Every
# stored way through a hard level starts by pressing it, as a player would.
CLOSE_SUGGESTION = [{"wait": 3.3}, {"tap": "SuggestionPopup/btnClose"}]

# The fly items offered, in the offer's slots (assets/UI/FlyItemPopup.json).
FLY_ITEMS = ("balloon", "umbrella", "jetpack", "kite")


def choose_fly_item(item):
    """The steps that open the fly-item offer and take `item`; the first offer ever is free, as
    it is on the level tool's fresh save."""
    return [{"wait": 0.6}, {"tap": "GamePlay/btnFlyItem"}, {"wait": 0.7},
            {"tap": "FlyItemPopup/btnItem%d" % FLY_ITEMS.index(item)}]


def level_ref(kind, number):
    """The level tool's name for a level: "9", "bonus", "challenge:3"."""
    return {"normal": str(number), "bonus": "bonus", "challenge": "challenge:%d" % number}[kind]


# Where each kind of level lives among the assets: kind -> (folder, file prefix). The game's
# table is kLevelAssetSchemes in gameplay/LevelAssets.h; a test checks that the two agree.
LEVEL_ASSET_SCHEMES = {
    "normal": ("Levels", "Level_"),
    "bonus": ("LevelsBonus", "LevelBonus_"),
    "challenge": ("LevelsChallenge", "LevelChallenge_"),
}


def level_asset(ref):
    """The asset file of a level by the level tool's name for it (9, bonus, challenge:3)."""
    if ref == "bonus":
        kind, number = "bonus", "1"
    elif ref.startswith("challenge:"):
        kind, number = "challenge", ref[len("challenge:"):]
    else:
        kind, number = "normal", ref
    folder, prefix = LEVEL_ASSET_SCHEMES[kind]
    return os.path.join(ASSETS, folder, "%s%s.json" % (prefix, number))


def _r(value):
    return round(float(value), 3)


def _sprite(sprite, size, order, **extra):
    fields = {"sprite": sprite, "size": [_r(size[0]), _r(size[1])], "sortingOrder": order}
    fields.update(extra)
    return {"type": "SpriteRenderer", "fields": fields}


def _confetti():
    return {
        "name": "Confetti", "id": "winFx", "active": False, "position": [0, 2.2],
        "components": [{"type": "ParticleSystem", "fields": {
            "duration": 2.0, "looping": False, "playOnAwake": True,
            "startLifetime": [1.2, 2.0], "startSpeed": [2.0, 4.5], "startSize": [0.1, 0.2],
            "startRotation": [0, 180], "angularVelocity": [-220, 220],
            "startColor": "#FFC93C", "isStartColorRandom": True, "startColorMax": "#FF6F91",
            "simulationSpace": "World", "rateOverTime": 0,
            "bursts": [{"time": 0, "count": 40, "countMax": 50}],
            "shape": "Cone", "radius": 0.4, "angle": 40, "gravity": [0, -4],
            "colorOverLifetime": [{"time": 0, "color": "#FFFFFF"},
                                  {"time": 0.8, "color": "#FFFFFF"},
                                  {"time": 1, "color": "#FFFFFF00"}],
            "sortingOrder": 26}}],
    }


def swipe(angle_deg, wait=0.8, hold=0.2, length=SWIPE_LENGTH):
    """One swipe of a solution: wait, then drag `length` units at `angle_deg` (0 = right, 90 = up)
    and release after `hold` seconds. Upward drags (steeper than 45 degrees) fling twice as hard."""
    a = math.radians(angle_deg)
    return [{"wait": _r(wait)},
            {"swipe": [[0, 0], [_r(math.cos(a) * length), _r(math.sin(a) * length)]],
             "hold": _r(hold), "world": True}]


class LevelDesign:
    """One level being laid out. Methods add objects in drawing order and return the node so a
    caller can tweak it; `parent=` puts an object on a moving or screen-following carrier."""

    def __init__(self, kind, number, background="meadow"):
        assert kind in ("normal", "bonus", "challenge")
        assert background in BACKGROUNDS, background
        self.kind = kind
        self.number = number
        self.name = os.path.splitext(os.path.basename(level_asset(self.ref())))[0]
        self.children = []
        self.traps = []
        self.items = []
        self.solution = []
        self.solution_tall = None
        self.solution_fly = None
        self.solution_fly_tall = None
        self.hard = False
        self.sounds = {"winSound": "Sounds/win_2", "loseSound": LOSE_SOUNDS["fall"],
                       "loseCollectSound": "Sounds/pop"}
        self.ending = {"normal": "Sprites/Levels/ending_%d" % number,
                       "bonus": "Sprites/Levels/ending_bonus",
                       "challenge": "Sprites/Levels/ending_challenge_%d" % number}[kind]
        self._ids = 0
        self._has_man = self._has_goal = self._has_poses = self._has_focus = False
        self.add({"name": "Background", "position": [0, 0],
                  "components": [_sprite("Sprites/Levels/bg_" + background, (9.6, 17), -100)]})

    # -- bookkeeping ---------------------------------------------------------------------------
    def new_id(self, stem):
        self._ids += 1
        return "%s%d" % (stem, self._ids)

    def add(self, node, parent=None):
        (parent.setdefault("children", []) if parent is not None else self.children).append(node)
        return node

    # -- scenery -------------------------------------------------------------------------------
    def side_walls(self):
        """The stone walls left and right, inner faces at x = +-3.5."""
        for x in (-4.25, 4.25):
            self.block(x, 0, 1.5, 17, "stone", name="Wall", tag=None, order=2)

    def screen_walls(self):
        """Invisible walls on the screen's edges, whatever its shape."""
        self.add({"prefab": "Obstacles/Walls", "name": "ScreenWalls"})

    def block(self, x, y, w, h, material="grass", name="Block", tag="BoxDetect", order=3,
              parent=None):
        """A solid box centred on (x, y). BoxDetect marks surfaces the ragdoll lands on."""
        sprite = ensure_block_sprite(material, w, h)
        node = {"name": name, "position": [_r(x), _r(y)],
                "components": [{"type": "BoxCollider2D", "fields": {"size": [_r(w), _r(h)]}},
                               _sprite(sprite, (w, h), order)]}
        if tag:
            node["tag"] = tag
        return self.add(node, parent)

    def ground(self, x, top, w, depth=4.1, material="grass", name="Ground", parent=None):
        """A block whose top surface is at `top`, reaching `depth` down."""
        return self.block(x, top - depth / 2, w, depth, material, name=name, parent=parent)

    def water(self, x, top, w, depth=4.0, name="Pond", parent=None):
        """Water whose surface is at `top`; falling in loses the level."""
        return self._pool("water", x, top, w, depth, name, parent)

    def lava(self, x, top, w, depth=4.1, name="Lava", parent=None):
        """A lava pool: touching it loses like water (it carries the water tag)."""
        return self._pool("lava", x, top, w, depth, name, parent)

    def _pool(self, material, x, top, w, depth, name, parent):
        sprite = ensure_block_sprite(material, w, depth)
        node = {"name": name, "tag": "BoxWater", "position": [_r(x), _r(top - depth / 2)],
                "components": [
                    {"type": "BoxCollider2D", "fields": {
                        "size": [_r(w - 0.1), 1.0], "isTrigger": True,
                        "offset": [0, _r(depth / 2 - 0.6)]}},
                    _sprite(sprite, (w, depth), 6)]}
        return self.add(node, parent)

    def decor(self, x, y, w, h, sprite, order=1, parent=None, **extra):
        return self.add({"name": "Decor", "position": [_r(x), _r(y)],
                         "components": [_sprite(sprite, (w, h), order, **extra)]}, parent)

    def rail(self, x0, y0, x1, y1, width=0.16):
        """A thin stone rail drawn behind a moving thing, from (x0, y0) to (x1, y1) (upright or
        level only)."""
        w = abs(x1 - x0) + width if y0 == y1 else width
        h = abs(y1 - y0) + width if x0 == x1 else width
        return self.decor((x0 + x1) / 2, (y0 + y1) / 2, w, h, ensure_block_sprite("stone", w, h))

    def spark(self, points, duration=2.0):
        """A decorative animated wire (drawn along `points`)."""
        self.add({"name": "Spark", "components": [
            {"type": "LineRenderer", "fields": {
                "positions": [[_r(x), _r(y), 0] for x, y in points], "startWidth": 0.12,
                "endWidth": 0.12, "startColor": "#FFD23F", "endColor": "#FFD23F",
                "hasRoundCaps": True, "sortingOrder": 2}},
            {"type": "LineAnimator", "fields": {"animationDuration": duration}}]})

    # -- the goal and the ragdoll --------------------------------------------------------------
    def goal(self, x, y, w=2.0, h=2.4, parent=None, focus=None, poses=True, pose_offset=None):
        """The win zone centred on (x, y); the body and both legs inside it win. Also places the
        win camera point and the four poses (standing on the goal's floor) unless told not to."""
        sprite = ensure_block_sprite("goal", w, h)
        node = self.add({"name": "Goal", "tag": "BoxWin", "position": [_r(x), _r(y)],
                         "components": [
                             {"type": "BoxCollider2D", "fields": {"size": [_r(w), _r(h)],
                                                                  "isTrigger": True}},
                             _sprite(sprite, (w, h), 0)]}, parent)
        self._has_goal = True
        fx, fy = focus if focus else (x, y + 0.1)
        if parent is None or focus is not None:
            self.focus(fx, fy)
        if poses:
            px, py = pose_offset if pose_offset else (x + 0.2 * (1 if x >= 0 else -1), y - h / 2)
            self.poses(px, py, facing_left=x >= 0, parent=parent)
        return node

    def focus(self, x, y, parent=None):
        """The point the camera zooms to on a win (on a moving goal, put it on the carrier)."""
        self._has_focus = True
        self.add({"name": "FocusWin", "id": "focus", "position": [_r(x), _r(y)]}, parent)

    def poses(self, x, y, facing_left=True, parent=None):
        """The friend who waits at the goal: before, cheering on a win, sad on a loss, asking
        for more when items are missing. (x, y) is where its feet stand."""
        self._has_poses = True
        pivot = [0.6153846153846154, 0] if facing_left else [0.38461538461538464, 0]
        flip = {"flipX": True} if facing_left else {}

        def picture(sprite):
            return {"name": "Picture", "components": [
                _sprite(sprite, (2.6, 2.6), 10, pivot=pivot, **flip)]}

        def pose(name, before, child, effect=None):
            fields = {"isBefore": before, "duration": 0.3}
            if effect:
                fields["effect"] = effect
            return {"name": name, "id": name[0].lower() + name[1:], "position": [_r(x), _r(y)],
                    "components": [{"type": "Pose", "fields": fields}], "children": child}

        cheer = {"name": "Cheer", "components": [{"type": "SkeletonAnimation", "fields": {
            "skeletonDataAsset": "Levels/Skeletons/PoseWin", "animationName": "cheer",
            "loop": True, "initialFlipX": facing_left, "sortingOrder": 10}}]}
        self.add(pose("PoseBefore", True, [picture("Sprites/Levels/pose_before")]), parent)
        self.add(pose("PoseWin", False, [cheer, _confetti()], ["#winFx"]), parent)
        self.add(pose("PoseLose", False, [picture("Sprites/Levels/pose_lose")]), parent)
        self.add(pose("PoseLoseCollectNotEnough", False,
                      [picture("Sprites/Levels/pose_notenough")]), parent)

    def man(self, x, y, female=False, held=False):
        """The ragdoll, its body centred on (x, y). Standing on ground whose top is at t, use
        y = t + 0.8. A held ragdoll stands still until the first swipe (it does not slump off a
        narrow ledge while the player reads the level's clocks)."""
        self._has_man = True
        prefab = "Ragdoll/StickmanFemale" if female else "Ragdoll/Stickman"
        node = self.add({"prefab": prefab, "id": "man", "position": [_r(x), _r(y)]})
        if held:
            node["fields"] = {"Stickman": {"isLocked": True}}
        return node

    # -- traps ---------------------------------------------------------------------------------
    def trap(self, prefab, x, y, flip=False, fields=None, name=None, parent=None):
        """A trap prefab standing on (x, y): Spikes, TrapFire (always burning), TrapFire119
        (timed jet), TrapFire75 (a burner whose flame always burns and flares when the ragdoll
        comes near), TrapElectric (two posts 2.9 apart, a timed arc), TrapIce135 (an icicle that
        drops every 4 s, whoever is below), TrapWater88 (timed geyser), TrapDragon (its head
        burns; it breathes fire every 7.2 s), TrapDoorSpecialLevel1 (a door on a cycle; it is not
        a trap)."""
        node = {"prefab": "Traps/" + prefab, "name": name or prefab, "position": [_r(x), _r(y)]}
        if flip:
            node["scale"] = [-1, 1]
        if fields:
            node["fields"] = fields
        if prefab != "TrapDoorSpecialLevel1":
            node["id"] = self.new_id("trap")
            self.traps.append("#" + node["id"])
        return self.add(node, parent)

    # -- moving obstacles ----------------------------------------------------------------------
    def shuttle(self, a, b, speed=1.5, w=2.0, parent=None):
        """A platform shuttling between points a and b; returns the platform node so a goal or
        poses can ride on it (pass it as parent=, with positions relative to the platform). It
        lifts a ragdoll standing on it but does not carry one sideways."""
        ida, idb, idbox = self.new_id("posA"), self.new_id("posB"), self.new_id("box")
        box = {"name": "Box", "id": idbox, "tag": "BoxDetect", "position": [_r(a[0]), _r(a[1])],
               "components": [{"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}},
                              {"type": "BoxCollider2D", "fields": {"size": [_r(w - 0.05), 0.36]}},
                              _sprite("Obstacles/Sprites/platform", (w, 0.4), 4)]}
        self.add({"name": "Platform", "components": [{"type": "BoxMove", "fields": {
            "box": "#" + idbox, "pos_1": "#" + ida, "pos_2": "#" + idb, "speed": speed}}],
            "children": [{"name": "Pos_1", "id": ida, "position": [_r(a[0]), _r(a[1])]},
                         {"name": "Pos_2", "id": idb, "position": [_r(b[0]), _r(b[1])]},
                         box]}, parent)
        return box

    def tween_box(self, x, y, move=(0, 2.5), duration=1.5, size=(1.0, 1.0), wood=False,
                  parent=None):
        """A crate (or plank) that glides by `move` and back (a yoyo of `duration` each way)
        for 3 s, then holds still for 3 s, and so on. With duration=3 it rests at the far end
        for 3 s and at the start for 3 s; with 1.5 it goes out and back, then rests at the
        start. A rider on a crate that moves sideways is not carried along."""
        idbox = self.new_id("crate")
        sprite = ensure_block_sprite("wood", *size) if wood else "Obstacles/Sprites/crate"
        crate = {"name": "Crate", "id": idbox, "tag": "BoxDetect",
                 "components": [
                     {"type": "TweenAnimation", "fields": {
                         "animationType": "LocalMove", "endValue": [_r(move[0]), _r(move[1]), 0],
                         "isRelative": True, "duration": duration, "ease": "InOutSine",
                         "loops": -1, "loopType": "Yoyo", "autoPlay": False}},
                     {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}},
                     {"type": "BoxCollider2D", "fields": {"size": [_r(size[0] - 0.05),
                                                                   _r(size[1] - 0.05)]}},
                     _sprite(sprite, size, 4)]}
        self.add({"name": "TweenBox", "position": [_r(x), _r(y)],
                  "components": [{"type": "BoxMove46", "fields": {"box": "#" + idbox}}],
                  "children": [crate]}, parent)
        return crate

    def saw(self, x, y, range_=2.5, speed=1.5, parent=None, vertical=False):
        """A spinning saw swinging `range_` units sideways (negative: leftwards), or up and down
        when vertical (negative: downwards), and back. A trap."""
        node = {"prefab": "Obstacles/SwingSaw", "name": "Saw", "position": [_r(x), _r(y)],
                "id": self.new_id("trap"),
                "fields": {"ObjMovement": {"range": range_, "speed": speed}}}
        if vertical:
            node["fields"]["ObjMovement"]["type"] = "Vertical"
        self.traps.append("#" + node["id"])
        return self.add(node, parent)

    def cannon(self, x, y, flip=False, parent=None):
        """A cannon standing on (x, y), firing right (or left when flipped) at a ragdoll inside
        its 7 x 5 range in front of it."""
        node = {"prefab": "Obstacles/Cannon", "name": "Cannon", "position": [_r(x), _r(y)]}
        if flip:
            node["scale"] = [-1, 1]
        return self.add(node, parent)

    def following_ground(self, top=-4.0, w=7.0, material="grass", x=0.0):
        """Ground that keeps its place at the screen's bottom edge on tall screens; returns the
        carrier. Objects added with parent= it move with it; their positions are relative to its
        centre, so y = 0.75 stands on its top surface."""
        node = {"name": "Ground", "tag": "BoxDetect", "position": [_r(x), _r(top - 0.75)],
                "components": [{"type": "GroundDynamic"},
                               {"type": "BoxCollider2D", "fields": {"size": [_r(w), 1.5]}}],
                "children": [{"name": "Soil", "position": [0, -1.75], "components": [
                    _sprite(ensure_block_sprite(material, w, 5.0), (w, 5.0), 3)]}]}
        return self.add(node)

    # -- items ---------------------------------------------------------------------------------
    def star(self, x, y, parent=None):
        """A star that must be taken before the goal counts."""
        node = {"prefab": "Levels/Parts/Star", "name": "Star_%d" % (len(self.items) + 1),
                "id": self.new_id("item"), "position": [_r(x), _r(y)]}
        self.items.append("#" + node["id"])
        return self.add(node, parent)

    # -- level data ----------------------------------------------------------------------------
    def lose_sound(self, kind):
        self.sounds["loseSound"] = LOSE_SOUNDS[kind]

    def tutorial(self, text, text_y=1.5):
        """The hand that shows the first swipe (levels 1 and 2); record-hint fills in its path."""
        self.add({"name": "Tutorial", "components": [{"type": "Tutorial", "fields": {
            "hand": "#hand", "handSprite": "#hand", "startPoint": "#tutStart",
            "lineRenderer": "#tutPath", "hintObj": "#tutText"}}],
            "children": [
                {"name": "Hand", "id": "hand", "components": [_sprite(
                    "Sprites/Tutorial/Hand", (0.7, 0.84), 30, pivot=[0.46, 0.98])]},
                {"name": "Start", "id": "tutStart", "position": [0.0, 0.0]},
                {"name": "Path", "id": "tutPath", "components": [{"type": "LineRenderer",
                    "fields": {"positions": [[0, 0, 0], [0, 1, 0]], "startWidth": 0.08,
                               "endWidth": 0.08, "startColor": "#FFFFFF66",
                               "endColor": "#FFFFFF66", "hasRoundCaps": True,
                               "sortingOrder": 29}}]},
                {"name": "HintText", "id": "tutText", "position": [0, _r(text_y)],
                 "components": [{"type": "TextMesh", "fields": {
                     "text": text, "fontSize": 0.45, "color": "#FFFFFF", "outlineWidth": 0.06,
                     "outlineColor": "#2B2D42", "sortingOrder": 31}}]}]})

    def solve(self, *swipes, tall=None):
        """The stored solution: swipe(...) steps in order. `tall` is a second solution for
        screens narrower than 9:16, for levels whose ground follows the screen's edge."""
        self.solution = [step for s in swipes for step in s]
        if tall is not None:
            self.solution_tall = [step for s in tall for step in s]

    def solve_fly(self, item, *swipes, tall=None):
        """A second way through that a fly item opens: take `item` (one of FLY_ITEMS) from the
        offer, then the swipes. The level then offers the fly item."""
        self.solution_fly = choose_fly_item(item) + [step for s in swipes for step in s]
        if tall is not None:
            self.solution_fly_tall = choose_fly_item(item) + [step for s in tall for step in s]

    def _played(self, steps):
        """What the level tool and a player do: a hard level's suggestion is closed first."""
        if steps and self.hard and self.kind == "normal":
            return CLOSE_SUGGESTION + steps
        return steps

    def to_json(self):
        assert self._has_man and self._has_goal and self._has_poses, self.name
        assert self._has_focus, self.name + " has no win camera point: add d.focus(...)"
        assert self.solution, self.name + " has no solution"
        fields = {"stickman": "#man", "focusWin": "#focus", "poseBefore": "#poseBefore",
                  "poseWin": "#poseWin", "poseLose": "#poseLose",
                  "poseLoseCollectNotEnough": "#poseLoseCollectNotEnough"}
        if self.items:
            fields["listItemCollect"] = self.items
        if self.traps:
            fields["traps"] = self.traps
        fields["endingSprite"] = self.ending
        if self.hard:
            fields["isHardLevel"] = True
        if self.solution_fly:
            fields["isFlyItemLevel"] = True
        children = list(self.children)
        children.append({"name": "LevelSound", "components": [
            {"type": "AudioSource"}, {"type": "LevelSound", "fields": dict(self.sounds)}]})
        # record-hint draws the real line; this placeholder is replaced on the first build.
        children.append({"name": "Hint", "id": "hint", "active": False, "components": [
            {"type": "LineRenderer", "fields": {
                "positions": [[0, 0, 0], [0, 1, 0]], "startWidth": 0.14, "endWidth": 0.1,
                "startColor": "#FFFFFFE6", "endColor": "#FFF3B0E6", "hasRoundCaps": True,
                "sortingOrder": 12}},
            {"type": "Hint", "fields": {"animationDuration": 2.5}}]})
        doc = {"root": {"name": self.name,
                        "components": [{"type": "Level", "fields": fields}],
                        "children": children},
               "solution": self._played(self.solution)}
        for key, steps in (("solutionTall", self.solution_tall), ("solutionFly", self.solution_fly),
                           ("solutionFlyTall", self.solution_fly_tall)):
            if steps:
                doc[key] = self._played(steps)
        return doc

    def path(self):
        return level_asset(self.ref())

    def ref(self):
        """How the level tool names this level."""
        return level_ref(self.kind, self.number)

    def write(self):
        with open(self.path(), "w") as out:
            json.dump(self.to_json(), out, indent=1)
            out.write("\n")
        return self.path()
