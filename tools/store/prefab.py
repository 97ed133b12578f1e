"""Small builders for UI prefab JSON (the format of assets/UI/*.json)."""

import json

DIM = "#14152A9E"  # a popup's backdrop: a flat colour, so nothing is rasterised for it


def rect(size=(0, 0), pos=(0, 0), anchor=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {
        "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
        "pivot": list(pivot), "sizeDelta": list(size), "anchoredPosition": list(pos)}}


def stretch():
    return rect(anchor=(0, 0), anchor_max=(1, 1))


def comp(type_, **fields):
    c = {"type": type_}
    if fields:
        c["fields"] = fields
    return c


def image(sprite, raycast=False, color=None, **extra):
    fields = {"isRaycastTarget": raycast, "sprite": sprite}
    if color:
        fields["color"] = color
    fields.update(extra)
    return comp("Image", **fields)


def text(value, size=56, color="#FFFFFF", bold=True, outline=True, **extra):
    comps = [comp("Text", text=value, fontSize=size, color=color, isBold=bold,
                  isRaycastTarget=False, **extra)]
    if outline:
        comps.append(comp("Outline", effectColor="#2B2D42", effectDistance=4))
    return comps


def obj(name, components, children=(), id=None, active=True):
    o = {"name": name, "components": list(components), "children": list(children)}
    if not active:
        o["active"] = False
    if id:
        o["id"] = id
    return o


def label(value, size=56, color="#FFFFFF", outline=True, r=None, name="Text"):
    return obj(name, [r or stretch()] + text(value, size, color, outline=outline))


def button(name, sprite, size, pos, children=(), id=None, anchor=(0.5, 0.5), extra=()):
    return obj(name, [rect(size, pos, anchor), image(sprite, True), comp("Button"),
                      comp("BaseButton")] + list(extra), children, id=id or name)


def popup_shell(name, popup_fields, body, body_size, extra_components=()):
    """A popup root: the dim background and the container that scales in."""
    root = obj(name, [stretch(), comp(name, background="#background", container="#container",
                                      **popup_fields)] + list(extra_components), [
        obj("Background", [stretch(), comp("Image", isRaycastTarget=True, color=DIM)],
            id="background", active=False),
        obj("Container", [rect(body_size)], body, id="container", active=False),
    ])
    return {"root": root}


def write(path, prefab):
    with open(path, "w") as f:
        json.dump(prefab, f, indent=1)
        f.write("\n")
