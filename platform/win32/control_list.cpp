// The report list: one column headed by the caption.
#include <algorithm>

#include "platform/win32/text.h"
#include "platform/win32/ui.h"

namespace ql::win32 {

namespace {

// Rows are added and read by index through ItemList. Only column 0 is made by create(), and an
// item's index is its position.
class ReportList : public Control, public ItemList {
public:
    using Control::Control;
    void create() override {
        if (!createWindow(WC_LISTVIEWW, "", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_TABSTOP, WS_EX_CLIENTEDGE))
            return;
        // Full-row selection lets a click anywhere on a row select it.
        SendMessageW(hwnd, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
        std::wstring heading = wide(data.caption);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        // The column spans the control less 24 pixels, at least 20; e.g. a width of 200 gives 176.
        column.cx = std::max(20, width - 24);
        // The list view wants a writable pointer; `heading` outlives the message.
        column.pszText = &heading[0];
        SendMessageW(hwnd, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
    }
    bool readInt(Prop prop, int& value) override {
        if (prop != Prop::SelectedItem) return false;
        // Searching from −1 starts at the first item; the result is −1 when nothing is selected.
        value = static_cast<int>(SendMessageW(hwnd, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
        return true;
    }
    bool writeInt(Prop prop, int value) override {
        if (prop != Prop::SelectedItem) return false;
        LVITEMW state{};
        state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        state.state = 0;
        // Index −1 clears selection and focus from every item. A negative value stops here,
        // leaving nothing selected.
        SendMessageW(hwnd, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
        if (value >= 0) {
            state.state = LVIS_SELECTED | LVIS_FOCUSED;
            SendMessageW(hwnd, LVM_SETITEMSTATE, value, reinterpret_cast<LPARAM>(&state));
        }
        return true;
    }
    int itemCount() override { return static_cast<int>(SendMessageW(hwnd, LVM_GETITEMCOUNT, 0, 0)); }
    int addItem(const std::string& caption) override {
        std::wstring text = wide(caption);
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        // Appends at the end; the result is the new index, or −1 on failure.
        item.iItem = itemCount();
        item.pszText = &text[0];
        return static_cast<int>(SendMessageW(hwnd, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    }
    std::string itemText(int item, int column) override {
        if (item < 0 || item >= itemCount()) return "";
        // Texts longer than 1023 characters come back cut; n is the count copied.
        std::wstring buffer(1024, L'\0');
        LVITEMW get{};
        get.iSubItem = column;
        get.pszText = &buffer[0];
        get.cchTextMax = static_cast<int>(buffer.size());
        int n = static_cast<int>(SendMessageW(hwnd, LVM_GETITEMTEXTW, item, reinterpret_cast<LPARAM>(&get)));
        return narrow(buffer.data(), n);
    }
    void setItemText(int item, int column, const std::string& text) override {
        if (item < 0 || item >= itemCount()) return;
        std::wstring value = wide(text);
        LVITEMW set{};
        set.iSubItem = column;
        set.pszText = &value[0];
        SendMessageW(hwnd, LVM_SETITEMTEXTW, item, reinterpret_cast<LPARAM>(&set));
    }
    void deleteItem(int item) override {
        // Later items move down one index.
        if (item >= 0 && item < itemCount()) SendMessageW(hwnd, LVM_DELETEITEM, item, 0);
    }
};

}  // namespace

std::unique_ptr<Control> makeReportList(Win32Ui& ui, WindowRec& w, const ControlData& d, int id) {
    return std::make_unique<ReportList>(ui, w, d, id);
}

}  // namespace ql::win32
