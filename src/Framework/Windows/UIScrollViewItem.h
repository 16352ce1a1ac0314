#pragma once

#include "Framework/Windows/UIItem.h"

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

}  // namespace ZorvikFramework
