"""Challenge levels 2 to 16: the daily ladder. Each one takes an idea of the first levels (the pond
jump, the cliff behind a fire, stars under the ceiling, the raft, the door in the tunnel, the
dragon and the cannon, the lift and the saw, the electric shaft) and asks a little more of it: a
trap more, a narrower moment, a star to fetch on the way, a goal that moves."""

from levelkit import LevelDesign, swipe
from registry import level


@level("challenge", 2)
def challenge_2():
    # The pond again, wider, with spikes guarding the near edge of the far bank and a star
    # floating high over the water: up, up again for the star, then glide down to the flag.
    d = LevelDesign("challenge", 2, "night")
    d.side_walls()
    d.ground(-2.7, -4.5, 1.6)
    d.water(-0.65, -4.8, 2.5)
    d.ground(2.05, -4.5, 2.9)
    d.trap("Spikes", 1.4, -4.5)
    d.star(-0.7, 0.6)
    d.goal(2.85, -3.4, 1.3, 2.0)
    d.man(-2.8, -3.7, held=True)
    d.lose_sound("water")
    d.solve(swipe(72, 0.8), swipe(90, 0.7), swipe(27, 0.6))
    return d


@level("challenge", 3)
def challenge_3():
    # The cliff behind the fire, now on the left with a cave on top: an icicle hangs in the cave
    # mouth and drops every four seconds, so the way in is open only between two drops.
    d = LevelDesign("challenge", 3, "volcano")
    d.side_walls()
    d.ground(1.9, -4.5, 3.2)
    d.ground(-1.6, -0.5, 3.8, depth=8.1, material="stone", name="Cliff")
    d.block(-1.6, 1.95, 3.8, 0.9, "stone", name="CaveRoof")
    d.trap("TrapFire", 1.3, -4.5)
    d.trap("TrapIce135", -0.45, 0.75)
    d.goal(-2.15, 0.5, 2.7, 2.0, pose_offset=(-3.0, -0.5))
    d.man(2.9, -3.7, held=True)
    d.lose_sound("fire")
    d.solve(swipe(102, 2.4), swipe(110, 0.6))
    return d


@level("challenge", 4)
def challenge_4():
    # The stars over the spikes, under a low stone roof now: no high arc carries across, so the
    # way over the points is hop by hop under the roof, and the flag waits on top of it, reached
    # through the gap by the right wall.
    d = LevelDesign("challenge", 4, "dusk")
    d.side_walls()
    d.ground(0, -4.5, 7.0, name="Floor")
    d.block(-0.6, -0.9, 5.8, 0.8, "stone", name="Roof")
    for x in (-1.3, 0.25):
        d.trap("Spikes", x, -4.5)
    d.star(-2.1, -1.9)
    d.star(1.5, -1.9)
    d.goal(0.9, 0.6, 2.2, 2.2)
    d.man(-2.9, -3.7, held=True)
    d.lose_sound("hit")
    d.solve(swipe(82, 0.8), swipe(57, 0.6), swipe(87, 1.2), swipe(105, 0.7))
    return d


@level("challenge", 5)
def challenge_5():
    # The raft again, over lava now and carrying the flag itself: the star waits on a ledge at the
    # far wall, so the first leap must pass the raft by, and the second must catch it.
    d = LevelDesign("challenge", 5, "volcano")
    d.side_walls()
    d.lava(0, -4.8, 7.0)
    d.ground(2.85, 0.5, 1.3, depth=10.0, material="stone", name="StartRock")
    d.ground(-3.1, -3.2, 0.8, depth=2.0, material="stone", name="StarLedge")
    raft = d.shuttle((1.1, -1.9), (-1.9, -1.9), speed=1.5, w=1.6)
    d.goal(0, 0.95, 1.4, 1.5, parent=raft)
    d.focus(0, 1.05, parent=raft)
    d.star(-3.05, -2.4)
    d.man(2.9, 1.3, held=True)
    d.lose_sound("fire")
    d.solve(swipe(122, 0.8), swipe(70, 2.5))
    return d


@level("challenge", 6)
def challenge_6():
    # The door in the corridor again, with a timed jet behind it now: the door swings every two
    # seconds and the jet burns three in seven, so the way through is open only when both are.
    d = LevelDesign("challenge", 6, "night")
    d.side_walls()
    d.ground(0, -1.0, 7.0, depth=7.5, material="stone", name="CorridorFloor")
    d.block(0, 1.15, 7.0, 0.9, "stone", name="CorridorRoof")
    d.trap("TrapDoorSpecialLevel1", -1.9, -1.0)
    d.trap("TrapFire119", 0.4, -1.0)
    d.goal(2.18, -0.15, 2.65, 1.7, pose_offset=(2.8, -1.0))
    d.man(-3.0, -0.2, held=True)
    d.lose_sound("fire")
    d.solve(swipe(51, 2.7))
    return d


@level("challenge", 7)
def challenge_7():
    # The dragon and the cannon again, with a star up where the cannon can see it: climb for the
    # star and keep moving, because the shot comes to where you were seen first, then drop over
    # the dragon onto the shelf under the cannon.
    d = LevelDesign("challenge", 7, "workshop")
    d.side_walls()
    d.ground(0, -4.5, 7.0, name="Floor")
    d.block(3.1, 1.85, 0.8, 0.3, "wood", name="CannonBracket")
    d.cannon(3.25, 2.0, flip=True)
    d.trap("TrapDragon", 0.4, -4.5)
    d.block(2.6, -1.2, 1.8, 0.4, "wood", name="Shelf")
    d.goal(2.6, 0.0, 1.8, 2.0)
    d.star(-1.2, 2.0)
    d.man(-2.6, -3.7, held=True)
    d.lose_sound("hit")
    d.solve(swipe(82, 0.8), swipe(90, 0.7), swipe(60, 0.8))
    return d


@level("challenge", 8)
def challenge_8():
    # The lift and the saw again: ride up, but this time the star hangs above the lift's top, so
    # hop off upwards first, and come down onto the shelf while the saw is at its far end.
    d = LevelDesign("challenge", 8, "workshop")
    d.side_walls()
    d.ground(0, -4.5, 7.0, material="wood", name="Floor")
    for x in (-0.3, 1.25, 2.75):
        d.trap("Spikes", x, -4.5)
    d.tween_box(-2.4, -3.3, move=(0, 3.0), duration=1.5, size=(1.6, 0.4), wood=True)
    d.star(-2.6, 1.3)
    d.block(2.55, 0.8, 1.9, 0.4, "wood", name="Shelf")
    d.saw(3.0, 2.1, range_=-2.2, speed=1.1)
    d.goal(2.55, 2.0, 1.9, 2.0)
    d.man(-2.85, -2.3)
    d.lose_sound("hit")
    d.solve(swipe(88, 1.35), swipe(60, 0.8))
    return d


@level("challenge", 9)
def challenge_9():
    # The electric shaft again, two arcs high now and out of step: the lower one rests while the
    # upper one sparks, so climb through the first, wait on the ledge between them, then go on.
    d = LevelDesign("challenge", 9, "night")
    d.hard = True
    d.side_walls()
    d.ground(0, -4.5, 7.0, material="stone", name="ShaftFloor")
    d.ground(-2.55, 3.0, 1.9, depth=7.5, material="stone", name="ShaftWallLeft")
    d.ground(2.55, 1.0, 1.9, depth=5.5, material="stone", name="ShaftWallRight")
    for x in (-1.45, 1.45):
        d.block(x, -3.55, 0.5, 0.3, "stone", name="PostBracket")
        d.block(x, 0.85, 0.5, 0.3, "stone", name="PostBracket")
    d.trap("TrapElectric", 0, -3.4, fields={"TrapElectric": {"delayStart": 0.0}})
    d.block(0.9, -1.2, 1.4, 0.4, "wood", name="Ledge")
    d.trap("TrapElectric", 0, 1.0, fields={"TrapElectric": {"delayStart": 3.0}})
    d.goal(-2.55, 4.0, 1.9, 2.0)
    d.man(-0.9, -3.7, held=True)
    d.lose_sound("electric")
    d.solve(swipe(90, 3.0), swipe(65, 0.7), swipe(97, 2.0), swipe(110, 0.6))
    return d


@level("challenge", 10)
def challenge_10():
    # A breather: three geysers rise out of the pond as the level opens and then rest for a few
    # seconds; wait for them to settle, then leap across through the star over the middle one,
    # and be over before they rise again.
    d = LevelDesign("challenge", 10, "dusk")
    d.side_walls()
    d.ground(-2.85, -3.6, 1.3, depth=5.6, material="stone", name="BankLeft")
    d.water(0, -4.6, 4.4)
    d.ground(2.85, -1.6, 1.3, depth=7.6, material="stone", name="BankRight")
    for x in (-1.2, 0.0, 1.2):
        d.trap("TrapWater88", x, -4.7)["scale"] = [1, 2.2]
    d.star(0.0, -0.9)
    d.goal(2.85, -0.6, 1.3, 2.0)
    d.man(-2.9, -2.8, held=True)
    d.lose_sound("water")
    d.solve(swipe(68, 2.0), swipe(52, 0.6))
    return d


@level("challenge", 11)
def challenge_11():
    # The cliff and the jet, twice over and zigzag up a shaft over lava: each ledge has a jet at
    # its lip, both burning together, so every leap must arrive while they rest; behind a jet is
    # the place to wait. The star hangs high over the first ledge, a detour before the second.
    d = LevelDesign("challenge", 11, "volcano")
    d.hard = True
    d.side_walls()
    d.lava(0, -4.8, 7.0)
    d.ground(-2.65, -3.6, 1.7, depth=2.0, material="stone", name="StartRock")
    d.ground(2.25, -2.2, 2.5, depth=0.6, material="stone", name="LedgeOne")
    d.ground(-2.25, 0.6, 2.5, depth=0.6, material="stone", name="LedgeTwo")
    d.trap("TrapFire119", 1.35, -2.2)
    d.trap("TrapFire119", -1.35, 0.6)
    d.star(2.4, 2.8)
    d.goal(-2.7, 1.6, 1.6, 2.0)
    d.man(-2.7, -2.8, held=True)
    d.lose_sound("fire")
    d.solve(swipe(54, 3.0), swipe(90, 4.5), swipe(90, 0.6), swipe(124, 0.6))
    return d


@level("challenge", 12)
def challenge_12():
    # The corridor with the door and the icicle, on two floors now: through the door upstairs,
    # drop down the hole at the end, and run back along the floor below under an icicle that falls
    # every four seconds. The door opens just while the icicle lies, so the moment to leave the
    # door matters for the run beneath.
    d = LevelDesign("challenge", 12, "night")
    d.hard = True
    d.side_walls()
    d.block(0, 3.0, 7.0, 1.6, "stone", name="UpperRoof")
    d.block(-0.75, -0.4, 5.5, 1.8, "stone", name="MiddleFloor")
    d.ground(0, -3.0, 7.0, depth=5.0, material="stone", name="LowerFloor")
    d.trap("TrapDoorSpecialLevel1", -1.6, 0.5)
    d.trap("TrapIce135", 0.4, -2.05)
    d.goal(-1.85, -2.15, 3.3, 1.7, pose_offset=(-3.0, -3.0))
    d.man(-3.0, 1.3, held=True)
    d.lose_sound("hit")
    d.solve(swipe(30, 2.2), swipe(50, 0.6), swipe(126, 5.0))
    return d


@level("challenge", 13)
def challenge_13():
    # The lift again, slower now and resting three seconds at the top, beside a door that swings
    # every two seconds: the door is open as the lift arrives, but the star is above; hop for it
    # while the lift rests, land back on it, and be through the door as it opens again, before
    # the lift sinks away.
    d = LevelDesign("challenge", 13, "workshop")
    d.hard = True
    d.side_walls()
    d.ground(0, -4.5, 7.0, material="wood", name="Floor")
    for x in (1.0, -0.55, -2.1):
        d.trap("Spikes", x, -4.5)
    d.tween_box(2.6, -3.9, move=(0, 4.2), duration=3.0, size=(1.6, 0.4), wood=True)
    d.ground(-0.85, 0.5, 5.3, depth=0.6, material="wood", name="Shelf")
    d.block(-0.85, 2.9, 5.3, 0.6, "wood", name="ShelfRoof")
    d.block(0.4, 2.3, 0.7, 0.6, "wood", name="DoorLintel")
    d.trap("TrapDoorSpecialLevel1", 0.4, 0.5)
    d.star(2.8, 2.3)
    d.goal(-1.8, 1.35, 3.4, 1.7, pose_offset=(-3.0, 0.5))
    d.man(2.95, -2.9)
    d.lose_sound("hit")
    d.solve(swipe(94, 3.1), swipe(129, 2.5))
    return d


@level("challenge", 14)
def challenge_14():
    # The stars over the spikes, riding now: one on a little lift going up and down, one hanging
    # under a carriage going to and fro up high. Land on the lift to take the first and ride it
    # up, hop when the carriage passes over, then come down to the flag.
    d = LevelDesign("challenge", 14, "dusk")
    d.hard = True
    d.side_walls()
    d.ground(-2.9, -2.6, 1.2, depth=6.0, material="stone", name="StartLedge")
    d.ground(0, -4.5, 4.6, name="Floor")
    d.ground(2.9, -2.6, 1.2, depth=6.0, material="stone", name="GoalLedge")
    for x in (-1.55, 0.0, 1.55):
        d.trap("Spikes", x, -4.5)
    lift = d.shuttle((-0.7, -3.0), (-0.7, 0.6), speed=1.2, w=1.2)
    d.star(0, 0.7, parent=lift)
    carriage = d.shuttle((1.6, 3.3), (-2.4, 3.3), speed=0.6, w=0.8)
    d.star(0, -0.7, parent=carriage)
    d.goal(2.9, -1.6, 1.2, 2.0)
    d.man(-2.9, -1.8, held=True)
    d.lose_sound("hit")
    d.solve(swipe(72, 1.0), swipe(88, 1.0), swipe(30, 0.4))
    return d


@level("challenge", 15)
def challenge_15():
    # A stone bridge under two icicles that fall together every four seconds from high up, and a
    # star lying in the middle of the bridge between them: leap past the first before it falls,
    # land on the star, let the icicles fall and melt, then hop on past the second to the flag.
    d = LevelDesign("challenge", 15, "night")
    d.hard = True
    d.side_walls()
    d.water(0, -4.6, 7.0)
    d.ground(0, -1.6, 7.0, depth=1.0, material="stone", name="Bridge")
    d.block(0, 5.2, 7.0, 0.8, "stone", name="IcicleBeam")
    d.trap("TrapIce135", -1.8, 4.05)
    d.trap("TrapIce135", 1.5, 4.05)
    d.star(-0.15, -0.9)
    d.ground(3.05, -0.4, 0.9, depth=1.3, material="stone", name="Step")
    d.goal(3.05, 0.6, 0.9, 2.0)
    d.man(-3.0, -0.8, held=True)
    d.lose_sound("hit")
    d.solve(swipe(75, 0.6), swipe(63, 3.2))
    return d


@level("challenge", 16)
def challenge_16():
    # The last of the ladder, over the lava: the flag rides a lift up and down on the right; one
    # star waits on a rock in the lava beside a burner, another high over the middle past a
    # swinging saw. Down to the rock, up past the saw, then meet the lift where it will be.
    d = LevelDesign("challenge", 16, "volcano")
    d.hard = True
    d.side_walls()
    d.lava(0, -4.8, 7.0)
    d.ground(-2.95, 0.0, 1.1, depth=1.0, material="stone", name="StartLedge")
    d.ground(-0.6, -3.0, 2.8, depth=1.8, material="stone", name="LavaRock")
    d.block(0.65, -2.7, 0.3, 0.6, "stone", name="RockLip")
    d.trap("TrapFire75", -1.65, -3.0)
    d.star(-0.5, -2.2)
    d.star(-0.9, 2.4)
    d.saw(0.9, -0.8, range_=-2.7, speed=1.6)
    lift = d.shuttle((2.2, -3.2), (2.2, 1.8), speed=1.25, w=1.6)
    d.goal(0, 0.95, 1.4, 1.5, parent=lift)
    d.focus(0, 1.05, parent=lift)
    d.man(-3.0, 0.8, held=True)
    d.lose_sound("fire")
    d.solve(swipe(0, 2.5), swipe(95, 1.4), swipe(95, 0.6), swipe(35, 0.8))
    return d
