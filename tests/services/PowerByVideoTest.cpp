// Power bought by a rewarded video on a level of the real game scene, with the local ad networks
// behaving as STICKFLING_REWARDED_ADS says: only a video that runs to the end removes the traps.

#include <cstdlib>

#include "core/LocalStorage.h"
#include "gameplay/Level.h"
#include "sdk/Services.h"
#include "services/RegisterServices.h"
#include "tests/levelflow/LevelFlowScene.h"
#include "ui/GamePlay.h"

class PowerByVideoTest : public LevelFlowTest {
protected:
    int ActiveTraps() const {
        int count = 0;
        for (engine::GameObject* trap : CurrentLevel().traps)
            count += trap->ActiveSelf() ? 1 : 0;
        return count;
    }
};

TEST_F(PowerByVideoTest, OnlyAFinishedVideoBuysThePower) {
    struct Case {
        const char* behaviour;
        int trapsLeft;
    };
    for (const Case c :
         {Case{"fills", 0}, Case{"closedEarly", 3}, Case{"nofill", 3}, Case{"fails", 3}}) {
        SCOPED_TRACE(c.behaviour);
        setenv("STICKFLING_REWARDED_ADS", c.behaviour, 1);
        UseLevel(5, "Full");
        LocalStorage::SetNumberOfPower(0);
        StartOnMainMenu();
        InstallServices(*scene, dataDir.Path());
        PlayLevel(5);
        Run(4.0f);  // the networks start and load
        ASSERT_EQ(ActiveTraps(), 3);
        Screen().OnClickPower();
        Run(1.0f);
        EXPECT_EQ(sdk::Services::Current()->ActiveOverlay() != nullptr,
                  std::string(c.behaviour) == "fills" || std::string(c.behaviour) == "closedEarly");
        Run(20.0f);
        EXPECT_EQ(ActiveTraps(), c.trapsLeft);
        EXPECT_EQ(sdk::Services::Current()->ActiveOverlay(), nullptr);
        scene->Quit();
        scene.reset();
    }
    unsetenv("STICKFLING_REWARDED_ADS");
}
