/*
 * Feeds a recycling list with one item per row of levels plus a closing footer, and swaps back to
 * the menu behind a fade. Start registers the screen as data source, then LoadData fills the items
 * and reloads the list, which asks back for count, size and kind and has views made and bound by
 * index. Because views are recycled, BindView sets everything that depends on the index.
 */
#include "ui/SelectLevel.h"

#include <string>

#include "audio/SoundController.h"
#include "core/LocalStorage.h"
#include "engine/assets/Prefab.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ListView.h"
#include "ui/RowCellView.h"
#include "ui/UIController.h"
#include "ui/UIWiring.h"

SelectLevel* SelectLevel::instance = nullptr;

void SelectLevel::Awake() {
    if (!instance) instance = this;
    // LoadData and CurrentLevelRow divide by this value, so a zero must not get past this point.
    if (numberOfCellsPerRow < 1) {
        engine::LogWarning("SelectLevel: field numberOfCellsPerRow must be at least 1; using 3");
        numberOfCellsPerRow = 3;
    }
}

void SelectLevel::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SelectLevel::Start() {
    engine::Ref<SelectLevel> self(this);
    OnButtonClick(btnBack, [self] {
        if (self) self->OnClickBack();
    });
    OnButtonClick(btnStore, [self] {
        if (self) self->OnClickStore();
    });
    if (!scroller) {
        engine::LogError("SelectLevel: field scroller is not set; no level list");
        return;
    }
    scroller->OnDragStarted().AddListener([self] {
        if (self) self->OnBeginDrag();
    });
    // Built once, invisibly: the views exist before the screen is first shown.
    const bool wasShown = container && container->ActiveSelf();
    if (container) {
        container->GetTransform().SetLocalScale(0.0f);
        container->SetActive(true);
    }
    // Set before LoadData, because that ends in a reload which draws on this source.
    scroller->SetDataSource(this);
    LoadData();
    if (container) {
        // The earlier active state returns before the scale does, so a hidden screen does not
        // flash up at full size.
        container->SetActive(wasShown);
        container->GetTransform().SetLocalScale(1.0f);
    }
}

void SelectLevel::LoadData() {
    data.clear();
    const int perRow = numberOfCellsPerRow;
    // Rounds up so that a partly filled last row still gets an item: at 3 per row, 10 levels give
    // 3 full rows plus 1 for the remainder, so 4.
    const int rows =
        LocalStorage::TotalLevel / perRow + (LocalStorage::TotalLevel % perRow ? 1 : 0);
    for (int i = 1; i <= rows; ++i) {
        auto row = std::make_unique<RowData>();
        row->idRow = i;
        data.push_back(std::move(row));
    }
    // The footer goes last, so an index into data is also the zero-based level row that
    // CurrentLevelRow returns.
    data.push_back(std::make_unique<FooterData>());
    if (scroller) scroller->ReloadData();
}

int SelectLevel::CurrentLevelRow() const {
    // Level ids start at 1 and rows at 0: at 3 per row, level 3 gives 2 / 3 = row 0 and level 4
    // gives 3 / 3 = row 1.
    return (LocalStorage::CurrentLevelID() - 1) / numberOfCellsPerRow;
}

void SelectLevel::OnOpen() {
    UIController* ui = UIController::instance;
    // The coin counter is hidden while this screen is open; OnClose shows it again.
    if (ui) SetShown(ui->coinGroup, false);
    BaseUI::OnOpen();
    if (scroller) {
        scroller->ReloadData();
        scroller->JumpTo(CurrentLevelRow(), 0.5f, 0.5f);
    }
    if (SoundController* sound = SoundController::instance)
        sound->PlayBackgroundSound(sound->listMusicSelectLevel);
}

void SelectLevel::OnClose() {
    BaseUI::OnClose();
    if (UIController* ui = UIController::instance) SetShown(ui->coinGroup, true);
}

void SelectLevel::OnClickBack() {
    UIController* ui = UIController::instance;
    if (!ui) return;
    engine::Ref<SelectLevel> self(this);
    // The swap waits until the curtain has closed. The controller is looked up afresh inside,
    // since it may have gone during the fade.
    ui->StartFadeScreen([self] {
        if (!self) return;
        self->OnClose();
        UIController* root = UIController::instance;
        if (auto* menu = root ? root->Find<BaseUI>("MainMenu") : nullptr) menu->OnOpen();
    });
}

void SelectLevel::OnClickStore() {
    UIController* ui = UIController::instance;
    if (ui && ui->menuActions.openStore) {
        ui->menuActions.openStore(false);
        return;
    }
    engine::LogInfo("SelectLevel: the store is not in this build yet");
}

void SelectLevel::OnBeginDrag() {
    if (SoundController* sound = SoundController::instance) sound->PlayAudioClip(sound->scrollPage);
}

// --- The list's data source ---

int SelectLevel::GetItemCount(engine::ListView& /*list*/) {
    return static_cast<int>(data.size());
}

float SelectLevel::GetItemSize(engine::ListView& /*list*/, int /*index*/) {
    return kItemSize;
}

int SelectLevel::GetViewKind(engine::ListView& /*list*/, int index) {
    // The bounds are tested before the element is touched, so an index outside data counts as a
    // footer.
    const bool isRow = index >= 0 && index < static_cast<int>(data.size()) &&
                       dynamic_cast<const RowData*>(data[index].get());
    return isRow ? RowKind : FooterKind;
}

engine::GameObject* SelectLevel::MakeView(engine::ListView& list, int kind) {
    const engine::AssetPath& path =
        kind == RowKind ? rowCellViewTemplate : crossAdsCellViewTemplate;
    auto asset = engine::Prefab::Load(path.path);
    if (!asset) {
        engine::LogError(std::string("SelectLevel: field ") +
                         (kind == RowKind ? "rowCellViewTemplate" : "crossAdsCellViewTemplate") +
                         " '" + path.path + "' could not be loaded");
        return nullptr;
    }
    return engine::Prefab::Instantiate(asset, GetScene(), &list.GetGameObject());
}

void SelectLevel::BindView(engine::ListView& list, engine::GameObject& view, int index) {
    const int perRow = numberOfCellsPerRow;
    if (GetViewKind(list, index) != RowKind) {
        view.SetName("[Cross Ads]");
        return;
    }
    // The object's name counts cells from 0: at 3 per row, index 2 reads "Cell 6 to 8" while the
    // row holds levels 7 to 9.
    view.SetName("Cell " + std::to_string(index * perRow) + " to " +
                 std::to_string(perRow + index * perRow - 1));
    if (auto* row = view.GetComponent<RowCellView>()) {
        // Passes the row index, not a level number; the row works out its levels from it.
        row->SetData(data, index);
    } else {
        engine::LogError(rowCellViewTemplate.path + ": no RowCellView on its root");
    }
}
