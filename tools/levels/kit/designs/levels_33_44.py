"""Levels 33-44: the workshop and dusk stretch. Swinging saws, cannons, gliding crates used as
moving steps, doors that open and shut, timed fire jets, stars to fetch first and climbs from
ledge to ledge."""

from levelkit import LevelDesign, swipe
from registry import level


@level("normal", 33)
def level_33():
    # One leap from bench to bench, but a saw bobs up and down in the gap like a piston: go when
    # it sinks into the pit (or slips by above).
    d = LevelDesign("normal", 33, "workshop")
    d.side_walls()
    d.ground(-2.6, -3.0, 1.8, depth=5.6, material="wood", name="Bench")
    d.ground(-0.25, -5.0, 2.9, material="stone")
    for x in (-0.95, 0.45):
        d.trap("Spikes", x, -5.0)
    d.ground(2.35, -3.6, 2.3, depth=5.0, material="wood", name="Bench")
    d.rail(-0.25, 0.2, -0.25, -4.0)
    d.saw(-0.25, 0.2, -4.2, 1.0, vertical=True)
    d.goal(2.4, -2.6, 2.2, 1.8)
    d.man(-2.8, -2.2, held=True)
    d.lose_sound("hit")
    d.solve(swipe(60, 3.0, 0.2))
    return d


@level("normal", 34)
def level_34():
    # The goal is right under your feet, at the end of a low tunnel with a fire jet in it: go
    # round, down to the mouth, and leap in flat while the jet is out.
    d = LevelDesign("normal", 34, "dusk")
    d.side_walls()
    d.ground(0.0, -4.5, 7.0, material="stone")
    d.block(-1.15, -1.4, 4.7, 1.8, "stone", name="Roof")
    d.trap("TrapFire119", -0.4, -4.5)
    d.goal(-2.7, -3.65, 1.5, 1.7)
    d.man(-2.6, 0.3, held=True)
    d.lose_sound("fire")
    d.solve(swipe(60, 0.8, 0.2), swipe(128, 3.2, 0.2))
    return d


@level("normal", 35)
def level_35():
    # A cabin high on the left, its door opening and shutting every two seconds. Climb onto the
    # shelf across the room first, then leap in while the door stands open.
    d = LevelDesign("normal", 35, "workshop")
    d.side_walls()
    d.ground(0.0, -4.5, 7.0, material="wood")
    d.ground(2.75, -2.6, 1.5, depth=0.5, material="wood", name="Shelf")
    d.ground(-2.1, -1.6, 2.8, depth=0.5, material="wood", name="CabinFloor")
    d.block(-2.1, 0.55, 2.8, 0.5, "wood", name="CabinRoof")
    d.trap("TrapDoorSpecialLevel1", -0.95, -1.6, flip=True)
    d.trap("Spikes", -1.45, -4.5)
    d.trap("Spikes", -2.75, -4.5)
    d.goal(-2.4, -0.8, 1.8, 1.6)
    d.man(0.9, -3.7, held=True)
    d.lose_sound("hit")
    d.solve(swipe(76, 0.8, 0.2), swipe(123, 4.7, 0.2))
    return d


@level("normal", 36)
def level_36():
    # The goal is tucked behind the cannon, and anything that comes down in front of its muzzle
    # gets shot. Leap high over its field of fire, through the star, and drop in behind.
    d = LevelDesign("normal", 36, "dusk")
    d.side_walls()
    d.ground(0.0, -4.5, 7.0)
    d.ground(-2.75, -0.8, 1.5, depth=0.5, material="wood", name="Shelf")
    d.cannon(0.9, -4.5, flip=True)
    d.star(0.2, 3.7)
    d.goal(2.5, -3.6, 1.9, 1.8)
    d.man(-2.8, 0.0, held=True)
    d.lose_sound("hit")
    d.solve(swipe(75, 0.8, 0.2), swipe(67, 0.6, 0.2))
    return d


@level("normal", 37)
def level_37():
    # A climb up the workshop's shelves, left, right, left. A fire jet guards the landing on the
    # middle shelf, and the star hangs high above its far end: fetch it before the last step.
    d = LevelDesign("normal", 37, "workshop")
    d.side_walls()
    d.ground(0.0, -4.5, 7.0, material="wood")
    d.ground(-2.4, -2.9, 2.2, depth=0.5, material="wood", name="ShelfLow")
    d.ground(1.9, -1.3, 3.2, depth=0.5, material="wood", name="ShelfMid")
    d.trap("TrapFire119", 1.0, -1.3)
    d.ground(-2.3, 0.4, 2.4, depth=0.5, material="wood", name="ShelfTop")
    d.star(2.6, 1.9)
    d.goal(-2.4, 1.3, 2.0, 1.7)
    d.man(0.2, -3.7, held=True)
    d.lose_sound("fire")
    d.solve(swipe(110, 0.5, 0.2), swipe(60, 2.3, 0.2), swipe(77, 1.0, 0.2), swipe(124, 0.8, 0.2))
    return d


@level("normal", 38)
def level_38():
    # The far bank is one leap away, but the star hangs high over the lava. The crate in the
    # pit rises and rests at the top: step onto it there, jump for the star, then on to the goal.
    d = LevelDesign("normal", 38, "dusk")
    d.side_walls()
    d.ground(-2.7, -2.0, 1.6, depth=6.0, material="stone", name="Bank")
    d.ground(2.7, -2.0, 1.6, depth=6.0, material="stone", name="Bank")
    d.lava(0.0, -4.2, 3.8)
    d.rail(0.0, -3.6, 0.0, -0.4)
    d.tween_box(0.0, -3.6, move=(0, 3.2), duration=3.0, size=(1.1, 1.1))
    d.star(0.0, 2.9)
    d.goal(2.7, -1.1, 1.5, 1.8)
    d.man(-2.8, -1.2, held=True)
    d.lose_sound("fire")
    d.solve(swipe(68, 3.0, 0.2), swipe(88, 0.6, 0.2), swipe(30, 0.6, 0.2))
    return d


@level("normal", 39)
def level_39():
    # Down through the workshop's floors: drop through each gap while its saw swings to the far
    # side, grabbing the star on the middle floor on the way to the second gap.
    d = LevelDesign("normal", 39, "workshop")
    d.side_walls()
    d.block(-1.05, 2.75, 4.9, 0.5, "wood", name="TopFloor")
    d.rail(1.75, 2.0, 3.15, 2.0)
    d.saw(3.15, 2.0, -1.4, 0.5)
    d.block(1.05, -0.75, 4.9, 0.5, "wood", name="MidFloor")
    d.star(-0.3, 0.1)
    d.rail(-3.15, -1.7, -1.75, -1.7)
    d.saw(-1.75, -1.7, -1.4, 0.5)
    d.ground(0.0, -4.5, 7.0, material="wood")
    d.trap("Spikes", 0.2, -4.5)
    d.trap("Spikes", 1.75, -4.5)
    d.goal(-2.5, -3.6, 1.9, 1.8)
    d.man(-2.6, 3.8, held=True)
    d.lose_sound("hit")
    d.solve(swipe(64, 0.8, 0.2), swipe(126, 2.8, 0.2))
    return d


@level("normal", 40)
def level_40():
    # The foreman's cabin at the top of the workshop, its door opening and shutting. Two stars
    # first: the one over the low shelf, then the one high over the porch, then wait on the porch
    # and leap in at the door while it stands open.
    d = LevelDesign("normal", 40, "workshop")
    d.hard = True
    d.side_walls()
    d.ground(0.0, -4.5, 7.0, material="wood")
    d.ground(-2.75, -2.7, 1.5, depth=0.5, material="wood", name="Shelf")
    d.star(-2.75, -1.5)
    d.ground(-0.4, -0.9, 2.2, depth=0.5, material="wood", name="Porch")
    d.star(-0.9, 0.6)
    d.ground(2.45, 0.6, 2.1, depth=0.5, material="wood", name="CabinFloor")
    d.block(2.45, 2.75, 2.1, 0.5, "wood", name="CabinRoof")
    d.trap("TrapDoorSpecialLevel1", 1.6, 0.6)
    d.goal(2.7, 1.4, 1.4, 1.6)
    d.man(1.2, -3.7, held=True)
    d.lose_sound("hit")
    d.solve(swipe(120, 0.5, 0.2), swipe(74, 1.5, 0.2), swipe(68, 3.4, 0.2))
    return d


@level("normal", 41)
def level_41():
    # A breather at sundown: one good leap off the hill, over the pond and the campfire that
    # flares up as you come near, into the meadow.
    d = LevelDesign("normal", 41, "dusk")
    d.side_walls()
    d.ground(-2.35, -2.8, 2.3)
    d.water(-0.3, -4.9, 1.8)
    d.ground(2.05, -4.2, 2.9)
    d.trap("TrapFire75", 1.05, -4.2)
    d.goal(2.45, -3.2, 2.1, 2.0)
    d.man(-2.6, -2.0, held=True)
    d.lose_sound("fire")
    d.solve(swipe(58, 0.8, 0.2))
    return d


@level("normal", 42)
def level_42():
    # Up the rocks of the lake at sundown. Every rock has a geyser, and they all spout at once
    # every few seconds: hop from rock to rock between the spouts, and take the star with the
    # last leap up to the ledge.
    d = LevelDesign("normal", 42, "dusk")
    d.side_walls()
    d.water(0.0, -4.8, 7.0)
    d.ground(-2.75, -3.2, 1.5, depth=3.0, material="stone", name="Rock")
    d.ground(0.0, -1.7, 2.0, depth=4.5, material="stone", name="Rock")
    d.trap("TrapWater88", 0.0, -1.7)
    d.ground(2.75, 0.1, 1.5, depth=6.0, material="stone", name="Rock")
    d.trap("TrapWater88", 2.75, 0.1)
    d.star(0.3, 2.6)
    d.ground(-2.3, 1.2, 2.4, depth=0.6, material="stone", name="Ledge")
    d.goal(-2.45, 2.15, 2.0, 1.8)
    d.man(-2.8, -2.4, held=True)
    d.lose_sound("water")
    d.solve(swipe(58, 1.5, 0.2), swipe(73, 1.0, 0.2), swipe(120, 0.7, 0.2))
    return d


@level("normal", 43)
def level_43():
    # The goal waits inside a sparking fence on the left bench, but the star hangs across the
    # room over a plank that rises and rests. Take the star onto the plank, let it lift you, then
    # leap over the fence post and drop in while the fence is dark.
    d = LevelDesign("normal", 43, "workshop")
    d.side_walls()
    d.ground(0.0, -4.5, 7.0, material="wood")
    d.rail(2.55, -4.1, 2.55, -2.6)
    d.tween_box(2.55, -4.3, move=(0, 1.7), duration=3.0, size=(1.6, 0.4), wood=True)
    d.star(2.6, -1.3)
    d.ground(-1.95, -2.4, 3.1, depth=0.5, material="wood", name="Loft")
    d.trap("TrapElectric", -1.95, -2.4, fields={"TrapElectric": {"delayStart": 1.0}})
    d.goal(-1.95, -1.75, 2.0, 1.3)
    d.man(0.2, -3.7, held=True)
    d.lose_sound("electric")
    d.solve(swipe(71, 1.5, 0.2), swipe(120, 2.6, 0.2))
    return d


@level("normal", 44)
def level_44():
    # The dragon's crag at sundown. Wait for the icicle over the goal to fall, then leap high
    # over the dragon for the star and swerve onto the crag before the next drop; not so high
    # that the cannon on the overhang sees you.
    d = LevelDesign("normal", 44, "dusk")
    d.side_walls()
    d.ground(-1.0, -4.5, 5.0)
    d.trap("TrapDragon", -0.1, -4.5)
    d.star(-0.2, 0.8)
    d.ground(2.55, -1.2, 1.9, depth=8.0, material="stone", name="Crag")
    d.block(2.55, 2.6, 1.9, 0.6, "stone", name="Overhang")
    d.trap("TrapIce135", 2.55, 1.85)
    d.cannon(2.8, 2.9, flip=True)
    d.goal(2.55, -0.3, 1.8, 1.8)
    d.man(-2.8, -3.7, held=True)
    d.lose_sound("fire")
    d.solve(swipe(84, 3.2, 0.2), swipe(61, 0.7, 0.2))
    return d
