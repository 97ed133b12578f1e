"""Levels 9 to 20: the elements one at a time, then in pairs."""

from levelkit import LevelDesign, swipe
from registry import level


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
    return d
