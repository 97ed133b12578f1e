"""The rooms' main character and the three pets: body-part sprites and their skeletons."""

from svg import INK, circle, ellipse, line, path, rect, shine

SKIN = "#FFD8B5"


# --- The main character's parts ---

def man_head(is_asleep):
    b = circle(60, 64, 50, SKIN)
    b += path("M12 56 Q14 8 62 10 Q108 10 110 54 Q96 34 70 40 Q50 22 12 56 Z", "#5B3A29")
    b += circle(30, 76, 8, "#FF9E9E", stroke=None, extra=' fill-opacity="0.6"')
    b += circle(90, 76, 8, "#FF9E9E", stroke=None, extra=' fill-opacity="0.6"')
    if is_asleep:
        b += path("M34 64 q8 6 16 0 M70 64 q8 6 16 0", sw=5)
        b += path("M52 88 q8 4 16 0", sw=4)
    else:
        b += circle(42, 62, 6, INK, stroke=None) + circle(78, 62, 6, INK, stroke=None)
        b += circle(44, 60, 2, "#FFFFFF", stroke=None) + circle(80, 60, 2, "#FFFFFF", stroke=None)
        b += path("M46 84 Q60 96 74 84", sw=5)
    return 120, 120, b


def man_torso():
    b = path("M14 20 Q14 6 30 6 L70 6 Q86 6 86 20 L92 96 Q92 104 84 104 L16 104 Q8 104 8 96 Z",
             "#3D7DD8")
    b += path("M36 6 Q50 22 64 6", "#FFFFFF", sw=4)
    b += rect(8, 86, 84, 18, "#2B2D42", 6, stroke=None)
    b += shine("M22 30 L22 70", 6)
    return 100, 110, b


def man_arm():
    return 30, 90, rect(4, 4, 22, 60, "#3D7DD8", 10) + circle(15, 72, 12, SKIN)


def man_leg():
    return 34, 100, rect(5, 0, 24, 76, "#2B2D42", 8) + rect(2, 74, 32, 22, "#E5484D", 10)


def zzz():
    b = path("M8 40 L26 40 L8 58 L26 58", sw=5) + path("M34 14 L48 14 L34 28 L48 28", sw=4)
    return 60, 64, b


def heart():
    return 50, 46, path("M25 42 C-6 22 4 -2 25 12 C46 -2 56 22 25 42 Z", "#FF5A7A", sw=4)


def foam():
    b = circle(20, 30, 16, "#FFFFFF", sw=4) + circle(42, 22, 18, "#FFFFFF", sw=4)
    b += circle(60, 32, 14, "#FFFFFF", sw=4)
    return 80, 50, b


def toothbrush():
    return 70, 20, rect(2, 6, 50, 8, "#6BD0C4", 4, sw=3) + rect(50, 2, 16, 12, "#FFFFFF", 3, sw=3)


def pencil():
    return 20, 70, path("M4 4 L16 4 L16 54 L10 66 L4 54 Z", "#FFC83D", sw=3)


# --- The pets: one rig, a skin each ---

PETS = {
    "cat": {"fur": "#F4A259", "dark": "#C26A2E", "ears": "cat"},
    "dog": {"fur": "#E9D3B0", "dark": "#8A5A3C", "ears": "dog"},
    "bunny": {"fur": "#FFFFFF", "dark": "#F7A8B8", "ears": "bunny"},
}


def pet_body(kind):
    p = PETS[kind]
    b = ellipse(60, 40, 54, 32, p["fur"])
    if kind == "cat":
        b += path("M40 14 Q46 40 40 64 M64 10 Q70 40 64 70", stroke=p["dark"], sw=6)
    elif kind == "dog":
        b += ellipse(76, 30, 18, 12, p["dark"], stroke=None)
    else:
        b += ellipse(60, 52, 30, 14, "#FCE1E4", stroke=None)
    return 120, 80, b


def pet_head(kind):
    p = PETS[kind]
    b = ""
    if p["ears"] == "cat":
        b += path("M18 40 L22 4 L48 26 Z", p["fur"]) + path("M82 40 L78 4 L52 26 Z", p["fur"])
    elif p["ears"] == "dog":
        b += path("M16 28 Q2 50 12 78 Q26 70 30 40 Z", p["dark"])
        b += path("M84 28 Q98 50 88 78 Q74 70 70 40 Z", p["dark"])
    else:
        b += ellipse(36, 18, 10, 30, p["fur"]) + ellipse(64, 18, 10, 30, p["fur"])
        b += ellipse(36, 18, 4, 20, "#F7A8B8", stroke=None)
        b += ellipse(64, 18, 4, 20, "#F7A8B8", stroke=None)
    b += circle(50, 56, 34, p["fur"])
    b += circle(38, 52, 5, INK, stroke=None) + circle(62, 52, 5, INK, stroke=None)
    b += ellipse(50, 64, 6, 4, "#2B2D42" if kind != "bunny" else "#FF8FA3", stroke=None)
    b += path("M42 72 Q50 78 58 72", sw=3)
    if kind == "cat":
        b += path("M20 62 L4 58 M20 68 L4 72 M80 62 L96 58 M80 68 L96 72", sw=2)
    return 100, 96, b


def pet_tail(kind):
    p = PETS[kind]
    if kind == "cat":
        return 60, 70, path("M8 62 Q8 20 40 10 Q56 6 52 20", stroke=INK, sw=16) + \
            path("M8 62 Q8 20 40 10 Q56 6 52 20", stroke=p["fur"], sw=9)
    if kind == "dog":
        return 60, 70, path("M8 60 Q20 20 50 14", stroke=INK, sw=14) + \
            path("M8 60 Q20 20 50 14", stroke=p["dark"], sw=7)
    return 60, 70, circle(30, 40, 18, "#FFFFFF")


def pet_leg(kind):
    return 24, 40, rect(3, 2, 18, 34, PETS[kind]["fur"], 8)


# --- Skeletons ---

def _key(time, **values):
    return {"time": round(time, 3), **values}


def _cycle(bone, kind, duration, values, curve="ease-in-out"):
    """A looping timeline through `values` at even steps, back to the first."""
    steps = len(values)
    keys = []
    for i, v in enumerate(values + [values[0]]):
        key = {"time": round(duration * i / steps, 3)}
        if kind == "rotate":
            key["angle"] = v
        else:
            key["x"], key["y"] = v
        if i < steps:
            key["curve"] = curve
        keys.append(key)
    return {"bone": bone, "type": kind, "keys": keys}


def _show(slot, attachment):
    return {"slot": slot, "type": "attachment", "keys": [{"time": 0, "attachment": attachment}]}


def _anim(name, duration, timelines, head="head", fx=None, hand=None):
    lines = [_show("head", head), _show("fx", fx), _show("hand", hand)] + timelines
    return {"name": name, "duration": duration, "timelines": lines}


def man_skeleton(sprite):
    bones = [
        {"name": "root"},
        {"name": "hip", "parent": "root", "y": 0.5},
        {"name": "legL", "parent": "hip", "x": -0.1},
        {"name": "legR", "parent": "hip", "x": 0.1},
        {"name": "torso", "parent": "hip"},
        {"name": "head", "parent": "torso", "y": 0.5},
        {"name": "armL", "parent": "torso", "x": -0.2, "y": 0.44},
        {"name": "armR", "parent": "torso", "x": 0.2, "y": 0.44},
        {"name": "fx", "parent": "head", "x": 0.2, "y": 0.45},
        {"name": "hand", "parent": "armR", "y": -0.34},
    ]
    slots = [{"name": n, "bone": n, "attachment": n} for n in ("legL", "legR", "armL", "torso")]
    slots += [{"name": "head", "bone": "head", "attachment": "head"},
              {"name": "armR", "bone": "armR", "attachment": "armR"},
              {"name": "hand", "bone": "hand"},
              {"name": "fx", "bone": "fx"}]
    attachments = [
        {"slot": "legL", "name": "legL", "sprite": sprite("man_leg"), "y": -0.24, "width": 0.17,
         "height": 0.5},
        {"slot": "legR", "name": "legR", "sprite": sprite("man_leg"), "y": -0.24, "width": 0.17,
         "height": 0.5},
        {"slot": "torso", "name": "torso", "sprite": sprite("man_torso"), "y": 0.25,
         "width": 0.5, "height": 0.55},
        {"slot": "head", "name": "head", "sprite": sprite("man_head"), "y": 0.2, "width": 0.6,
         "height": 0.6},
        {"slot": "head", "name": "head_sleep", "sprite": sprite("man_head_sleep"), "y": 0.2,
         "width": 0.6, "height": 0.6},
        {"slot": "armL", "name": "armL", "sprite": sprite("man_arm"), "y": -0.19, "width": 0.14,
         "height": 0.42},
        {"slot": "armR", "name": "armR", "sprite": sprite("man_arm"), "y": -0.19, "width": 0.14,
         "height": 0.42},
        {"slot": "fx", "name": "zzz", "sprite": sprite("zzz"), "width": 0.32, "height": 0.34},
        {"slot": "fx", "name": "heart", "sprite": sprite("heart"), "width": 0.3, "height": 0.28},
        {"slot": "fx", "name": "foam", "sprite": sprite("foam"), "x": -0.2, "y": -0.2,
         "width": 0.5, "height": 0.32},
        {"slot": "hand", "name": "toothbrush", "sprite": sprite("toothbrush"), "x": 0.1,
         "width": 0.3, "height": 0.09},
        {"slot": "hand", "name": "pencil", "sprite": sprite("pencil"), "width": 0.08,
         "height": 0.28},
    ]
    def sit(d):
        return [_cycle("legL", "rotate", d, [-80]), _cycle("legR", "rotate", d, [-80]),
                _cycle("hip", "translate", d, [(0, -0.12)])]

    def drift(d):
        """The bubble over the head (a "z", a heart) rises and fades once a loop."""
        return [{"bone": "fx", "type": "translate", "keys": [_key(0, x=0, y=0),
                                                             _key(d, x=0.1, y=0.3)]},
                {"slot": "fx", "type": "color", "keys": [_key(0, color="#FFFFFFFF"),
                                                         _key(d, color="#FFFFFF00")]}]

    animations = [
        _anim("idle", 2.4, [_cycle("torso", "scale", 2.4, [(1, 1), (1.02, 1.04)]),
                            _cycle("armL", "rotate", 2.4, [-4, 4]),
                            _cycle("armR", "rotate", 2.4, [4, -4]),
                            _cycle("head", "rotate", 2.4, [-3, 3])]),
        _anim("idle_wave", 1.2, [_cycle("armR", "rotate", 1.2, [150, 120, 160, 120]),
                                 _cycle("head", "rotate", 1.2, [-6, 0])]),
        _anim("idle_stretch", 2.0, [_cycle("armL", "rotate", 2.0, [0, -170, -170, 0]),
                                    _cycle("armR", "rotate", 2.0, [0, 170, 170, 0]),
                                    _cycle("torso", "scale", 2.0, [(1, 1), (1, 1.06)])]),
        _anim("walk", 0.6, [_cycle("legL", "rotate", 0.6, [24, -24]),
                            _cycle("legR", "rotate", 0.6, [-24, 24]),
                            _cycle("armL", "rotate", 0.6, [-20, 20]),
                            _cycle("armR", "rotate", 0.6, [20, -20]),
                            _cycle("hip", "translate", 0.6, [(0, 0), (0, 0.04), (0, 0), (0, 0.04)])]),
        _anim("walk_happy", 0.5, [_cycle("legL", "rotate", 0.5, [30, -30]),
                                  _cycle("legR", "rotate", 0.5, [-30, 30]),
                                  _cycle("armL", "rotate", 0.5, [-150, -120]),
                                  _cycle("armR", "rotate", 0.5, [120, 150]),
                                  _cycle("hip", "translate", 0.5,
                                         [(0, 0), (0, 0.07), (0, 0), (0, 0.07)])]),
        _anim("sleep", 1.6, sit(1.6) + [_cycle("head", "rotate", 1.6, [18, 22]),
                                   _cycle("torso", "rotate", 1.6, [6, 8]),
                                   _cycle("armL", "rotate", 1.6, [-10]),
                                   _cycle("armR", "rotate", 1.6, [30]), *drift(1.6)],
              head="head_sleep", fx="zzz"),
        _anim("sit", 2.4, sit(2.4) + [_cycle("armL", "rotate", 2.4, [-30, -26]),
                                 _cycle("armR", "rotate", 2.4, [30, 26]),
                                 _cycle("head", "rotate", 2.4, [-4, 4])]),
        _anim("cheer", 0.8, sit(0.8) + [_cycle("armL", "rotate", 0.8, [-160, -120]),
                                   _cycle("armR", "rotate", 0.8, [120, 160]),
                                   _cycle("head", "rotate", 0.8, [-6, 6])]),
        _anim("bathe", 1.0, sit(1.0) + [_cycle("armL", "rotate", 1.0, [-150, -110]),
                                   _cycle("armR", "rotate", 1.0, [110, 150]),
                                   _cycle("head", "rotate", 1.0, [-8, 8])], fx="foam"),
        _anim("brush", 0.5, [_cycle("armR", "rotate", 0.5, [150, 165]),
                             _cycle("head", "rotate", 0.5, [2, -2])], hand="toothbrush"),
        _anim("shower", 1.2, [_cycle("armL", "rotate", 1.2, [-170, -120]),
                              _cycle("armR", "rotate", 1.2, [120, 170]),
                              _cycle("head", "rotate", 1.2, [10, 14]),
                              _cycle("hip", "translate", 1.2, [(0, 0), (0, 0.03)])],
              head="head_sleep"),
        _anim("sleepbed", 1.6, sit(1.6) + [_cycle("head", "rotate", 1.6, [12, 16]),
                                           _cycle("torso", "scale", 1.6, [(1, 1), (1.03, 1.02)]),
                                           _cycle("armL", "rotate", 1.6, [-8]),
                                           _cycle("armR", "rotate", 1.6, [8]), *drift(1.6)],
              head="head_sleep", fx="zzz"),
        _anim("write", 0.8, sit(0.8) + [_cycle("armR", "rotate", 0.8, [60, 70, 56, 66]),
                                   _cycle("head", "rotate", 0.8, [-10, -8])], hand="pencil"),
        _anim("lovepet", 1.0, [_cycle("hip", "translate", 1.0, [(0, -0.1)]),
                               _cycle("legL", "rotate", 1.0, [30]),
                               _cycle("legR", "rotate", 1.0, [-30]),
                               _cycle("armR", "rotate", 1.0, [50, 70]),
                               _cycle("head", "rotate", 1.0, [-10, -4]), *drift(1.0)],
              fx="heart"),
    ]
    return {"bones": bones, "slots": slots, "attachments": attachments, "animations": animations}


def pet_skeleton(sprite):
    bones = [
        {"name": "root"},
        {"name": "body", "parent": "root", "y": 0.32},
        {"name": "legB", "parent": "body", "x": -0.28, "y": -0.1},
        {"name": "legF", "parent": "body", "x": 0.28, "y": -0.1},
        {"name": "tail", "parent": "body", "x": -0.42, "y": 0.05},
        {"name": "head", "parent": "body", "x": 0.42, "y": 0.22},
        {"name": "fx", "parent": "head", "y": 0.5},
    ]
    slots = [{"name": "tail", "bone": "tail", "attachment": "tail"},
             {"name": "legB", "bone": "legB", "attachment": "leg"},
             {"name": "body", "bone": "body", "attachment": "body"},
             {"name": "legF", "bone": "legF", "attachment": "leg"},
             {"name": "head", "bone": "head", "attachment": "head"},
             {"name": "fx", "bone": "fx"}]
    attachments, skins = [], []
    for kind in PETS:
        # The cat is the default look; the others are skins over the same names.
        if kind != "cat":
            skins.append({"name": kind, "show": {}})
        attachments += [
            {"slot": "tail", "name": "tail", "skin": kind, "sprite": sprite(f"pet_{kind}_tail"),
             "x": -0.15, "y": 0.15, "width": 0.36, "height": 0.42},
            {"slot": "legB", "name": "leg", "skin": kind, "sprite": sprite(f"pet_{kind}_leg"),
             "y": -0.12, "width": 0.14, "height": 0.24},
            {"slot": "legF", "name": "leg", "skin": kind, "sprite": sprite(f"pet_{kind}_leg"),
             "y": -0.12, "width": 0.14, "height": 0.24},
            {"slot": "body", "name": "body", "skin": kind, "sprite": sprite(f"pet_{kind}_body"),
             "width": 0.9, "height": 0.6},
            {"slot": "head", "name": "head", "skin": kind, "sprite": sprite(f"pet_{kind}_head"),
             "y": 0.1, "width": 0.6, "height": 0.58},
        ]
        if kind == "cat":
            for a in attachments:
                a.pop("skin", None)
    attachments.append({"slot": "fx", "name": "heart", "sprite": sprite("heart"), "width": 0.3,
                        "height": 0.28})
    rise = {"bone": "fx", "type": "translate", "keys": [_key(0, x=0, y=0), _key(1.0, x=0, y=0.3)]}
    animations = [
        {"name": "move", "duration": 0.4, "timelines": [
            _show("fx", None),
            _cycle("legB", "rotate", 0.4, [30, -30]), _cycle("legF", "rotate", 0.4, [-30, 30]),
            _cycle("body", "translate", 0.4, [(0, 0), (0, 0.05)]),
            _cycle("tail", "rotate", 0.4, [-10, 10]), _cycle("head", "rotate", 0.4, [-3, 3])]},
        {"name": "love", "duration": 1.0, "timelines": [
            _show("fx", "heart"), rise,
            _cycle("tail", "rotate", 0.5, [-25, 25]), _cycle("head", "rotate", 1.0, [8, 14, 8, 2]),
            _cycle("body", "scale", 1.0, [(1, 1), (1.04, 0.96)])]},
    ]
    return {"bones": bones, "slots": slots, "skins": skins, "attachments": attachments,
            "animations": animations}


def wiggle_skeleton(skins):
    """A piece of furniture that sways a little and shakes when tapped: one bone at its bottom
    centre, the item's picture as a skin each, named after the item."""
    first = skins[0]
    attachments = [{"slot": "body", "name": "body", "sprite": first[1], "y": first[2][1] / 2,
                    "width": first[2][0], "height": first[2][1]}]
    for name, picture, size in skins:
        attachments.append({"slot": "body", "name": "body", "skin": name, "sprite": picture,
                            "y": size[1] / 2, "width": size[0], "height": size[1]})
    return {
        "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": -first[2][1] / 2}],
        "slots": [{"name": "body", "bone": "body", "attachment": "body"}],
        "skins": [{"name": name, "show": {}} for name, _, _ in skins],
        "attachments": attachments,
        "animations": [
            {"name": "idle", "duration": 3.0, "timelines": [
                _cycle("body", "rotate", 3.0, [-0.8, 0.8])]},
            {"name": "wiggle", "duration": 0.6, "timelines": [
                {"bone": "body", "type": "rotate", "keys": [
                    _key(0, angle=0, curve="ease-out"), _key(0.1, angle=-6, curve="ease-in-out"),
                    _key(0.25, angle=5, curve="ease-in-out"), _key(0.4, angle=-3, curve="ease-in-out"),
                    _key(0.6, angle=0)]},
                {"bone": "body", "type": "scale", "keys": [
                    _key(0, x=1, y=1, curve="ease-out"), _key(0.15, x=1.06, y=1.06, curve="ease-in"),
                    _key(0.6, x=1, y=1)]}]},
        ],
    }
