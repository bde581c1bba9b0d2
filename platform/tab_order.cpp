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

using Controls = std::vector<const ControlData*>;

bool shownOnScreen(const ControlData& c) {
    return c.kind != Kind::Timer && c.kind != Kind::Menu && c.kind != Kind::MenuItem;
}

// Edges that overlap by no more than this still leave a gap between two
// bands: drawn layouts let a label's bottom touch the box below it.
constexpr int kSlack = 4;

// Splits the controls into bands along one axis (rows: by top and height;
// columns: by left and width). A band ends where the next control begins
// below (right of) everything in it.
template <typename Start, typename Size>
std::vector<Controls> bands(Controls controls, Start start, Size size) {
    std::stable_sort(controls.begin(), controls.end(),
                     [&](const ControlData* a, const ControlData* b) { return start(*a) < start(*b); });
    std::vector<Controls> result;
    int end = 0;
    for (const ControlData* c : controls) {
        if (result.empty() || start(*c) >= end - kSlack) {
            result.emplace_back();
            end = start(*c);
        }
        result.back().push_back(c);
        end = std::max(end, start(*c) + size(*c));
    }
    return result;
}

// Controls that overlap both ways (controls over a picture drawn beside
// them): a control whose top lies in the upper half of the first control of
// a row belongs to that row; rows go top to bottom, each left to right.
void overlappingInReadingOrder(Controls controls, Controls& ordered) {
    std::stable_sort(controls.begin(), controls.end(),
                     [](const ControlData* a, const ControlData* b) { return a->top < b->top; });
    for (size_t i = 0; i < controls.size();) {
        const ControlData* first = controls[i];
        size_t end = i + 1;
        while (end < controls.size() && controls[end]->top < first->top + std::max(1, first->height / 2)) ++end;
        std::stable_sort(controls.begin() + static_cast<long>(i), controls.begin() + static_cast<long>(end),
                         [](const ControlData* a, const ControlData* b) {
                             return a->left != b->left ? a->left < b->left : a->top < b->top;
                         });
        i = end;
    }
    ordered.insert(ordered.end(), controls.begin(), controls.end());
}

// Reading order of controls side by side on one surface: first the rows
// that a horizontal gap separates, top to bottom; a row that holds more
// than one column (a column of buttons beside a tall box) is read column by
// column, left to right; and so on inside each, until nothing divides.
void readingOrder(const Controls& controls, Controls& ordered) {
    if (controls.size() <= 1) {
        ordered.insert(ordered.end(), controls.begin(), controls.end());
        return;
    }
    std::vector<Controls> parts = bands(
        controls, [](const ControlData& c) { return c.top; }, [](const ControlData& c) { return c.height; });
    if (parts.size() == 1)
        parts = bands(
            controls, [](const ControlData& c) { return c.left; }, [](const ControlData& c) { return c.width; });
    if (parts.size() == 1) {
        overlappingInReadingOrder(controls, ordered);
        return;
    }
    for (const Controls& part : parts) readingOrder(part, ordered);
}

// Appends the controls under `parent` (empty: the window) in reading order,
// page by page when the parent is a tab control; each container is entered
// where it stands.
void visit(const WindowData& window, const std::string& parent, std::vector<std::string>& order, int depth) {
    if (depth > 32) return;
    Controls siblings;
    for (const auto& c : window.controls)
        if (c.parent == parent && shownOnScreen(c)) siblings.push_back(&c);
    std::stable_sort(siblings.begin(), siblings.end(),
                     [](const ControlData* a, const ControlData* b) { return a->page < b->page; });
    Controls ordered;
    for (auto page = siblings.begin(); page != siblings.end();) {
        auto next = std::find_if(page, siblings.end(), [&](const ControlData* c) { return c->page != (*page)->page; });
        readingOrder(Controls(page, next), ordered);
        page = next;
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
