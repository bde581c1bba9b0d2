#include "platform/tab_order.h"

#include <algorithm>

namespace ql {

bool takesFocus(Kind kind) {
    switch (kind) {
        case Kind::PictureButton:
        case Kind::Button:
        case Kind::TabControl:
        case Kind::CheckBox:
        case Kind::Edit:
        case Kind::PasswordEdit:
        case Kind::MultiLineEdit:
        case Kind::ComboBox:
        case Kind::TreeView:
        case Kind::ReportList: return true;
        default: return false;
    }
}

namespace {

bool shownOnScreen(const ControlData& c) {
    return c.kind != Kind::Timer && c.kind != Kind::Menu && c.kind != Kind::MenuItem;
}

// Appends the controls under `parent` (empty: the window) in reading order.
// Siblings form rows: a control whose top lies in the upper half of the
// first control of a row belongs to that row (a label a few pixels lower
// than its edit box, a panel beside a tall list); rows go top to bottom,
// each left to right.
void visit(const WindowData& window, const std::string& parent, std::vector<std::string>& order, int depth) {
    if (depth > 32) return;
    std::vector<const ControlData*> siblings;
    for (const auto& c : window.controls)
        if (c.parent == parent && shownOnScreen(c)) siblings.push_back(&c);
    std::stable_sort(siblings.begin(), siblings.end(), [](const ControlData* a, const ControlData* b) {
        return a->page != b->page ? a->page < b->page : a->top < b->top;
    });
    std::vector<const ControlData*> ordered;
    for (size_t i = 0; i < siblings.size();) {
        const ControlData* first = siblings[i];
        size_t end = i + 1;
        while (end < siblings.size() && siblings[end]->page == first->page &&
               siblings[end]->top < first->top + std::max(1, first->height / 2))
            ++end;
        std::stable_sort(siblings.begin() + static_cast<long>(i), siblings.begin() + static_cast<long>(end),
                         [](const ControlData* a, const ControlData* b) {
                             return a->left != b->left ? a->left < b->left : a->top < b->top;
                         });
        ordered.insert(ordered.end(), siblings.begin() + static_cast<long>(i), siblings.begin() + static_cast<long>(end));
        i = end;
    }
    for (const ControlData* c : ordered) {
        if (takesFocus(c->kind)) order.push_back(c->name);
        visit(window, c->name, order, depth + 1);
    }
}

}  // namespace

std::vector<std::string> tabOrder(const WindowData& window) {
    std::vector<std::string> order;
    visit(window, "", order, 0);
    return order;
}

}  // namespace ql
