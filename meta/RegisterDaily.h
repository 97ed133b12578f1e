#pragma once
// Registers the daily features' components (daily reward and quests, challenges, lucky spin).

void RegisterDailyComponents();
