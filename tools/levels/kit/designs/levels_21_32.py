"""Levels 21-32: a winter night stretch. Ice ledges and falling icicles on snowy slopes, electric
arcs after dark, timed geysers, platforms shuttling over freezing pools; the first levels that ask
for a correction swipe in mid-air and for a bounce off a wall. Each level pairs two elements."""

from levelkit import LevelDesign, swipe
from registry import level


def surface(node, friction=None, bounciness=None):
    """Gives a block's collider a surface of its own: slippery ice, a springy board."""
    material = {}
    if friction is not None:
        material["friction"] = friction
    if bounciness is not None:
        material["bounciness"] = bounciness
    for component in node["components"]:
        if component["type"] == "BoxCollider2D":
            component["fields"]["material"] = material
    return node


def beam(d, x0, x1, bottom, h=0.5, material="stone"):
    """A roof beam from x0 to x1 whose lower face is at `bottom`."""
    return d.block((x0 + x1) / 2, bottom + h / 2, x1 - x0, h, material, name="Beam")


def span(d, x0, x1, top, depth=None, material="ice", name="Ground"):
    """Ground from x0 to x1 with its top surface at `top`; by default it reaches below the
    bottom edge of the tallest screens."""
    depth = top + 9.2 if depth is None else depth
    return d.ground((x0 + x1) / 2, top, x1 - x0, depth=depth, material=material, name=name)


def pool(d, x0, x1, top):
    """Icy water from x0 to x1, reaching below the bottom edge of the tallest screens."""
    return d.water((x0 + x1) / 2, top, x1 - x0, depth=top + 9.2)


@level("normal", 21)
def level_21():
    # A rock arch roofs the valley and its icicles drop every few seconds onto the way across:
    # wait for them to fall, then leap over the pool and the ice wall to the flag.
    d = LevelDesign("normal", 21, "snow")
    d.side_walls()
    span(d, -3.5, -2.3, -0.6, name="StartLedge")
    pool(d, -2.3, -1.4, -4.6)
    span(d, -1.4, 0.4, -4.2, name="Foot")
    span(d, 0.4, 1.1, -3.0, name="IceWall")
    span(d, 1.1, 3.5, -4.2, name="GoalFloor")
    d.block(0.0, 2.3, 7.0, 1.0, "stone", name="RockArch")
    d.trap("TrapIce135", -0.95, 1.8 - 0.755)
    d.trap("TrapIce135", 0.05, 1.8 - 0.755)
    d.goal(2.35, -3.0, 2.2, 2.4)
    d.man(-2.9, 0.2, held=True)
    d.lose_sound("hit")
    d.solve(swipe(65, 2.8, 0.2), swipe(60, 1.0, 0.2))
    d.solve_fly("jetpack", swipe(22, 0.8, 0.2))
    return d


@level("normal", 22)
def level_22():
    # The flag lies under an electric arc that crackles for three seconds, rests for three:
    # wait on the ledge until it goes quiet, then drop in between the posts.
    d = LevelDesign("normal", 22, "night")
    d.side_walls()
    span(d, -3.5, -2.3, -1.0, name="StartLedge")
    span(d, -2.3, 2.35, -4.5, name="Floor")
    pool(d, 2.35, 3.5, -4.9)
    d.trap("TrapElectric", 0.5, -4.5, fields={"TrapElectric": {"delayStart": 0.0}})
    d.goal(0.5, -3.95, 2.5, 1.1, poses=False)
    d.poses(-2.45, -4.5, facing_left=False)
    d.man(-2.9, -0.2, held=True)
    d.lose_sound("electric")
    d.solve(swipe(20, 3.0, 0.2))
    d.solve_fly("umbrella", swipe(95, 0.8, 0.2))
    return d


@level("normal", 23)
def level_23():
    # A frozen pond under a low cave roof: a gentle shove sends you sliding a long way on the
    # ice. Two icicles drop onto the ice every few seconds and lie there until they melt; slide
    # through the star to the friend while the ice is clear, before the geyser spouts.
    d = LevelDesign("normal", 23, "snow")
    d.side_walls()
    span(d, -3.5, -2.5, -3.5, name="StartRock", material="stone")
    surface(span(d, -2.5, 3.5, -3.5, name="FrozenPond"), friction=0.03)
    d.block(0.75, -0.4, 5.5, 1.8, "stone", name="CaveRoof")
    d.trap("TrapIce135", -1.0, -1.3 - 0.755)
    d.trap("TrapIce135", 0.6, -1.3 - 0.755)
    d.trap("TrapWater88", 2.0, -3.6)
    d.star(-0.2, -2.6)
    d.goal(3.0, -2.4, 1.0, 2.2)
    d.man(-3.0, -2.7, held=True)
    d.lose_sound("hit")
    d.solve(swipe(15, 3.6, 0.2), swipe(15, 0.9, 0.2))
    return d


@level("normal", 24)
def level_24():
    # The flag waits in a cave high on the left behind an electric curtain; an icicle hangs
    # over its mouth. Leap up, push up again in mid-air and swing left into the cave while the
    # curtain rests and the icicle has not yet dropped.
    d = LevelDesign("normal", 24, "night")
    d.hard = True
    d.side_walls()
    span(d, 0.6, 3.5, -4.5, name="Floor")
    pool(d, -1.0, 0.6, -5.0)
    span(d, -3.5, -1.0, -0.8, name="CaveFloor")
    d.block(-1.75, 5.7, 3.5, 6.6, "stone", name="Overhang")
    curtain = d.trap("TrapElectric", -2.2, 0.8, fields={"TrapElectric": {"delayStart": 0.0}})
    curtain["rotation"] = -90
    d.trap("TrapIce135", -0.45, 2.4 - 0.755)
    d.goal(-2.5, 0.4, 2.0, 2.4)
    d.man(2.5, -3.7, held=True)
    d.lose_sound("electric")
    d.solve(swipe(111, 4.65, 0.2), swipe(110, 0.5, 0.2), swipe(170, 0.7, 0.2))
    return d


@level("normal", 25)
def level_25():
    # A breather: the friend rides a plank lift up and down beside the campfire. Leap across
    # while the lift rests at the top, over the fire and onto the plank.
    d = LevelDesign("normal", 25, "snow")
    d.side_walls()
    span(d, 1.6, 3.5, 0.0, name="StartLedge")
    span(d, -3.5, 1.6, -4.5, name="Floor", material="stone")
    d.trap("TrapFire", -0.3, -4.5)
    lift = d.tween_box(-2.45, -4.2, move=(0, 3.0), duration=3.0, size=(1.9, 0.4), wood=True)
    d.goal(0, 1.2, 1.8, 2.0, parent=lift, focus=(-2.45, -1.5), pose_offset=(0.3, 0.2))
    d.man(2.6, 0.8, held=True)
    d.lose_sound("fire")
    d.solve(swipe(125, 3.2, 0.2))
    d.solve_fly("kite", swipe(162, 0.8, 0.2))
    return d


@level("normal", 26)
def level_26():
    # A dragon guards the far bank of a lava pit, breathing fire across it. Leap high over the
    # flames through the star above the pit and come down behind the dragon's head, beside the
    # friend.
    d = LevelDesign("normal", 26, "dusk")
    d.side_walls()
    span(d, -3.5, -1.8, -3.0, name="LeftBank", material="stone")
    d.lava(-0.3, -4.6, 3.0, depth=4.6)
    span(d, 1.2, 3.5, -3.0, name="RightBank", material="stone")
    d.trap("TrapDragon", 1.75, -3.0, flip=True)
    d.star(-0.4, -0.5)
    d.goal(2.85, -1.8, 1.3, 2.4)
    d.man(-2.7, -2.2, held=True)
    d.lose_sound("fire")
    d.solve(swipe(53, 0.8, 0.2))
    return d


@level("normal", 27)
def level_27():
    # Step off the tall ice pillar onto the shuttling platform as it passes below, ride it
    # through the star and hop off in under the ice roof to the friend, clear of the spikes.
    # The meadow keeps to the bottom of the screen on tall phones.
    d = LevelDesign("normal", 27, "snow")
    d.side_walls()
    span(d, -3.5, -2.3, -0.6, name="StartPillar")
    meadow = d.following_ground(-3.2, w=7.0, material="grass")
    d.trap("Spikes", -1.5, 0.75, parent=meadow)
    d.trap("Spikes", 0.1, 0.75, parent=meadow)
    d.goal(2.5, 1.85, 1.8, 2.2, parent=meadow, focus=(2.5, -2.0), pose_offset=(2.7, 0.75))
    d.block(2.0, -0.35, 3.0, 0.5, "ice", name="Roof")
    d.shuttle((-1.45, -2.0), (0.6, -2.0), speed=0.9, w=1.6)
    d.star(0.5, -1.0)
    d.man(-2.9, 0.2, held=True)
    d.lose_sound("hit")
    d.solve(swipe(16, 4.0, 0.2), swipe(20, 1.4, 0.2))
    return d


@level("normal", 28)
def level_28():
    # Stone pillars over two spiked pits; a burner on the middle pillar flares up as you come
    # near. Hop onto the pillar beside it and leap over its flame through the star to the flag.
    d = LevelDesign("normal", 28, "night")
    d.side_walls()
    span(d, -3.5, -2.2, -3.8, name="StartPillar", material="stone")
    span(d, -2.2, -0.6, -5.6, name="PitLeft", material="stone")
    d.trap("Spikes", -1.4, -5.6)
    span(d, -0.6, 0.8, -2.6, name="MidPillar", material="stone")
    d.trap("TrapFire75", 0.45, -2.6)
    span(d, 0.8, 2.4, -5.6, name="PitRight", material="stone")
    d.trap("Spikes", 1.6, -5.6)
    span(d, 2.4, 3.5, -1.2, name="GoalPillar", material="stone")
    d.star(0.45, -0.4)
    d.goal(2.95, 0.0, 1.1, 2.4)
    d.man(-2.85, -3.0, held=True)
    d.lose_sound("fire")
    d.solve(swipe(79, 0.8, 0.2), swipe(60, 1.0, 0.2))
    return d


@level("normal", 29)
def level_29():
    # The friend waits in a slot between a stone pillar and the side wall, too narrow to drop
    # into from above. Fly high over the pillar, let the wall stop you and fall in, timing the
    # flight under the swinging saw.
    d = LevelDesign("normal", 29, "night")
    d.side_walls()
    span(d, -3.5, -0.6, -4.5, name="Floor", material="stone")
    pool(d, -0.6, 1.7, -5.0)
    span(d, 1.7, 2.3, -1.6, name="Pillar", material="stone")
    span(d, 2.3, 3.5, -3.6, name="SlotFloor")
    d.saw(0.4, -0.1, 1.9, 1.1)
    d.goal(2.9, -2.5, 1.2, 2.2)
    d.man(-2.6, -3.7, held=True)
    d.lose_sound("hit")
    d.solve(swipe(62, 2.0, 0.2), swipe(56, 0.8, 0.2))
    return d


@level("normal", 30)
def level_30():
    # A glacier hangs low over the pool, too low to leap across: ride the ferry and hop off at
    # the far dock, clear of the geyser on its lip when it spouts.
    d = LevelDesign("normal", 30, "snow")
    d.side_walls()
    span(d, -3.5, -2.2, -3.4, name="LeftBank")
    pool(d, -2.2, 1.2, -4.5)
    span(d, 1.2, 3.5, -3.4, name="RightBank")
    d.block(-0.5, 3.3, 3.4, 10.4, "ice", name="Glacier")
    d.shuttle((-1.2, -4.05), (0.2, -4.05), speed=0.7, w=2.0)
    d.trap("TrapWater88", 1.65, -3.3)
    d.goal(2.7, -2.2, 1.6, 2.4)
    d.man(-2.9, -2.6, held=True)
    d.lose_sound("water")
    d.solve(swipe(30, 3.0, 0.2), swipe(57, 1.0, 0.2))
    return d


@level("normal", 31)
def level_31():
    # Shut in under an ice floor, the only way up is a wooden hatch that swings open and shut
    # every two seconds. Jump through while it is open, fetch the star on the left and cross
    # back over the fire jet while it is out.
    d = LevelDesign("normal", 31, "snow")
    d.side_walls()
    span(d, -3.5, 3.5, -4.5, name="Floor", material="stone")
    d.block(-2.125, -1.9, 2.75, 0.8, "ice", name="FloorAboveLeft")
    d.block(2.125, -1.9, 2.75, 0.8, "ice", name="FloorAboveRight")
    hatch = d.trap("TrapDoorSpecialLevel1", -0.75, -1.9, name="Hatch")
    hatch["rotation"] = -90
    d.trap("TrapFire119", 1.5, -1.5)
    d.star(-2.6, -0.7)
    d.goal(2.7, -0.3, 1.5, 2.4)
    d.man(-0.1, -3.7, held=True)
    d.lose_sound("fire")
    d.solve(swipe(88, 2.0, 0.2), swipe(125, 0.5, 0.2), swipe(55, 0.8, 0.2))
    return d


@level("normal", 32)
def level_32():
    # The stretch's last climb. An electric arc guards the top of the stone tower with a star
    # between its posts and a second star hangs above it by the wall; the friend waits on the
    # ledge high on the far side. Cross the pool (the ferry helps) onto the tower while the
    # arc rests, spring up through it for the second star before it sparks again, then make
    # the long leap back over the pool.
    d = LevelDesign("normal", 32, "night")
    d.hard = True
    d.side_walls()
    span(d, -3.5, -2.4, -3.5, name="StartLedge")
    pool(d, -2.4, 0.6, -4.4)
    span(d, 0.6, 3.5, -1.5, name="Tower", material="stone")
    d.trap("TrapElectric", 1.95, -1.5, fields={"TrapElectric": {"delayStart": 1.0}})
    d.shuttle((-1.3, -3.9), (-0.2, -3.9), speed=0.7, w=1.6)
    d.star(1.95, -0.8)
    d.star(3.0, 1.0)
    span(d, -3.5, -1.9, 0.4, depth=0.6, name="HighLedge")
    d.goal(-2.7, 1.6, 1.6, 2.4)
    d.man(-2.95, -2.7, held=True)
    d.lose_sound("electric")
    d.solve(swipe(60, 5.2, 0.2), swipe(70, 0.4, 0.2), swipe(87, 2.1, 0.2),
            swipe(125, 0.7, 0.2))
    return d
