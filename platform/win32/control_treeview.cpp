// The tree view: one level of items, each with a tick box.
#include "platform/win32/text.h"
#include "platform/win32/ui.h"

namespace ql::win32 {

namespace {

class TreeView : public Control, public TickBoxes {
public:
    using Control::Control;

    void create() override {
        createWindow(WC_TREEVIEWW, "", WS_CHILD | WS_TABSTOP | TVS_SHOWSELALWAYS, WS_EX_CLIENTEDGE);
        if (!hwnd) return;
        // Tick boxes are switched on after creation and before the items go
        // in, as the tree view asks.
        SetWindowLongPtrW(hwnd, GWL_STYLE, GetWindowLongPtrW(hwnd, GWL_STYLE) | TVS_CHECKBOXES);
        for (const auto& caption : data.items) {
            std::wstring text = wide(caption);
            TVINSERTSTRUCTW item{};
            item.hParent = TVI_ROOT;
            item.hInsertAfter = TVI_LAST;
            item.item.mask = TVIF_TEXT;
            item.item.pszText = text.data();
            items_.push_back(reinterpret_cast<HTREEITEM>(
                SendMessageW(hwnd, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item))));
        }
    }

    int ticked(int item) override {
        if (!valid(item)) return 0;
        return TreeView_GetCheckState(hwnd, items_[item]) == 1 ? 1 : 0;
    }

    void setTicked(int item, int checked) override {
        if (valid(item)) TreeView_SetCheckState(hwnd, items_[item], checked ? TRUE : FALSE);
    }

private:
    bool valid(int item) const { return hwnd && item >= 0 && item < static_cast<int>(items_.size()) && items_[item]; }
    std::vector<HTREEITEM> items_;
};

}  // namespace

std::unique_ptr<Control> makeTreeView(Win32Ui& ui, WindowRec& window, const ControlData& data, int id) {
    return std::make_unique<TreeView>(ui, window, data, id);
}

}  // namespace ql::win32
