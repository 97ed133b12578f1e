"""The skin store's catalogue: every cell of the three tabs, page by page.

Keys are not written here: a cell's key is its kind and its index in the tab, given when the
layout is written (make_store_ui.py), so reordering cells here renumbers keys -- only ever append.
"""

# (page type, [(unlock type, id), ...]) per tab. Hat id is HatID (0: no hat); skin id N is the
# skeleton skin "skin-N"; item id is its picture number.
HAT_PAGES = [
    ("PageCoin", [("Coin", i) for i in range(0, 9)]),
    ("PageRewardVideo", [("RewardVideo", i) for i in range(9, 18)]),
    ("PageSpecial", [("Special", i) for i in range(18, 22)]),
    ("PageBonus", [("Bonus", i) for i in range(22, 25)]),
]

SKIN_PAGES = [
    ("PageCoin", [("Coin", i) for i in range(1, 10)]),
    ("PageRewardVideo", [("RewardVideo", i) for i in range(10, 19)]),
    ("PageSpecial", [("Special", i) for i in range(19, 22)]),
    ("PageBonus", [("Bonus", i) for i in range(22, 25)]),
]

ITEM_PAGES = [
    ("PageCoin", [("Coin", i) for i in range(1, 7)]),
    ("PageRewardVideo", [("RewardVideo", i) for i in range(7, 13)]),
]

# Limb tint of each body skin (the costume carries the rest).
SKIN_COLORS = {
    1: "#FFFFFF", 2: "#BFE3FF", 3: "#FFD0D0", 4: "#C8F0C0", 5: "#FFF1B8", 6: "#E3D2FF",
    7: "#FFD9B0", 8: "#BDEDEA", 9: "#FFD3E8", 10: "#5A5E73", 11: "#5B8DEF", 12: "#3D4055",
    13: "#C9CEDF", 14: "#FFFFFF", 15: "#FFE0A8", 16: "#FFFFFF", 17: "#E8F4FF", 18: "#FFD7D7",
    19: "#F2F2EA", 20: "#7C6BD6", 21: "#FFB3B3", 22: "#FFD166", 23: "#FF8A3D", 24: "#9DB07A",
}

# The price of each draw number; the last rung holds for every later draw.
PRICE_LADDER = [(1, 250), (2, 500), (3, 750), (4, 1000), (5, 1250), (6, 1500), (7, 2000),
                (8, 2500), (9, 3000)]
