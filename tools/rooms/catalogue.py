"""What each room holds: its groups, three items a group with their designs, places, drawing
orders, reactions and how their cells unlock. Item IDs are unique across the rooms: the living
room numbers from 0, the bathroom from 100, the bedroom from 200."""

import bath
import bedroom
import living

# Drawing orders: the room, the wallpaper, wall furniture, floor furniture, the character (50),
# the pet, things drawn over the character, coins.
BACK, WALLPAPER, CARPET, ON_WALL, FURNITURE, PLAYER_ORDER, PET, FRONT, COINS = (
    -20, -10, 5, 10, 30, 50, 55, 60, 70)

# Parts an item shows on a tap.
PARTS = {"cup_steam": living.cup_steam, "sparkle": living.sparkle, "bubbles": bath.bubbles,
         "water_drops": bath.water_drops, "glow": bedroom.glow}


def item(name, art, at, order=FURNITURE, unlock="Coin", default=False, **reactions):
    return {"name": name, "art": art, "at": at, "order": order, "unlock": unlock,
            "default": default, **reactions}


def window(name, art, unlock="Coin", default=False):
    return item(name, art, (-1.55, 2.55), ON_WALL, unlock, default, swap=True)


def sofa(name, art, unlock="Coin", default=False):
    return item(name, art, (-0.95, 1.25), FURNITURE, unlock, default, focus=("sit", (-0.95, 0.98)),
                change_order=True)


def table(name, art, unlock="Coin", default=False):
    return item(name, art, (0.35, -0.05), FURNITURE + 5, unlock, default,
                show=[("cup_steam", (0.05, 0.38), 0.44)])


def shelf(name, art, unlock="Coin", default=False):
    return item(name, art, (1.6, 2.75), ON_WALL, unlock, default, wiggle="RoomShelf",
                show=[("sparkle", (0.45, 0.3), 0.4), ("sparkle", (-0.5, 0.05), 0.3)])


def tivi(name, art, screen, unlock="Coin", default=False):
    return item(name, art, (1.6, 1.45), FURNITURE, unlock, default, focus=("cheer", (1.35, 0.45)),
                show=[("tv_picture", screen[0], screen[1])])


def carpet(name, art, unlock="Coin", default=False):
    return item(name, art, (0.1, 0.0), CARPET, unlock, default, tappable=False)


def pet(name, skin, unlock="Coin", default=False):
    return item(name, None, (0.0, 0.0), PET, unlock, default, pet=skin)


def wallpaper(name, art, unlock="Coin", default=False):
    return item(name, art, (0.0, 3.7), WALLPAPER, unlock, default, tappable=False)


LIVING = {
    "id": 1, "first": 0, "title": "LIVING ROOM", "back": living.living_floor,
    "idle": [(-2.0, -0.55), (-0.6, 0.35), (0.9, -0.6), (2.0, 0.15), (0.3, -0.75)],
    "sleep": (-0.95, 0.98),
    "coins": [(-1.7, -0.4), (-0.2, -0.6), (1.4, -0.35), (2.1, 0.25), (-0.8, 0.3)],
    "pet": [(-2.2, 0.0), (-1.0, -0.7), (1.0, 0.25), (2.2, -0.6)],
    "groups": [
        ("Window", [window("window_classic", living.window_classic, default=True),
                    window("window_arch", living.window_arch),
                    window("window_round", living.window_round, "Video")]),
        ("Sofa", [sofa("sofa_red", living.sofa_red, default=True),
                  sofa("sofa_green", living.sofa_green),
                  sofa("sofa_loveseat", living.sofa_loveseat, "Video")]),
        ("Table", [table("table_wood", living.table_wood, default=True),
                   table("table_glass", living.table_glass),
                   table("table_low", living.table_low, "Video")]),
        ("Shelf", [shelf("shelf_books", living.shelf_books, default=True),
                   shelf("shelf_plants", living.shelf_plants),
                   shelf("shelf_trophy", living.shelf_trophy, "Video")]),
        ("Tivi", [tivi("tv_retro", living.tv_retro, ((-0.09, 0.1), (0.7, 0.6)), default=True),
                  tivi("tv_flat", living.tv_flat, ((0.0, 0.17), (0.96, 0.54))),
                  tivi("tv_console", living.tv_console, ((0.0, 0.21), (0.76, 0.5)), "Video")]),
        ("Carpet", [carpet("carpet_oval", living.carpet_oval, default=True),
                    carpet("carpet_stripes", living.carpet_stripes),
                    carpet("carpet_round", living.carpet_round, "Bonus")]),
        ("Pet", [pet("pet_cat", "default", default=True), pet("pet_dog", "dog"),
                 pet("pet_bunny", "bunny", "Video")]),
        ("Wall", [wallpaper("wall_stripes", living.wall_stripes, default=True),
                  wallpaper("wall_dots", living.wall_dots),
                  wallpaper("wall_bricks", living.wall_bricks, "Video")]),
    ],
}


def tub(name, art, unlock="Coin", default=False):
    return item(name, art, (-1.3, 0.85), FRONT, unlock, default, focus=("bathe", (-1.3, 0.78)),
                show=[("bubbles", (0.0, 0.4), 1.8)])


def sink(name, art, unlock="Coin", default=False):
    return item(name, art, (1.75, 1.66), FURNITURE, unlock, default,
                focus=("brush", (1.45, 0.55)))


def shower(name, art, unlock="Coin", default=False):
    return item(name, art, (0.35, 2.08), FURNITURE, unlock, default,
                focus=("shower", (0.35, 0.95)), show=[("water_drops", (0.0, -0.05), 0.84)])


BATH = {
    "id": 2, "first": 100, "title": "BATHROOM", "back": bath.bathroom_back,
    "idle": [(-1.9, -0.5), (-0.4, 0.2), (0.9, -0.6), (2.0, -0.1)],
    "sleep": (-1.3, 0.78),
    "coins": [(-1.5, -0.5), (0.0, -0.3), (1.3, -0.55), (2.0, 0.2)],
    "groups": [
        ("Bathtub", [tub("tub_claw", bath.tub_claw, default=True), tub("tub_square", bath.tub_square),
                     tub("tub_wood", bath.tub_wood, "Video")]),
        ("Washstand", [sink("sink_pedestal", bath.sink_pedestal, default=True),
                       sink("sink_vanity", bath.sink_vanity),
                       sink("sink_bowl", bath.sink_bowl, "Video")]),
        ("Shower", [shower("shower_curtain", bath.shower_curtain, default=True),
                    shower("shower_glass", bath.shower_glass),
                    shower("shower_rain", bath.shower_rain, "Bonus")]),
    ],
}


def wall3(name, art, unlock="Coin", default=False):
    return wallpaper(name, art, unlock, default)


def bed(name, art, blanket, unlock="Coin", default=False):
    return item(name, art, (-1.1, 1.35), FURNITURE, unlock, default,
                focus=("sleepbed", (-0.8, 1.05)), cover=(blanket, (0.3, -0.06)))


def desk(name, art, unlock="Coin", default=False):
    return item(name, art, (1.55, 1.4), FURNITURE, unlock, default, focus=("write", (1.2, 0.95)))


def lamp(name, art, unlock="Coin", default=False, glow_at=(0.0, 0.6)):
    return item(name, art, (0.45, 1.7), FURNITURE - 2, unlock, default, swap=True,
                show=[("glow", glow_at, 1.4)])


def window3(name, art, unlock="Coin", default=False):
    return item(name, art, (-1.0, 2.6), ON_WALL, unlock, default, swap=True)


BEDROOM = {
    "id": 3, "first": 200, "title": "BEDROOM", "back": bedroom.bedroom_floor,
    "idle": [(-2.0, -0.3), (-0.5, 0.1), (0.8, -0.6), (2.0, 0.2), (0.2, -0.8)],
    "sleep": (-0.8, 1.05),
    "coins": [(-1.8, -0.4), (-0.3, -0.5), (1.1, -0.2), (2.0, -0.6)],
    "groups": [
        ("Room3Wall", [wall3("wall_stars", bedroom.wall_stars, default=True),
                       wall3("wall_flowers", bedroom.wall_flowers),
                       wall3("wall_wood", bedroom.wall_wood, "Video")]),
        ("Room3Bed", [bed("bed_single", bedroom.bed_single, bedroom.blanket_single, default=True),
                      bed("bed_double", bedroom.bed_double, bedroom.blanket_double),
                      bed("bed_canopy", bedroom.bed_canopy, bedroom.blanket_canopy, "Video")]),
        ("Room3Table", [desk("desk_wood", bedroom.desk_wood, default=True),
                        desk("desk_computer", bedroom.desk_computer),
                        desk("desk_dresser", bedroom.desk_dresser, "Video")]),
        ("Room3Lamp", [lamp("lamp_floor", bedroom.lamp_floor, default=True),
                       lamp("lamp_lava", bedroom.lamp_lava, glow_at=(0.0, 0.1)),
                       lamp("lamp_nightstand", bedroom.lamp_nightstand, "Bonus",
                            glow_at=(0.0, 0.28))]),
        ("Room3Window", [window3("window_tall", bedroom.window_tall, default=True),
                         window3("window_moon", bedroom.window_moon),
                         window3("window_shutters", bedroom.window_shutters, "Video")]),
    ],
}

ROOMS = [LIVING, BATH, BEDROOM]
