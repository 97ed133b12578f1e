"""Levels 69-80: the last stretch. Every element is in play, routes take three or four swipes,
and each level is a set piece of its own; level 80 is the grand climb that closes the game."""

from levelkit import LevelDesign, swipe
from registry import level


@level("normal", 69)
def level_69():
    """The crate lift: a plank carries the ragdoll up the left side, rests at the top for three
    seconds and sinks again. From the top, a jump for the star above, then a fling right over the
    swinging saw onto the goal tower."""
    d = LevelDesign("normal", 69, "forest")
    d.side_walls()
    d.ground(0.0, -5.5, 7.0, name="PitFloor")
    for x in (-1.4, 0.2):
        d.trap("Spikes", x, -5.5)
    d.tween_box(-2.6, -4.6, move=(0, 4.2), duration=3.0, size=(1.6, 0.4), wood=True)
    d.ground(2.65, 0.6, 1.7, depth=6.1, material="wood", name="GoalTower")
    d.saw(0.0, 1.2, 1.6, 1.4)
    d.star(-2.2, 3.4)
    d.goal(2.65, 1.8, 1.6, 2.4)
    d.man(-2.6, -3.6)
    d.lose_sound("hit")
    d.solve(swipe(90, 3.0, 0.2), swipe(55, 0.6, 0.2))
    return d


@level("normal", 70)
def level_70():
    """Under the rock: a crag hangs into the lagoon from the sky and no jump gets over it. The way
    is the low tunnel beneath, where a geyser spouts as the level begins: wait for it, slide
    through, then climb the crag's far face for the star and drop onto the goal rock."""
    d = LevelDesign("normal", 70, "lake")
    d.side_walls()
    d.water(0.0, -5.0, 7.0)
    d.ground(-2.75, -2.6, 1.5, depth=5.0, material="stone", name="StartRock")
    d.ground(-0.25, -3.7, 3.5, depth=3.0, material="stone", name="TunnelFloor")
    d.trap("TrapWater88", -1.4, -3.7)
    d.block(-0.55, 3.5, 2.1, 10.2, "stone", name="Crag")
    d.ground(2.5, -1.2, 2.0, depth=7.0, material="stone", name="GoalRock")
    d.star(1.0, 1.4)
    d.goal(2.6, 0.0, 1.7, 2.4)
    d.man(-3.0, -1.8)
    d.lose_sound("water")
    d.solve(swipe(20, 1.6, 0.2), swipe(10, 1.2, 0.2), swipe(90, 0.7, 0.2), swipe(80, 0.6, 0.2))
    return d


def curtain_wall(d, x0, x1, floor, delay, arc):
    """A wall hanging from the sky down to 2.9 above the floor, and in the doorway beneath it an
    electric fence stood on end: its arc is a curtain at x = arc, its posts lie along the floor
    and the wall's foot and jut out to the left."""
    mid = floor + 1.6
    node = d.trap("TrapElectric", arc - 1.2, mid, fields={"TrapElectric": {"delayStart": delay}})
    node["rotation"] = -90
    foot = mid + 1.6
    d.block((x0 + x1) / 2, (foot + 8.5) / 2, x1 - x0, 8.5 - foot, "stone", name="HangingWall")
    return node


@level("normal", 71)
def level_71():
    """The power doorways: two walls hang from the sky and under each an electric curtain
    fills the doorway; the curtains take turns. Slip under the first while it rests, use the
    wait for the second to fetch the star above the yard between them, then slip under the
    second."""
    d = LevelDesign("normal", 71, "night")
    d.side_walls()
    d.ground(0.0, -3.2, 7.0, depth=5.5, material="stone", name="Floor")
    curtain_wall(d, -2.0, -1.2, -3.2, 0.0, -1.9)
    curtain_wall(d, 1.2, 2.0, -3.2, 4.0, 1.9)
    d.star(-0.3, 2.0)
    d.goal(2.75, -2.0, 1.4, 2.4)
    d.man(-3.2, -2.4)
    d.lose_sound("electric")
    d.solve(swipe(72, 3.0, 0.2), swipe(90, 1.0, 0.2), swipe(90, 0.7, 0.2), swipe(52, 2.9, 0.2))
    return d


def wall_jet(d, x, y, facing_right=True):
    """A timed fire jet set into a wall, blowing sideways (3 s on, 4 s off)."""
    node = d.trap("TrapFire119", x, y)
    node["rotation"] = -90 if facing_right else 90
    return node


@level("normal", 72)
def level_72():
    """The crater: a lava lake, a dragon on the middle rock and a burner at the lip of the goal
    niche. Land short of the dragon and jump for the star above the rock, swerve left in the air
    to the star over the high ledge, then fling yourself across the crater into the niche
    before the burner lights again."""
    d = LevelDesign("normal", 72, "volcano")
    d.hard = True
    d.side_walls()
    d.lava(0.0, -5.0, 7.0)
    d.ground(-2.85, -3.4, 1.3, depth=4.0, material="stone", name="StartLedge")
    d.ground(-0.4, -2.6, 2.8, depth=5.0, material="stone", name="MiddleRock")
    d.trap("TrapDragon", 0.45, -2.6)
    d.ground(-2.85, 0.6, 1.3, depth=0.6, material="stone", name="HighLedge")
    d.ground(2.45, 1.2, 2.1, depth=8.0, material="stone", name="Rim")
    d.block(2.45, 5.1, 2.1, 2.4, "stone", name="Overhang")
    d.trap("TrapFire119", 1.85, 1.2)
    d.star(-1.0, -0.4)
    d.star(-2.85, 1.9)
    d.goal(2.85, 2.4, 1.2, 2.4)
    d.man(-3.0, -2.6)
    d.lose_sound("fire")
    d.solve(swipe(82, 4.2, 0.2), swipe(90, 0.9, 0.2), swipe(125, 0.4, 0.2), swipe(55, 1.1, 0.2))
    return d


@level("normal", 73)
def level_73():
    """A breather: the garden gate in the tall fence swings open and shut every two seconds.
    Leap low over the pond, through the star and the gate while it stands open."""
    d = LevelDesign("normal", 73, "meadow")
    d.side_walls()
    d.ground(-2.35, -4.0, 2.3, depth=4.5, name="NearBank")
    d.water(-0.2, -4.6, 2.0)
    d.ground(2.15, -4.0, 2.7, depth=4.5, name="FarBank")
    d.trap("TrapDoorSpecialLevel1", 1.3, -4.0)
    d.block(1.3, 3.35, 0.8, 10.4, "wood", name="GateWall")
    d.star(-0.2, -3.0)
    d.goal(2.6, -2.8, 1.7, 2.4)
    d.man(-2.8, -3.2)
    d.lose_sound("water")
    d.solve(swipe(52, 1.9, 0.2))
    return d


def icicle(d, x, ceiling):
    """An icicle holder hung under a ceiling whose underside is at `ceiling`."""
    return d.trap("TrapIce135", x, ceiling - 0.75)


@level("normal", 74)
def level_74():
    """The ice cave: two galleries joined by a chimney, icicles dropping together every four
    seconds. Dash out of the upper gallery before the first drop, swing up the chimney for the
    star, let yourself fall to its foot and wait there for the lower gallery's ice to vanish,
    then dash along it to the goal before the next drop."""
    d = LevelDesign("normal", 74, "snow")
    d.side_walls()
    d.ground(0.0, -4.0, 7.0, depth=4.5, material="ice", name="CaveFloor")
    d.block(-0.75, -0.9, 5.5, 1.0, "ice", name="MiddleSlab")
    d.block(-0.75, 3.2, 5.5, 1.6, "ice", name="Roof")
    icicle(d, -0.6, -1.4)
    icicle(d, 1.0, -1.4)
    icicle(d, 0.6, 2.4)
    icicle(d, -0.9, 2.4)
    d.star(2.75, 2.2)
    d.goal(-2.75, -2.8, 1.4, 2.4)
    d.man(-3.0, 0.4)
    d.lose_sound("hit")
    d.solve(swipe(50, 0.6, 0.2), swipe(85, 1.0, 0.2), swipe(128, 2.3, 0.2))
    return d


def piston_saw(d, x, low, high, speed):
    """A saw that rises from `low` to `high` and sinks again, for ever."""
    return d.saw(x, low, high - low, speed, vertical=True)


@level("normal", 75)
def level_75():
    """The saw mill: saws rise and sink in the gaps between the benches like pistons, each at its
    own pace. Cross each gap as its saw goes down, and jump for the star over the middle bench
    on the way."""
    d = LevelDesign("normal", 75, "workshop")
    d.side_walls()
    d.ground(0.0, -5.2, 7.0, depth=3.5, material="wood", name="Floor")
    for x in (-1.4, 1.3):
        d.trap("Spikes", x, -5.2)
    d.ground(-2.8, -2.2, 1.4, depth=3.0, material="wood", name="StartBench")
    d.ground(-0.1, -1.4, 1.2, depth=3.8, material="wood", name="MiddleBench")
    d.ground(2.8, -0.6, 1.4, depth=4.6, material="wood", name="GoalBench")
    piston_saw(d, -1.25, -4.4, -1.0, 1.9)
    piston_saw(d, 1.3, -3.6, 0.6, 1.4)
    d.star(-0.1, 1.1)
    d.goal(2.8, 0.6, 1.3, 2.4)
    d.man(-2.9, -1.4, held=True)
    d.lose_sound("hit")
    d.solve(swipe(75, 0.6, 0.2), swipe(90, 1.2, 0.2), swipe(65, 1.0, 0.2))
    return d


@level("normal", 76)
def level_76():
    """The furnace chimney: fire jets blow across the chimney from both walls, all on the same
    beat. Wait for them to die down, then climb in three quick swipes past the star and hop out
    onto the roof before they roar again."""
    d = LevelDesign("normal", 76, "dusk")
    d.side_walls()
    d.ground(-0.2, -4.6, 2.2, depth=4.0, material="stone", name="ChimneyFloor")
    d.block(-2.4, -2.45, 2.2, 12.1, "stone", name="LeftStack")
    d.block(2.2, -3.35, 2.6, 10.3, "stone", name="RightStack")
    wall_jet(d, -1.35, -2.2, facing_right=True)
    wall_jet(d, 0.95, -0.4, facing_right=False)
    wall_jet(d, -1.35, 1.4, facing_right=True)
    d.star(-0.2, 0.5)
    d.goal(2.6, 3.0, 1.6, 2.4)
    d.man(-0.2, -3.8, held=True)
    d.lose_sound("fire")
    d.solve(swipe(90, 3.1, 0.2), swipe(90, 0.8, 0.2), swipe(90, 0.8, 0.2), swipe(30, 0.7, 0.2))
    return d


@level("normal", 77)
def level_77():
    """The fort: burners line the yard, and the cannon on the wall fires once at whatever comes
    into its sight. Leap up out of the yard, jump again through the star above the burners and
    swerve onto the tower; keep moving and the ball only finds the place you have left."""
    d = LevelDesign("normal", 77, "forest")
    d.side_walls()
    d.ground(0.0, -4.5, 7.0, depth=4.0, name="Floor")
    d.ground(-2.95, 0.0, 1.1, depth=0.4, material="stone", name="CannonLedge")
    d.cannon(-3.0, 0.0)
    d.trap("TrapFire", -0.55, -4.5)
    d.trap("TrapFire75", 0.8, -4.5)
    d.ground(2.75, -0.6, 1.5, depth=3.9, material="wood", name="Tower")
    d.star(0.3, 0.5)
    d.goal(2.75, 0.6, 1.4, 2.4)
    d.man(-2.8, -3.7)
    d.lose_sound("hit")
    d.solve(swipe(75, 0.8, 0.2), swipe(75, 0.7, 0.2), swipe(20, 0.8, 0.2))
    return d


@level("normal", 78)
def level_78():
    """The pier lift: the beach and everything built on it keep to the bottom of the screen. A
    geyser spouts on the sand and a lift runs up and down beside the pier. Hop over the spent
    geyser onto the lift when it is down, ride it up, jump for the star and land on the pier."""
    d = LevelDesign("normal", 78, "lake")
    d.side_walls()
    top = -4.2
    beach = d.following_ground(top, 7.0)

    def on_beach(y):
        """Height above the carrier's centre of a point at world height y on 9:16 screens."""
        return y - (top - 0.75)

    d.trap("TrapWater88", -0.7, on_beach(top), parent=beach)
    d.shuttle((0.8, on_beach(0.8)), (0.8, on_beach(-3.7)), speed=1.5, w=2.0, parent=beach)
    d.ground(2.8, on_beach(0.6), 1.4, depth=1.0, material="stone", name="Pier", parent=beach)
    d.block(2.8, on_beach(-2.6), 0.4, 5.4, "wood", name="PierPost", order=2, parent=beach)
    d.star(0.5, on_beach(2.9), parent=beach)
    d.goal(2.8, on_beach(1.8), 1.3, 2.4, parent=beach)
    d.focus(2.8, on_beach(1.9), parent=beach)
    d.man(-2.8, -3.4)
    d.lose_sound("water")
    d.solve(swipe(75, 2.1, 0.2), swipe(90, 3.6, 0.2), swipe(20, 0.7, 0.2),
            tall=[swipe(74, 1.9, 0.2), swipe(95, 3.4, 0.2), swipe(20, 0.7, 0.2)])
    return d


@level("normal", 79)
def level_79():
    """The night shift: the workshop runs on the clock. Slip through the gate while it stands
    open and hop onto the lift as it comes down, ride it up, jump for the star above it, then
    fling yourself over the post into the loft while the electric fence around the goal
    rests."""
    d = LevelDesign("normal", 79, "workshop")
    d.side_walls()
    d.ground(0.0, -4.5, 7.0, depth=4.0, material="wood", name="ShopFloor")
    d.trap("TrapDoorSpecialLevel1", -1.5, -4.5)
    d.block(-1.5, -1.8, 0.8, 2.4, "wood", name="GateWall")
    d.block(-1.25, -0.8, 4.5, 0.4, "wood", name="Loft")
    d.shuttle((2.3, -0.8), (2.3, -4.3), speed=1.2, w=2.3)
    d.trap("TrapElectric", -1.95, -0.6, fields={"TrapElectric": {"delayStart": 3.0}})
    d.star(2.4, 1.6)
    d.goal(-1.95, 0.6, 2.4, 2.4)
    d.man(-2.9, -3.7)
    d.lose_sound("electric")
    d.solve(swipe(52, 2.0, 0.2), swipe(90, 3.4, 0.2), swipe(125, 0.9, 0.2))
    return d


@level("normal", 80)
def level_80():
    """The summit, the last climb: over the lava and the dragon onto the lift, up past the saw,
    off at the top before the fire jet wakes, up the ledges for the stars and into the goal on
    the peak, where the cannon keeps watch."""
    d = LevelDesign("normal", 80, "night")
    d.hard = True
    d.side_walls()
    d.screen_walls()
    d.lava(0.0, -5.6, 7.0)
    d.ground(-2.75, -4.2, 1.5, depth=4.0, material="stone", name="StartLedge")
    d.ground(-0.1, -4.8, 1.0, depth=2.0, material="stone", name="DragonRock")
    d.trap("TrapDragon", -0.1, -4.8)
    d.shuttle((2.6, 0.4), (2.6, -4.4), speed=1.6, w=1.6)
    d.star(0.6, -2.0)
    wall_jet(d, 3.55, 1.4, facing_right=False)
    d.ground(-2.0, 0.2, 3.0, depth=0.5, material="stone", name="MiddleLedge")
    d.saw(-0.8, 0.75, -1.8, 0.9)
    d.ground(-2.95, 4.3, 1.1, depth=0.4, material="stone", name="CannonLedge")
    d.cannon(-3.0, 4.3)
    d.ground(2.75, 3.2, 1.5, depth=0.5, material="stone", name="Peak")
    d.star(0.0, 2.0)
    d.goal(2.75, 4.4, 1.4, 2.4)
    d.man(-2.9, -3.4)
    d.lose_sound("fire")
    d.solve(swipe(60, 4.55, 0.2), swipe(127, 3.6, 0.2), swipe(55, 0.8, 0.2), swipe(55, 0.75, 0.2))
    return d
