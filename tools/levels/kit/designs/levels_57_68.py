"""Levels 57 to 68: timing puzzles that mix arcs, jets and geysers with shuttles, edge bounces,
ground that follows tall screens, star routes and icicles over the only way through."""

from levelkit import LevelDesign, swipe
from registry import level


@level("normal", 57)
def level_57():
    # Drop onto the raft once the geyser under it has calmed, then hop into the cave while the
    # burner rests.
    d = LevelDesign("normal", 57, "meadow")
    d.side_walls()
    d.ground(-2.55, -1.0, 1.9, depth=9.0)
    d.water(0.15, -5.0, 3.5)
    d.block(0.1, -5.2, 0.9, 0.6, "stone", name="GeyserRock")
    d.trap("TrapWater88", 0.1, -4.9)
    d.shuttle((-0.8, -4.5), (1.0, -4.5), 0.8, w=1.4)
    d.ground(2.7, -4.0, 1.6, depth=4.0, material="stone")
    d.block(2.7, 1.5, 1.6, 7.2, "stone", name="Cliff")
    d.trap("TrapFire119", 2.15, -4.0)
    d.goal(2.95, -3.0, 1.1, 1.8)
    d.man(-3.0, -0.2)
    d.lose_sound("fire")
    d.solve(swipe(0, 1.1), swipe(56, 2.1))
    return d


@level("normal", 58)
def level_58():
    # An arc caps the pit that holds the goal: fetch the star above, then drop in between shocks.
    d = LevelDesign("normal", 58, "night")
    d.side_walls()
    d.ground(-1.575, -2.0, 3.85, depth=7.0, material="stone")
    d.ground(1.65, -4.5, 2.6, depth=4.5, material="stone")
    d.ground(3.225, -2.0, 0.55, depth=7.0, material="stone")
    d.trap("TrapElectric", 1.65, -2.0, fields={"TrapElectric": {"delayStart": 2.0}})
    d.star(1.3, 2.0)
    d.goal(1.65, -3.5, 2.4, 1.9)
    d.man(-2.8, -1.2)
    d.lose_sound("electric")
    d.solve(swipe(76, 2.9), swipe(55, 0.9))
    return d


@level("normal", 59)
def level_59():
    # No walls here: the screen's edge stops a long leap and drops it into the slot past the
    # spiked pillar.
    d = LevelDesign("normal", 59, "dusk")
    d.screen_walls()
    d.ground(-3.4, 1.0, 2.8, depth=8.0)
    d.lava(-1.9, -5.0, 5.8)
    d.ground(1.65, 0.5, 1.5, depth=12.0, material="stone")
    d.trap("Spikes", 1.65, 0.5)
    d.ground(3.6, -4.0, 2.4, depth=4.0, material="stone")
    d.star(-0.4, 4.2)
    d.goal(3.6, -3.0, 2.4, 2.0, pose_offset=(3.45, -4.0), focus=(3.1, -2.9))
    d.man(-3.4, 1.8)
    d.lose_sound("fire")
    d.solve(swipe(86, 0.8), swipe(51, 0.9))
    return d


@level("normal", 60)
def level_60():
    # Stepping stones under a frozen roof: every icicle falls at once, so cross between drops,
    # and reach the ledge while its burner rests.
    d = LevelDesign("normal", 60, "snow")
    d.side_walls()
    d.block(-0.75, 1.6, 5.5, 1.4, "ice", name="Roof")
    d.water(0.0, -5.0, 7.0)
    d.ground(-2.85, -2.5, 1.3, depth=3.0, material="ice")
    d.ground(-0.9, -2.5, 1.2, depth=3.0, material="ice")
    d.ground(2.7, -1.3, 1.6, depth=4.2, material="ice")
    d.trap("TrapFire119", 2.15, -1.3)
    d.trap("TrapIce135", -0.9, 0.15)
    d.trap("TrapIce135", 0.95, 0.15)
    d.goal(2.95, -0.3, 1.1, 2.0)
    d.man(-3.0, -1.7)
    d.lose_sound("hit")
    d.solve(swipe(78, 3.6), swipe(58, 0.9))
    return d


@level("normal", 61)
def level_61():
    # Drop from the branch into the cart as it rolls under the arc, while the arc rests. The floor and its cart keep to the screen's bottom; the branch does not, so the fall
    # is longer on tall screens.
    d = LevelDesign("normal", 61, "forest")
    d.side_walls()
    d.block(-2.55, 1.15, 1.9, 0.5, "wood", name="Branch")
    floor = d.following_ground(-3.4, 7.0)
    d.trap("Spikes", -2.7, 0.0, parent=floor)
    d.trap("Spikes", -1.15, 0.0, parent=floor)
    cart = d.shuttle((0.5, 0.25), (2.7, 0.25), 1.1, w=1.4, parent=floor)
    d.goal(0.0, 0.9, 1.3, 1.4, parent=cart, focus=(1.6, -2.4))
    d.block(-0.05, -1.25, 0.6, 0.5, "stone", name="PostShelf")
    d.block(3.05, -1.25, 0.9, 0.5, "stone", name="PostShelf")
    d.trap("TrapElectric", 1.4, -1.0, fields={"TrapElectric": {"delayStart": 1.0}})
    d.star(2.2, 1.9)
    d.man(-3.0, 2.2)
    d.lose_sound("electric")
    d.solve(swipe(75, 2.6), swipe(51, 0.9))
    return d


@level("normal", 62)
def level_62():
    # A tour of three stars: over the pond, up along the right wall, across the top, then down
    # past the swinging saw to the ledge above where you started.
    d = LevelDesign("normal", 62, "meadow")
    d.side_walls()
    d.ground(-2.5, -4.5, 2.0)
    d.water(0.0, -4.9, 3.0)
    d.ground(2.5, -4.5, 2.0)
    d.ground(-2.9, -0.3, 1.2, depth=1.0, material="stone")
    d.star(0.0, -2.4)
    d.star(3.0, -1.4)
    d.star(0.4, 2.4)
    d.saw(-1.5, 1.3, 2.4, 1.2)
    d.goal(-2.9, 0.7, 1.2, 2.0)
    d.man(-2.8, -3.7)
    d.lose_sound("hit")
    d.solve(swipe(58, 1.2), swipe(66, 0.6), swipe(91, 0.8), swipe(123, 0.6))
    return d


@level("normal", 63)
def level_63():
    # Ride the lift up, leap over the arc to the star on the far tower, then drop back into the
    # pit between the towers while the arc rests.
    d = LevelDesign("normal", 63, "night")
    d.side_walls()
    d.ground(-2.65, -4.5, 1.7, material="stone")
    d.ground(0.45, -4.5, 2.8, material="stone")
    d.ground(-1.4, -1.0, 0.8, depth=7.5, material="stone")
    d.ground(1.65, -1.0, 0.5, depth=0.5, material="stone")
    d.ground(2.7, 0.5, 1.6, depth=9.0, material="stone")
    d.trap("TrapElectric", 0.25, -1.0, fields={"TrapElectric": {"delayStart": 5.0}})
    d.tween_box(-2.65, -4.3, move=(0, 4.6), duration=3.0, size=(1.6, 0.4), wood=True)
    d.star(2.75, 1.3)
    d.goal(0.25, -3.6, 2.2, 1.8)
    d.man(-2.65, -3.3)
    d.lose_sound("electric")
    d.solve(swipe(58, 3.6), swipe(155, 4.2))
    return d


@level("normal", 64)
def level_64():
    # Three clocks: drop through the arc while it rests, land on the raft as it drifts under
    # you, and hop into the cave before the burner at its mouth lights again.
    d = LevelDesign("normal", 64, "dusk")
    d.hard = True
    d.side_walls()
    d.ground(-2.5, 2.0, 2.0, depth=1.0, material="stone")
    d.block(-3.3, -0.75, 0.4, 0.5, "stone", name="PostLedge")
    d.block(-0.35, -0.75, 0.4, 0.5, "stone", name="PostLedge")
    d.trap("TrapElectric", -1.85, -0.5, fields={"TrapElectric": {"delayStart": 0.5}})
    d.lava(-0.95, -5.0, 5.1)
    d.shuttle((-1.5, -4.5), (0.9, -4.5), 0.8, w=1.4)
    d.ground(2.55, -4.0, 1.9, depth=4.0, material="stone")
    d.block(2.55, 1.5, 1.9, 7.2, "stone", name="Cliff")
    d.trap("TrapFire119", 1.9, -4.0)
    d.goal(2.95, -3.0, 1.1, 1.8)
    d.man(-3.0, 2.8)
    d.lose_sound("fire")
    d.solve(swipe(30, 6.5), swipe(52, 1.55))
    return d


@level("normal", 65)
def level_65():
    # A breather: one leap over the icy pond, after the icicle above it has fallen.
    d = LevelDesign("normal", 65, "snow")
    d.side_walls()
    d.ground(-2.4, -2.0, 2.2, depth=7.0, material="ice")
    d.water(0.4, -4.6, 3.4)
    d.ground(2.8, -2.3, 1.4, depth=7.0, material="ice")
    d.block(0.4, 1.6, 2.6, 0.7, "ice", name="IceShelf")
    d.trap("TrapIce135", 0.4, 0.5)
    d.goal(2.85, -1.3, 1.3, 2.0)
    d.man(-2.8, -1.2)
    d.lose_sound("water")
    d.solve(swipe(62, 2.8))
    return d


@level("normal", 66)
def level_66():
    # Climb past the cannon's shelf to the high ledge: it fires once as you rise into its sight,
    # so keep moving (its ball lands by the branch). The forest floor keeps to the screen's
    # bottom while the ledges do not, so the climb is taller on tall screens.
    d = LevelDesign("normal", 66, "forest")
    d.side_walls()
    floor = d.following_ground(-3.2, 7.0)
    d.trap("Spikes", 1.2, 0.0, parent=floor)
    d.trap("Spikes", 2.75, 0.0, parent=floor)
    d.block(-2.6, 0.35, 1.8, 0.5, "wood", name="Branch")
    d.ground(2.7, 2.4, 1.6, depth=1.0, material="stone")
    d.block(3.05, -0.25, 0.9, 0.5, "stone", name="CannonShelf")
    d.cannon(3.0, 0.0, flip=True)
    d.goal(2.75, 3.4, 1.4, 2.0)
    d.man(-2.6, -2.4)
    d.lose_sound("hit")
    d.solve(swipe(70, 0.6), swipe(90, 0.6), swipe(72, 0.6),
            tall=[swipe(72, 0.6), swipe(90, 0.6), swipe(67, 0.65)])
    return d


@level("normal", 67)
def level_67():
    # A nook in the screen's left edge, behind a flame that flares as you come near: fly in
    # over the flame, let the edge stop you, and drop behind it.
    d = LevelDesign("normal", 67, "night")
    d.screen_walls()
    d.lava(-1.7, -5.0, 6.6)
    d.ground(3.3, -2.0, 3.4, depth=7.0, material="stone")
    d.ground(-3.3, -0.5, 3.4, depth=1.0, material="stone")
    d.block(-3.0, 3.1, 4.0, 1.0, "stone", name="Overhang")
    d.trap("TrapFire75", -1.95, -0.5)
    d.goal(-3.9, 0.1, 1.8, 1.2, pose_offset=(-3.75, -0.5), focus=(-2.9, 0.5))
    d.man(2.4, -1.2)
    d.lose_sound("fire")
    d.solve(swipe(100, 1.6), swipe(130, 0.85))
    return d


@level("normal", 68)
def level_68():
    # The frozen bridge: three icicles hang over the raft's lane. Wait for them to fall, ride the
    # raft past the first star, leap for the second and reach the far ledge before they drop again.
    d = LevelDesign("normal", 68, "snow")
    d.side_walls()
    d.water(0.0, -4.8, 7.0)
    d.ground(-2.95, -1.0, 1.1, depth=5.0, material="ice")
    d.ground(2.85, -1.0, 1.3, depth=5.0, material="ice")
    d.block(-0.15, 2.6, 4.6, 0.8, "ice", name="IceRoof")
    for x in (-1.4, -0.1, 1.2):
        d.trap("TrapIce135", x, 1.45)
    d.shuttle((-1.5, -2.6), (1.2, -2.6), 0.9, w=1.4)
    d.star(-0.6, -2.0)
    d.star(1.2, -0.3)
    d.goal(2.9, 0.0, 1.2, 2.0)
    d.man(-3.1, -0.2)
    d.lose_sound("hit")
    d.solve(swipe(10, 3.4), swipe(65, 0.8))
    return d
