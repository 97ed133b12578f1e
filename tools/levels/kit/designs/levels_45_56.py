"""Levels 45-56: the volcano, the lake and the forest. Lava pools, dragons guarding ledges,
burners that flare when the hero comes near, rafts drifting over water and lava, geysers, goals
that ride a raft, and stars hung over the hazards."""

from levelkit import LevelDesign, swipe
from registry import level

BOTTOM = -8.8  # below the lowest screen edge: rocks and banks reach down past it


def rock(d, x, top, w, material="stone", name="Rock"):
    """A rock, bank or pillar standing up from below the screen."""
    return d.ground(x, top, w, depth=top - BOTTOM, material=material, name=name)


@level("normal", 45)
def level_45():
    # The raft drifts across the lava: hop on while it is near, then up to the ledge.
    d = LevelDesign("normal", 45, "volcano")
    d.side_walls()
    d.lava(0.0, -5.0, 7.0, depth=4.2)
    rock(d, -2.75, -1.0, 1.5, name="StartRock")
    rock(d, 2.85, -2.2, 1.3, name="Ledge")
    d.shuttle((-1.3, -3.6), (1.0, -3.6), 0.9, w=2.0)
    d.star(-0.4, -2.8)
    d.goal(2.85, -1.1, 1.3, 2.2)
    d.man(-3.0, -0.2)
    d.lose_sound("fire")
    d.solve(swipe(0, 0.8, 0.2), swipe(72, 1.2, 0.2))
    return d


@level("normal", 46)
def level_46():
    # The star hangs in the geyser's column: land on the stepping stone once the jet has died.
    d = LevelDesign("normal", 46, "lake")
    d.side_walls()
    d.water(0.0, -4.7, 7.0, depth=4.2)
    rock(d, 2.85, -4.2, 1.3, "grass", "Bank")
    rock(d, 0.4, -3.6, 2.0, name="SteppingStone")
    d.trap("TrapWater88", 0.4, -3.6)
    d.star(0.4, -2.3)
    rock(d, -2.75, -2.0, 1.5, "grass", "HighBank")
    d.goal(-2.75, -0.9, 1.4, 2.2)
    d.man(2.8, -3.4)
    d.lose_sound("water")
    d.solve(swipe(104, 0.8, 0.2), swipe(118, 1.2, 0.2))
    return d


@level("normal", 47)
def level_47():
    # A dragon sits on the branch, guarding the goal behind it: up from the stump, then over its
    # head while it rests between breaths.
    d = LevelDesign("normal", 47, "forest")
    d.side_walls()
    rock(d, 0.0, -4.5, 7.0, "grass", "Floor")
    rock(d, -2.8, -2.5, 1.4, "grass", "Stump")
    d.trap("Spikes", -0.9, -4.5)
    d.trap("Spikes", 0.65, -4.5)
    d.block(2.05, -1.2, 2.9, 0.4, "wood", name="Branch")
    d.block(2.9, -2.95, 0.6, 3.1, "wood", name="Trunk")
    d.trap("TrapDragon", 1.3, -1.0, flip=True)
    d.goal(2.75, 0.1, 1.4, 2.2)
    d.man(-3.0, -1.7)
    d.lose_sound("fire")
    d.solve(swipe(85, 0.8, 0.2), swipe(55, 0.5, 0.2))
    return d


@level("normal", 48)
def level_48():
    # Hard: the goal sits on the dragon's column, but the star waits low over the lava. Leap
    # over both, catch the raft under the star, then climb back up behind the dragon's head.
    d = LevelDesign("normal", 48, "volcano")
    d.hard = True
    d.side_walls()
    d.lava(0.0, -5.0, 7.0, depth=4.2)
    rock(d, 3.05, 0.2, 0.9, name="StartPillar")
    rock(d, 0.5, -1.4, 2.8, name="DragonColumn")
    d.trap("TrapDragon", 1.2, -1.4)
    d.shuttle((-2.85, -3.9), (-2.85, -0.6), 0.9, w=1.2)
    d.star(-2.85, -2.3)
    d.goal(-0.25, -0.3, 1.2, 2.2)
    d.man(2.9, 1.0)
    d.lose_sound("fire")
    d.solve(swipe(125, 0.8, 0.2), swipe(60, 4.5, 0.2))
    return d


@level("normal", 49)
def level_49():
    # A breather: the friend drifts on a raft across the lake; leap from the cliff when the raft
    # comes round below.
    d = LevelDesign("normal", 49, "lake")
    d.side_walls()
    d.water(0.0, -4.8, 7.0, depth=4.1)
    rock(d, 2.7, -0.5, 1.6, "grass", "Cliff")
    raft = d.shuttle((-2.4, -4.4), (-0.6, -4.4), 0.9, w=2.0)
    d.goal(0.0, 1.0, 1.6, 1.8, parent=raft, focus=(-1.5, -3.3), pose_offset=(-0.35, 0.2))
    d.ground(0.9, -4.6, 1.0, depth=0.5, material="stone", name="GeyserRock")
    d.trap("TrapWater88", 0.9, -4.6)
    d.man(3.05, 0.3)
    d.lose_sound("water")
    d.solve(swipe(108, 1.0, 0.2))
    return d


@level("normal", 50)
def level_50():
    # The glade floor is lined with burners that flare at anyone near. A crate glides over them
    # and rests in turns: step onto it while it rests, then up through the star to the goal.
    d = LevelDesign("normal", 50, "forest")
    d.side_walls()
    rock(d, 0.0, -4.5, 7.0, "grass", "Floor")
    rock(d, -2.9, -1.5, 1.2, "grass", "Stump")
    for x in (-1.6, -0.1, 1.4):
        d.trap("TrapFire75", x, -4.5)
    d.tween_box(-1.6, -2.9, move=(2.0, 0.0), duration=3.0, size=(1.8, 0.4), wood=True)
    rock(d, 2.9, -0.9, 1.2, "grass", "HighStump")
    d.star(0.4, -2.0)
    d.goal(2.9, 0.2, 1.2, 2.2)
    d.man(-3.05, -0.7)
    d.lose_sound("fire")
    d.solve(swipe(20, 2.2, 0.2), swipe(67, 1.5, 0.2))
    return d


@level("normal", 51)
def level_51():
    # The star floats in the fire jet's column: wait for the jet to die, land on the column for
    # the star, then drop off into the goal as its raft comes by below.
    d = LevelDesign("normal", 51, "volcano")
    d.side_walls()
    d.lava(0.0, -5.0, 7.0, depth=4.2)
    rock(d, -2.85, 0.5, 1.3, name="StartLedge")
    rock(d, -0.2, -1.5, 1.6, name="JetColumn")
    d.trap("TrapFire119", -0.2, -1.5)
    d.star(-0.2, -0.5)
    raft = d.shuttle((1.6, -3.8), (2.6, -3.8), 0.5, w=1.6)
    d.goal(0.0, 0.95, 1.4, 1.5, parent=raft, focus=(2.1, -2.8), pose_offset=(0.35, 0.2))
    d.man(-3.1, 1.3)
    d.lose_sound("fire")
    d.solve(swipe(0, 3.0, 0.2), swipe(10, 1.4, 0.2))
    return d


@level("normal", 52)
def level_52():
    # Hop onto the raft for the star over the water, then back across to the goal in the cave
    # mouth, between two drops of the icicles.
    d = LevelDesign("normal", 52, "lake")
    d.side_walls()
    d.water(0.0, -4.7, 7.0, depth=4.2)
    rock(d, 0.0, -4.0, 1.8, name="Island")
    d.shuttle((-2.6, -4.3), (-1.5, -4.3), 0.6, w=1.6)
    d.star(-2.4, -2.8)
    d.block(2.35, 0.5, 2.3, 1.0, "stone", name="CaveRoof")
    for x in (2.0, 2.7):
        d.trap("TrapIce135", x, -0.3)
    rock(d, 2.65, -2.8, 1.7, name="CaveShelf")
    d.goal(2.7, -1.8, 1.4, 2.0)
    d.man(-0.35, -3.2)
    d.lose_sound("water")
    d.solve(swipe(150, 0.8, 0.2), swipe(60, 2.0, 0.2))
    return d


@level("normal", 53)
def level_53():
    # Two rhythms: the fire jet in front of the fence rests 4 s of every 7, the gate in the
    # fence opens 2 s of every 4. Jump through the star while the jet rests, then slip through
    # the gate when it opens.
    d = LevelDesign("normal", 53, "forest")
    d.side_walls()
    rock(d, 0.0, -4.5, 7.0, "grass", "Floor")
    d.trap("TrapFire119", -1.45, -4.5)
    d.star(-1.45, -2.7)
    d.block(0.6, 1.15, 0.6, 8.3, "wood", name="Fence")
    d.trap("TrapDoorSpecialLevel1", 0.6, -4.5)
    d.goal(2.2, -3.4, 2.4, 2.2)
    d.man(-3.2, -3.7)
    d.lose_sound("fire")
    d.solve(swipe(80, 3.0, 0.2), swipe(15, 3.1, 0.2))
    return d


@level("normal", 54)
def level_54():
    # A spinning blade rises out of the lava and sinks again, right under the star. Leap the gap
    # while it is down, and lift again in the air to clear the burner on the far side.
    d = LevelDesign("normal", 54, "volcano")
    d.side_walls()
    d.lava(0.0, -5.0, 7.0, depth=4.2)
    rock(d, 2.45, -1.5, 2.1, name="StartRock")
    d.saw(0.25, -4.8, 5.6, 2.8, vertical=True)
    d.star(0.25, 0.9)
    rock(d, -2.3, -0.9, 2.4, name="FarRock")
    d.trap("TrapFire", -1.42, -0.9)
    d.goal(-2.85, 0.2, 1.3, 2.2)
    d.man(2.1, -0.7)
    d.lose_sound("hit")
    d.solve(swipe(125, 2.4, 0.2), swipe(115, 0.4, 0.2))
    return d


@level("normal", 55)
def level_55():
    # A live wire is strung across the mouth of a narrow channel, and the friend's raft drifts to
    # and fro in the channel below. Leap up and drop through the wire while it is dead, as the
    # raft comes under.
    d = LevelDesign("normal", 55, "lake")
    d.side_walls()
    d.water(0.0, -4.8, 7.0, depth=4.1)
    rock(d, -2.85, -1.0, 1.3, "grass", "LeftBank")
    rock(d, 2.85, -1.0, 1.3, "grass", "RightBank")
    for x in (-1.96, 1.96):
        d.block(x, -3.5, 0.4, 2.6, "wood", name="Piling")
    wire = d.trap("TrapElectric", 0.0, -2.2, fields={"TrapElectric": {"delayStart": 0.5}})
    wire["scale"] = [1.35, 1]  # strung across the whole channel
    raft = d.shuttle((-0.85, -4.5), (0.85, -4.5), 0.6, w=1.4)
    d.goal(0.0, 0.9, 1.3, 1.4, parent=raft, focus=(0.0, -3.6), pose_offset=(0.3, 0.2))
    d.man(2.8, -0.2)
    d.lose_sound("electric")
    d.solve(swipe(107, 3.4, 0.2))
    return d


@level("normal", 56)
def level_56():
    # Hard, the last of the stretch: leap the dragon on the crater's spire through the star over
    # its head, land on the lift by the far wall and ride it up by the second star, then jump from
    # its top into the friend's raft gliding high across the crater.
    d = LevelDesign("normal", 56, "volcano")
    d.hard = True
    d.side_walls()
    d.lava(0.0, -5.0, 7.0, depth=4.2)
    rock(d, -2.85, -3.0, 1.3, name="StartRock")
    rock(d, 0.0, -2.0, 1.4, name="Spire")
    d.trap("TrapDragon", 0.0, -2.0)
    d.star(-0.4, 0.3)
    d.shuttle((2.85, -3.9), (2.85, 1.6), 1.1, w=1.2)
    d.star(2.85, 2.8)
    raft = d.shuttle((0.5, 2.6), (-2.2, 2.6), 1.0, w=2.0)
    d.goal(0.0, 0.95, 1.8, 1.5, parent=raft, focus=(-0.8, 3.4), pose_offset=(-0.4, 0.2))
    d.man(-3.1, -2.2)
    d.lose_sound("fire")
    d.solve(swipe(80, 7.3, 0.2), swipe(55, 0.6, 0.2), swipe(115, 3.3, 0.2))
    return d
