#pragma once
// What a ListView asks of the code that owns its items. Views of the same kind are
// interchangeable: a view scrolled out is kept and bound again to another item of its kind.

namespace engine {

class GameObject;
class ListView;

class IListViewDataSource {
public:
    virtual ~IListViewDataSource() = default;
    virtual int GetItemCount(ListView& list) = 0;
    // Canvas units along the list's axis.
    virtual float GetItemSize(ListView& list, int index) = 0;
    virtual int GetViewKind(ListView& /*list*/, int /*index*/) { return 0; }
    // A new view of `kind`; the list moves it under its content and sizes it. Null skips the item.
    virtual GameObject* MakeView(ListView& list, int kind) = 0;
    // Fills a view, new or recycled, for `index`.
    virtual void BindView(ListView& list, GameObject& view, int index) = 0;
    // A view left the visible range and was put aside (switched off).
    virtual void OnViewRecycled(ListView& /*list*/, GameObject& /*view*/, int /*index*/) {}
};

}  // namespace engine
