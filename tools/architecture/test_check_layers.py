#!/usr/bin/env python3
"""The include-graph check on small source trees: what it must refuse and what it must let by."""
import os
import tempfile
import unittest

import check_layers

LAYERS = {
    "all": ["engine", "sdk/I*.h"],
    "ui": ["gameplay", "core"],
    "gameplay": ["core"],
    "core": [],
    "forbidden-in-game": ["SDL*"],
}


def tree(files):
    root = tempfile.mkdtemp()
    for path, text in files.items():
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), "w", encoding="utf-8") as f:
            f.write(text)
    return root


class CheckLayersTest(unittest.TestCase):
    CASES = [
        # (name, files, layers, expected problem fragments; none means clean)
        ("views above the model", {"ui/A.cpp": '#include "gameplay/B.h"\n#include "ui/A.h"\n'},
         LAYERS, []),
        ("engine and sdk interfaces from anywhere",
         {"core/A.cpp": '#include "engine/scene/Scene.h"\n#include "sdk/IAnalytics.h"\n'},
         LAYERS, []),
        ("model reaching up into the views", {"gameplay/A.cpp": '#include "ui/B.h"\n'}, LAYERS,
         ["gameplay/A.cpp:1: gameplay may not include ui/B.h"]),
        ("an sdk implementation header", {"core/A.h": '#include "sdk/Services.h"\n'}, LAYERS,
         ["core may not include sdk/Services.h"]),
        ("a library header in game code", {"ui/A.cpp": "#include <SDL2/SDL.h>\n"}, LAYERS,
         ["<SDL2/SDL.h>"]),
        ("a circle the list allows",
         {"gameplay/A.cpp": '#include "ui/B.h"\n', "ui/B.cpp": '#include "gameplay/A.h"\n'},
         dict(LAYERS, gameplay=["core", "ui"]), ["circle: gameplay -> ui -> gameplay"]),
    ]

    def test_cases(self):
        for name, files, layers, expected in self.CASES:
            with self.subTest(name):
                problems = check_layers.check(tree(files), layers)
                if not expected:
                    self.assertEqual(problems, [])
                for fragment in expected:
                    self.assertTrue(any(fragment in p for p in problems), (fragment, problems))

    def test_the_written_list_reads_and_has_no_circle(self):
        here = os.path.dirname(os.path.abspath(__file__))
        layers = check_layers.read_layers(os.path.join(here, "layers.txt"))
        game = {f: {t for t in layers[f] if t in check_layers.GAME_FOLDERS}
                for f in check_layers.GAME_FOLDERS}
        self.assertIsNone(check_layers.find_circle(game))


if __name__ == "__main__":
    unittest.main()
