"""Challenge levels 17 to 30: the late rungs of the daily ladder, each mixing two or three of the
game's ideas (a goal riding a shuttle, saws with a cannon, timed jets with geysers, a door behind
falling icicles, lava watched by dragons, a bounce off the walls)."""

from levelkit import LevelDesign, swipe
from registry import level


@level("challenge", 17)
def challenge_17():
    # The ferry: the goal rides a raft over the lava; fetch the star hanging over the pool, then
    # drop onto the raft as it passes under. The dragon by the lava guards the far rock.
    d = LevelDesign("challenge", 17, "volcano")
    d.side_walls()
    d.ground(-2.7, -2.6, 1.6, depth=6.0, material="stone", name="StartRock")
    d.lava(0.4, -5.2, 4.6)
    d.ground(3.1, -4.7, 0.8, depth=4.0, material="stone", name="FarRock")
    d.trap("TrapDragon", 2.9, -4.7, flip=True)
    raft = d.shuttle((2.3, -3.3), (-0.8, -3.3), speed=1.0, w=2.0)
    d.goal(0, 0.95, 1.8, 1.5, parent=raft, focus=(0.6, -2.3))
    d.star(-0.5, 2.4)
    d.man(-2.8, -1.8, held=True)
    d.lose_sound("fire")
    d.solve(swipe(72, 5.5, 0.2), swipe(84, 0.5, 0.2))
    return d


@level("challenge", 18)
def challenge_18():
    # Over the cannon: it sits on a block between you and the flag and shoots anything that
    # flies low in front of it, so the way is high, over its sight, under the swinging saw.
    d = LevelDesign("challenge", 18, "workshop")
    d.side_walls()
    d.ground(0, -4.5, 7.0, material="wood", name="Floor")
    d.ground(-1.2, -3.6, 1.0, depth=0.9, material="stone", name="Pedestal")
    d.cannon(-1.2, -3.6)
    d.ground(2.65, -3.6, 1.7, depth=0.9, material="wood", name="GoalBlock")
    d.goal(2.65, -2.4, 1.5, 2.4)
    d.saw(-1.8, -1.2, 3.4, 1.7)
    d.man(-2.8, -3.7, held=True)
    d.lose_sound("hit")
    d.solve(swipe(86, 4.5, 0.2), swipe(60, 0.6, 0.2))
    return d


@level("challenge", 19)
def challenge_19():
    # Steam and fire: a timed jet guards the lip of the terrace and a geyser the lip of the
    # flag's shelf. Wait for the jet to rest, cross, fetch the star and be on the shelf before
    # the geyser blows again.
    d = LevelDesign("challenge", 19, "night")
    d.side_walls()
    d.ground(-2.25, -4.5, 2.5, material="stone", name="Floor")
    d.ground(0.45, -3.0, 2.9, depth=5.6, material="stone", name="Terrace")
    d.trap("TrapFire119", -0.4, -3.0, name="Jet")
    d.ground(2.75, -0.6, 1.5, depth=8.0, material="stone", name="Shelf")
    d.trap("TrapWater88", 1.85, -0.6, name="Geyser")["scale"] = [1, 2.0]
    d.star(0.5, 1.8)
    d.goal(2.85, 0.6, 1.2, 2.4)
    d.man(-2.6, -3.7, held=True)
    d.lose_sound("fire")
    d.solve(swipe(68, 3.5, 0.2), swipe(90, 0.6, 0.2), swipe(58, 0.6, 0.2))
    return d


@level("challenge", 20)
def challenge_20():
    # The hatch: the way up is a trapdoor that opens every other two seconds, and the icicle
    # over it drops through the moment it opens. Let the icicle fall past, then jump up
    # through the hatch before it shuts.
    d = LevelDesign("challenge", 20, "snow")
    d.side_walls()
    d.ground(0, -4.5, 7.0, material="ice", name="Floor")
    d.block(-2.55, -2.2, 1.9, 0.4, "stone", name="CeilingLeft")
    d.block(2.3, -2.2, 2.4, 0.4, "stone", name="CeilingRight")
    hatch = d.trap("TrapDoorSpecialLevel1", -1.6, -2.2, name="Hatch")
    hatch["rotation"] = -90
    hatch["scale"] = [1, 1.8]
    d.block(-0.25, 1.6, 1.6, 0.3, "stone", name="Beam")
    d.trap("TrapIce135", -0.25, 1.0)
    d.goal(2.3, -0.8, 2.0, 2.4)
    d.man(-1.7, -3.7, held=True)
    d.lose_sound("hit")
    d.solve(swipe(78, 2.4, 0.2), swipe(62, 0.5, 0.2))
    d.hard = True
    return d


@level("challenge", 21)
def challenge_21():
    # The slot: the flag waits in a narrow slot between a tall pillar and the wall. Fly over
    # the pillar into the wall and let it drop you in, between two swings of the saw.
    d = LevelDesign("challenge", 21, "dusk")
    d.side_walls()
    d.screen_walls()
    d.ground(-1.05, -4.5, 4.9, name="Floor")
    d.ground(1.9, -1.2, 1.0, depth=7.4, material="stone", name="Pillar")
    d.ground(2.95, -3.4, 1.1, depth=5.2, material="stone", name="SlotFloor")
    d.goal(2.95, -2.2, 1.0, 2.4)
    d.saw(-1.3, 0.4, 2.8, 1.4)
    d.man(-2.6, -3.7, held=True)
    d.lose_sound("hit")
    d.solve(swipe(69, 2.2, 0.2), swipe(60, 0.6, 0.2))
    return d


@level("challenge", 22)
def challenge_22():
    # The lava lift: a plank sinks into the glow, rests, rises and rests at the top. Under the
    # rock roof there is no way up but the lift; ride it and, from its top, leap over the
    # dragon that guards the flag's shelf.
    d = LevelDesign("challenge", 22, "volcano")
    d.side_walls()
    d.ground(-2.85, -3.0, 1.3, depth=5.6, material="stone", name="StartRock")
    d.block(-2.55, -0.6, 1.9, 0.5, "stone", name="Roof")
    d.lava(0.65, -5.0, 5.7)
    d.tween_box(-1.1, -0.6, move=(0, -3.0), duration=3.0, size=(1.8, 0.4), wood=True)
    d.ground(2.4, 1.3, 2.2, depth=0.5, material="stone", name="GoalShelf")
    d.trap("TrapDragon", 1.95, 1.3, flip=True)
    d.goal(3.0, 2.5, 1.0, 2.4)
    d.man(-2.9, -2.2, held=True)
    d.lose_sound("fire")
    d.solve(swipe(30, 3.5, 0.2), swipe(83, 6.5, 0.2), swipe(62, 0.6, 0.2))
    d.hard = True
    return d


@level("challenge", 23)
def challenge_23():
    # The charged doorway: a crate lift carries you up, rests and sinks again. The flag's ledge
    # is fenced by an arc that crackles three seconds on, three off, and the star is on the
    # other side. Ride up, hop to the star, wait out the arc and cross while it is quiet.
    d = LevelDesign("challenge", 23, "workshop")
    d.side_walls()
    d.ground(0, -4.5, 7.0, material="wood", name="Floor")
    d.tween_box(-0.5, -4.3, move=(0, 4.0), duration=3.0, size=(1.6, 0.4), wood=True)
    d.ground(-2.75, -0.1, 1.5, depth=0.4, material="wood", name="StarLedge")
    d.star(-2.75, 1.0)
    fence = d.trap("TrapElectric", 0.9, 1.45, fields={"TrapElectric": {"delayStart": 0.0}})
    fence["rotation"] = -90
    d.ground(2.85, -0.1, 1.3, depth=0.4, material="wood", name="GoalLedge")
    d.goal(2.85, 1.1, 1.2, 2.4)
    d.man(-0.5, -3.3)
    d.lose_sound("electric")
    d.solve(swipe(130, 3.5, 0.2), swipe(55, 5.5, 0.2))
    return d


@level("challenge", 24)
def challenge_24():
    # The ice lift: the flag rides a platform up and down across the gorge, over a floor of
    # spikes. You start in a low alcove and can leap only from the open edge of the cliff, which
    # is under an icicle that drops every four seconds. Step out between two drops and leap as
    # the flag comes level.
    d = LevelDesign("challenge", 24, "snow")
    d.side_walls()
    d.ground(0, -4.5, 7.0, material="ice", name="Floor")
    for x in (-0.95, 0.6):
        d.trap("Spikes", x, -4.5)
    d.ground(-2.4, -0.6, 2.2, depth=3.9, material="stone", name="Cliff")
    d.block(-2.8, 1.55, 1.4, 0.5, "stone", name="AlcoveRoof")
    d.block(-1.75, 3.2, 1.2, 0.3, "stone", name="Beam")
    d.trap("TrapIce135", -1.75, 2.6)
    lift = d.shuttle((2.45, 2.6), (2.45, -3.4), speed=1.5, w=1.7)
    d.goal(0, 0.85, 1.3, 1.3, parent=lift, focus=(2.4, -0.3))
    d.man(-2.9, 0.2, held=True)
    d.lose_sound("hit")
    d.solve(swipe(0, 4.0, 0.2), swipe(60, 0.6, 0.2))
    d.hard = True
    return d


@level("challenge", 25)
def challenge_25():
    # Two saws chop up and down over the burners in the hall, one rising while the other
    # falls; the star hangs in the first one's path. Take the star as that saw drops away and
    # fly on over the second to the flag's block.
    d = LevelDesign("challenge", 25, "night")
    d.side_walls()
    d.ground(0, -4.5, 7.0, material="stone", name="Floor")
    d.trap("TrapFire75", -1.0, -4.5)
    d.trap("TrapFire75", 1.0, -4.5)
    d.saw(-1.0, 0.8, -4.0, 2.0, vertical=True)
    d.saw(1.0, -3.2, 4.0, 2.0, vertical=True)
    d.star(-1.0, -0.5)
    d.ground(2.75, -3.4, 1.5, depth=1.2, material="stone", name="GoalBlock")
    d.goal(2.8, -2.2, 1.3, 2.4)
    d.man(-2.7, -3.7, held=True)
    d.lose_sound("fire")
    d.solve(swipe(72, 2.7, 0.2), swipe(60, 0.5, 0.2))
    return d


@level("challenge", 26)
def challenge_26():
    # Two ferries: a platform shuttles over the pool, through a tall geyser's spout, and the
    # flag rides a lift up and down by the far wall; a rock roof keeps the leap low. Drop onto
    # the platform as it comes by, keep out of the spout, and jump across as the flag comes
    # level.
    d = LevelDesign("challenge", 26, "dusk")
    d.side_walls()
    d.ground(-2.85, -1.2, 1.3, depth=7.4, material="stone", name="StartRock")
    d.water(0.65, -4.9, 5.7)
    d.ground(0.4, -4.2, 1.2, depth=1.0, material="stone", name="GeyserRock")
    d.trap("TrapWater88", 0.4, -4.2, name="Geyser")["scale"] = [1, 2.4]
    d.block(-0.75, 0.8, 5.5, 0.5, "stone", name="Roof")
    d.shuttle((-1.3, -2.4), (1.1, -2.4), speed=0.9, w=1.6)
    lift = d.shuttle((2.75, -3.2), (2.75, 1.6), speed=1.2, w=1.4)
    d.goal(0, 0.85, 1.2, 1.3, parent=lift, focus=(2.6, -0.5))
    d.man(-2.9, -0.4, held=True)
    d.lose_sound("water")
    d.solve(swipe(7, 4.3, 0.2), swipe(66, 1.1, 0.2))
    d.hard = True
    return d


@level("challenge", 27)
def challenge_27():
    # The crucible: you start on a plank lift at the bottom of a lava pit whose mouth is
    # strung with an arc, three seconds on and three off. Ride up, jump out while the arc is
    # quiet, fetch the star on the left rim and cross back over the pit to the flag.
    d = LevelDesign("challenge", 27, "volcano")
    d.side_walls()
    d.ground(-2.55, -0.8, 1.9, depth=7.8, material="stone", name="LeftRim")
    d.ground(2.55, -0.8, 1.9, depth=7.8, material="stone", name="RightRim")
    d.lava(0, -5.0, 3.2)
    d.tween_box(0, -4.2, move=(0, 2.6), duration=3.0, size=(2.2, 0.4), wood=True)
    d.trap("TrapElectric", 0, -0.8, fields={"TrapElectric": {"delayStart": 4.5}})
    d.star(-2.7, 0.8)
    d.goal(2.7, 0.4, 1.4, 2.4)
    d.man(0, -3.2)
    d.lose_sound("electric")
    d.solve(swipe(100, 2.8, 0.2), swipe(120, 0.6, 0.2), swipe(70, 4.5, 0.2), swipe(60, 0.6, 0.2))
    return d


@level("challenge", 28)
def challenge_28():
    # The furnace door: the flag is in the store room behind a door that opens every other two
    # seconds, a fire jet burns on its step three seconds in seven and a saw chops up and down
    # in the way. One low leap, timed for the door, the jet and the saw together.
    d = LevelDesign("challenge", 28, "workshop")
    d.side_walls()
    d.ground(0, -4.5, 7.0, material="wood", name="Floor")
    d.block(1.7, 2.7, 0.8, 7.6, "stone", name="StoreWall")
    d.trap("TrapDoorSpecialLevel1", 1.7, -4.5, name="Door")["scale"] = [1, 2.2]
    d.trap("TrapFire119", 1.0, -4.5, name="Jet")
    d.saw(-1.2, -4.0, 3.0, 1.5, vertical=True)
    d.goal(2.8, -3.3, 1.2, 2.4)
    d.man(-2.8, -3.7, held=True)
    d.lose_sound("fire")
    d.solve(swipe(54, 5.2, 0.2))
    d.hard = True
    return d


@level("challenge", 29)
def challenge_29():
    # The snow spiral: one long flight in four swipes. The first star is in a tall geyser's
    # column, the second under an icicle that drops every four seconds, and the flag on a ledge
    # back over your head. Take the column while the geyser rests, the icicle's path between
    # two drops, and curl back to the flag.
    d = LevelDesign("challenge", 29, "snow")
    d.side_walls()
    d.ground(0, -4.5, 7.0, material="ice", name="Floor")
    d.trap("TrapWater88", 2.6, -4.5, name="Geyser")["scale"] = [1, 2.6]
    d.star(2.6, -1.8)
    d.block(0.3, 4.7, 1.4, 0.3, "stone", name="Beam")
    d.trap("TrapIce135", 0.3, 4.1)
    d.star(0.3, 1.8)
    d.ground(-2.65, 0.6, 1.7, depth=0.5, material="ice", name="GoalLedge")
    d.goal(-2.7, 1.8, 1.5, 2.4)
    d.man(-2.2, -3.7, held=True)
    d.lose_sound("water")
    d.solve(swipe(51, 3.0, 0.2), swipe(60, 0.6, 0.2), swipe(115, 0.5, 0.2), swipe(120, 0.6, 0.2))
    d.hard = True
    return d


@level("challenge", 30)
def challenge_30():
    # The last crossing: a lava lake at night, a cannon on a rock in the middle watching the
    # low road, a saw sweeping the high one past the star, and the flag riding a raft on the far
    # side. Fly over the cannon's sight for the star when the saw is away and come down on the
    # raft as it comes by.
    d = LevelDesign("challenge", 30, "night")
    d.side_walls()
    d.ground(-2.85, -2.8, 1.3, depth=5.8, material="stone", name="StartRock")
    d.lava(0.65, -5.0, 5.7)
    d.ground(-0.6, -2.6, 1.0, depth=2.6, material="stone", name="CannonRock")
    d.cannon(-0.6, -2.6)
    d.saw(-1.6, 1.0, 2.8, 1.4)
    d.star(-0.3, 1.9)
    raft = d.shuttle((2.6, -2.2), (1.0, -2.2), speed=0.8, w=1.6)
    d.goal(0, 0.9, 1.4, 1.4, parent=raft, focus=(1.8, -1.3))
    d.man(-2.9, -2.0, held=True)
    d.lose_sound("fire")
    d.solve(swipe(85, 5.0, 0.2), swipe(69, 0.7, 0.2))
    d.hard = True
    return d
