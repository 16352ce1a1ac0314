#pragma once

#include "Framework/Windows/UIItem.h"

#include <typeindex>
#include <vector>

namespace ZorvikFramework {

/// A cell of a list, bound to one row of a table.
template <class Row>
class UIScrollViewItem : public UIItem {
public:
    int index = 0;

    Row* TableItem() const { return m_tableItem; }
    void SetTableItem(Row* row) {
        m_tableItem = row;
        OnSetTableItem();
    }

protected:
    virtual void OnSetTableItem() {}
    bool IsLayoutElement() const override { return true; }

private:
    Row* m_tableItem = nullptr;
};

/// The pool of one kind of item in a list, and the rows that it shows.
struct UIItemData {
    std::type_index type = typeid(void);
    std::vector<Ref<UIItem>> itemList;
    int minIndex = -1;  // the row before the first one shown
    int maxIndex = 0;   // and the one after the last
    int Count = 0;      // rows
    std::vector<int> CanUseIndexList;

    /// Closes every item; the list keeps their handles.
    void DestroyAllItems() const {
        for (const Ref<UIItem>& item : itemList) {
            if (item)
                item->Close();
        }
    }
};

}  // namespace ZorvikFramework
