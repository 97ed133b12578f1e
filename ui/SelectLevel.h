#pragma once
// The level-select screen: a recycling list of rows of numbered level cells and a footer row with
// a cross-promotion slot. It is the list's data source; the list is built once, at the first
// frame, and opening the screen only reloads the views, centred on the current level's row.

#include <memory>
#include <vector>

#include "engine/assets/AssetPath.h"
#include "engine/ui/IListViewDataSource.h"
#include "ui/BaseUI.h"

namespace engine {
class GameObject;
class ListView;
}  // namespace engine

class SelectLevel : public BaseUI, public engine::IListViewDataSource {
public:
    // The list's items.
    struct Data {
        virtual ~Data() = default;
    };
    struct RowData : Data {
        int idRow = 1;  // 1-based
    };
    struct FooterData : Data {};

    static SelectLevel* instance;

    static constexpr float kItemSize = 275.0f;  // canvas units, rows and footer alike

    // Authored.
    engine::ListView* scroller = nullptr;
    engine::AssetPath rowCellViewTemplate;       // prefab with a RowCellView on its root
    engine::AssetPath crossAdsCellViewTemplate;  // prefab with a CrossAdsCellView on its root
    int numberOfCellsPerRow = 3;
    engine::GameObject* btnBack = nullptr;
    engine::GameObject* btnStore = nullptr;

    std::vector<std::unique_ptr<Data>> data;

    void LoadData();
    void OnClickBack();
    void OnClickStore();
    void OnBeginDrag();
    // The row index holding the current level.
    int CurrentLevelRow() const;

    void OnOpen() override;
    void OnClose() override;
    void OnBack() override { OnClickBack(); }

    int GetItemCount(engine::ListView& list) override;
    float GetItemSize(engine::ListView& list, int index) override;
    int GetViewKind(engine::ListView& list, int index) override;
    engine::GameObject* MakeView(engine::ListView& list, int kind) override;
    void BindView(engine::ListView& list, engine::GameObject& view, int index) override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    enum ViewKind { RowKind = 0, FooterKind = 1 };
};
