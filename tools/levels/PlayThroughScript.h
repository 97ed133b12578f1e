#pragma once
// The script of a player going through the first levels of a fresh install, as the window tests
// and the window benchmarks play it: each level won with its stored solution, the gift that the
// win of level 7 brings turned down, Next pressed, and the rooms that the coins of the first five
// levels open (60 a new level, 250 open them) closed again on the way to the next level.

#include <string>

inline std::string PlayThroughScript(int levels) {
    std::string script = "{\"until\": \"level loaded\"}\n";
    for (int level = 1; level <= levels; ++level) {
        script +=
            "{\"solve\": true}\n"
            "{\"until\": \"level won\", \"timeout\": 20}\n"
            "{\"until\": \"screen Win\", \"timeout\": 10}\n"
            "{\"wait\": 3.2}\n";
        if (level == 7)
            script +=
                "{\"until\": \"popup GiftPopup\", \"timeout\": 5}\n"
                "{\"wait\": 2.0}\n"
                "{\"tap\": \"GiftPopup/btnNoThanks\"}\n"
                "{\"wait\": 0.5}\n";
        script += "{\"tap\": \"Win/btnNextLevel\"}\n";
        if (level == 5)
            script +=
                "{\"until\": \"screen RoomPopup\", \"timeout\": 10}\n"
                "{\"wait\": 1}\n"
                "{\"tap\": \"RoomPopup/btnClose\"}\n";
        script += "{\"until\": \"screen GamePlay\", \"timeout\": 10}\n";
    }
    return script;
}
