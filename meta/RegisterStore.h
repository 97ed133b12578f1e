#pragma once
// The skin store, skin wearing and free-skin offer components and their authored fields.

void RegisterStoreComponents();
