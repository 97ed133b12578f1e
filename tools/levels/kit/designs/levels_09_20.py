"""Levels 9 to 20: the elements one at a time, then in pairs."""

from blocksprites import ensure_block_sprite
from levelkit import LevelDesign, swipe
from registry import level


def rails(d, x, bottom, top, w=0.18):
    """Thin posts behind a lift, one at each x in `x`, from `bottom` up to `top`."""
    h = top - bottom
    sprite = ensure_block_sprite("stone", w, h)
    for rx in x:
        d.decor(rx, (top + bottom) / 2, w, h, sprite)


@level("normal", 9)
def level_09():
    # The flag stands on an islet in the lake, a brazier burns at its far end: a big leap from
    # the high rock overshoots into the fire, a gentle push off its edge drops onto the flag.
    d = LevelDesign("normal", 9, "lake")
    d.side_walls()
    d.ground(-2.75, -1.6, 1.5, depth=8.0, material="stone")
    d.water(0.75, -4.7, 5.5)
    d.ground(1.7, -4.0, 2.2, depth=3.0)
    d.trap("TrapFire", 2.4, -4.0)
    d.goal(1.3, -2.8, 1.6, 2.4)
    d.man(-2.9, -0.8)
    d.lose_sound("fire")
    d.solve(swipe(18, 0.8, 0.2))
    return d


@level("normal", 10)
def level_10():
    # A pit lined with spikes splits the meadow: one long leap across.
    d = LevelDesign("normal", 10, "meadow")
    d.side_walls()
    d.ground(2.4, -4.0, 2.2, depth=5.0)
    d.ground(0.0, -5.6, 2.6, depth=3.0, material="stone")
    d.trap("Spikes", -0.53, -5.6)
    d.trap("Spikes", 0.53, -5.6)
    d.ground(-2.4, -4.0, 2.2, depth=5.0)
    d.goal(-2.45, -2.8, 2.1, 2.4)
    d.man(2.7, -3.2)
    d.lose_sound("hit")
    d.solve(swipe(122, 0.8, 0.2))
    d.solve_fly("balloon", swipe(155, 0.8, 0.2))
    return d


@level("normal", 11)
def level_11():
    # A wide lava pit under a low rock roof: any leap strong enough to cross it hits the roof. A
    # plank rises out of the lava, waits and sinks again: wait for it, then walk it across.
    d = LevelDesign("normal", 11, "volcano")
    d.side_walls()
    d.ground(-2.95, -3.6, 1.1, depth=5.0)
    d.tween_box(-0.3, -5.0, move=(0, 1.1), duration=3.0, size=(3.8, 0.6), wood=True)
    d.lava(-0.3, -4.5, 4.2, depth=2.5)
    d.ground(2.65, -3.6, 1.7, depth=5.0)
    d.block(0.3, -1.25, 6.4, 1.3, "stone")
    d.goal(2.7, -2.75, 1.5, 1.7)
    d.man(-3.0, -2.8, held=True)
    d.lose_sound("fire")
    d.solve(swipe(15, 2.6, 0.2), swipe(55, 1.2, 0.2))
    return d


@level("normal", 12)
def level_12():
    # The flag waits at the end of a low tunnel whose roof is lined with spikes, so there is no
    # way over it. A door at the tunnel's mouth opens and shuts by itself: slide in while it is
    # open.
    d = LevelDesign("normal", 12, "meadow")
    d.side_walls()
    d.ground(0.0, -4.0, 7.0, depth=4.0)
    d.block(1.6, -2.1, 3.8, 0.6, "stone", name="Roof")
    d.trap("Spikes", 0.6, -1.8)
    d.trap("Spikes", 2.3, -1.8)
    d.trap("TrapDoorSpecialLevel1", 0.05, -4.0)
    d.goal(2.4, -3.2, 2.0, 1.5)
    d.man(-1.6, -3.2, held=True)
    d.lose_sound("hit")
    d.solve(swipe(15, 1.8, 0.2), swipe(30, 0.8, 0.2))
    d.solve_fly("jetpack", swipe(17, 0.8, 0.2))
    return d


@level("normal", 13)
def level_13():
    # A low ice cave with two icicles hanging from its roof: they drop together every few
    # seconds and lie on the floor a moment before they melt away. One flat leap under the roof
    # carries you through; launch it once the fallen icicles have melted.
    d = LevelDesign("normal", 13, "snow")
    d.side_walls()
    d.ground(0.0, -3.5, 7.0, depth=4.0, material="stone")
    d.block(0.55, -1.3, 5.9, 0.6, "stone", name="Roof")
    d.trap("TrapIce135", -1.7, -2.05)
    d.trap("TrapIce135", 0.7, -2.05)
    d.goal(2.55, -2.6, 1.9, 1.8)
    d.man(-2.9, -2.7, held=True)
    d.lose_sound("hit")
    d.solve(swipe(50, 3.9, 0.2))
    return d


@level("normal", 14)
def level_14():
    # The star hangs high over the lake, out of any leap's reach: step onto the lift when it comes
    # down, ride it up through the star, then leap off onto the flag's cliff.
    d = LevelDesign("normal", 14, "lake")
    d.side_walls()
    d.ground(2.6, -4.0, 1.8, depth=5.0)
    d.water(0.1, -4.7, 3.2)
    rails(d, (-0.45, 1.35), -4.7, 1.8)
    d.shuttle((0.45, 1.6), (0.45, -4.3), speed=1.8, w=2.1)
    d.star(0.45, 2.7)
    d.ground(-2.5, -1.0, 2.0, depth=8.0)
    d.goal(-2.5, 0.2, 1.9, 2.4)
    d.man(2.9, -3.2)
    d.lose_sound("water")
    d.solve(swipe(107, 3.1, 0.2), swipe(160, 3.3, 0.2))
    return d


@level("normal", 15)
def level_15():
    # The flag is inside a low tunnel whose only door is a shaft at its far end, with a fire jet
    # burning at the shaft's foot; the star hangs over the tunnel's roof. Leap along the roof
    # through the star, drop down the shaft once the jet is off, then slide back along the tunnel
    # to the flag.
    d = LevelDesign("normal", 15, "forest")
    d.side_walls()
    d.ground(0.0, -4.4, 7.0, depth=3.6)
    d.block(-0.8, -2.3, 5.4, 0.6, "stone", name="Roof")
    d.trap("TrapFire119", 2.7, -4.4)
    d.star(1.8, -1.0)
    d.goal(0.4, -3.55, 2.8, 1.7)
    d.man(-2.8, -1.2, held=True)
    d.lose_sound("fire")
    d.solve(swipe(66, 2.2, 0.2), swipe(155, 2.3, 0.2))
    return d


@level("normal", 16)
def level_16():
    # A shaft crossed by two electric arcs that take turns: while the lower one rests the upper
    # one sparks, and the other way round. Climb past the lower arc onto the ledge with the star,
    # wait there for the arcs to swap, then climb past the upper one to the flag.
    d = LevelDesign("normal", 16, "night")
    d.hard = True
    d.side_walls()
    d.ground(0.0, -4.4, 7.0, depth=3.6, material="stone")
    d.ground(-2.75, -0.4, 1.5, depth=12.0, material="stone")
    d.ground(2.6, 2.4, 1.8, depth=15.0, material="stone")
    d.trap("TrapElectric", 0.2, -3.3)
    d.trap("TrapElectric", 0.2, 1.1, fields={"TrapElectric": {"delayStart": 3.0}})
    d.star(-2.6, 0.15)
    d.goal(2.6, 3.6, 1.7, 2.4)
    d.man(0.2, -3.6, held=True)
    d.lose_sound("electric")
    d.solve(swipe(99, 5.75, 0.2), swipe(112, 0.8, 0.2), swipe(90, 1.2, 0.2), swipe(60, 0.9, 0.2))
    return d


@level("normal", 17)
def level_17():
    # A breather: a geyser spouts now and then from a pond; leap the pond, over the geyser or
    # between its spouts. The banks keep to the bottom of tall screens.
    d = LevelDesign("normal", 17, "meadow")
    d.side_walls()
    left = d.following_ground(-3.0, 2.3, x=-2.35)
    right = d.following_ground(-3.0, 2.1, x=2.45)
    # Children of a bank sit relative to its middle; its top surface is at y = 0.75.
    d.water(2.35, 0.15, 2.5, depth=5.0, parent=left)
    d.trap("TrapWater88", 2.35, 0.05, parent=left)
    d.goal(0.0, 1.95, 2.0, 2.4, parent=right, focus=(2.45, -1.9))
    d.man(-2.6, -2.1)
    d.lose_sound("water")
    d.solve(swipe(60, 1.6, 0.2))
    d.solve_fly("balloon", swipe(22, 0.8, 0.2))
    return d


@level("normal", 18)
def level_18():
    # No wall on the right: the screen's edge holds you in. A saw rises and plunges over the
    # pond; time one long leap to pass while it is down or up, over the rock on the far shore and
    # down into the hollow with the flag.
    d = LevelDesign("normal", 18, "lake")
    d.block(-4.25, 0, 1.5, 17, "stone", name="Wall", tag=None, order=2)
    d.screen_walls()
    d.ground(-2.5, -3.2, 2.0, depth=5.0)
    d.water(0.1, -4.5, 3.2, depth=3.5)
    d.ground(2.1, -2.2, 0.8, depth=6.0, material="stone")
    d.ground(3.65, -3.8, 2.3, depth=4.5)
    d.saw(0.1, 1.0, -4.0, 2.0, vertical=True)
    d.goal(3.2, -3.1, 1.3, 1.4)
    d.man(-2.8, -2.4, held=True)
    d.lose_sound("hit")
    d.solve(swipe(54, 2.8, 0.2))
    return d


@level("normal", 19)
def level_19():
    # A cannon on the wall guards the way up: it fires once at whoever climbs into its sight, and
    # the ledge halfway up, with a burner that flares at its far end, is right in its line. Bait
    # it first with a hop straight up and drop back out of the ball's way (it ends in the pond),
    # then climb at leisure.
    d = LevelDesign("normal", 19, "forest")
    d.side_walls()
    d.ground(1.15, -4.0, 4.7, depth=4.0)
    d.water(-2.35, -4.3, 2.3, depth=3.0)
    d.ground(-2.35, -7.3, 2.3, depth=1.0)
    d.ground(2.15, -2.2, 2.7, depth=0.5, material="wood")
    d.trap("TrapFire75", 3.0, -2.2)
    d.ground(-1.95, -0.6, 1.5, depth=0.5, material="wood")
    d.block(3.3, -0.4, 0.4, 0.4, "stone", name="CannonShelf")
    d.cannon(3.2, -0.2, flip=True)
    d.goal(-1.95, 0.6, 1.5, 2.4)
    d.man(-0.2, -3.2, held=True)
    d.lose_sound("hit")
    d.solve(swipe(90, 0.6, 0.2), swipe(75, 2.2, 0.2), swipe(117, 1.4, 0.2))
    return d


@level("normal", 20)
def level_20():
    # A dragon guards the rock in the middle of the lava with a star hanging just above its head,
    # and the flag rides a lift that starts high up. Wait for the lift to come down, then skim
    # over the dragon through the star and onto it.
    d = LevelDesign("normal", 20, "volcano")
    d.side_walls()
    d.lava(0.0, -4.6, 7.0, depth=3.0)
    d.ground(-2.75, -2.5, 1.5, depth=8.0, material="stone")
    d.ground(-0.2, -3.4, 1.6, depth=4.0, material="stone")
    d.trap("TrapDragon", -0.2, -3.4, flip=True)
    d.star(-0.2, -1.5)
    rails(d, (1.75, 3.25), -4.6, 3.4)
    lift = d.shuttle((2.5, 3.0), (2.5, -3.3), speed=1.5, w=1.6)
    d.goal(0.0, 0.95, 1.4, 1.5, parent=lift, focus=(2.5, -0.5))
    d.man(-2.8, -1.7, held=True)
    d.lose_sound("fire")
    d.solve(swipe(54, 2.7, 0.2))
    return d
