// The chart: a pie of two items, its title above and a legend per item with
// its value ("已使用：1047"), drawn with GDI. Each paint makes its own pens and
// brushes and frees them, so however often it is redrawn nothing is kept.
#include <cmath>

#include "platform/win32/drawn_control.h"
#include "platform/win32/text.h"

namespace ql::win32 {

namespace {

// Window class name passed to createDrawn for every chart.
const wchar_t* const chartClass = L"QlChart";
// Colours of item 0 (the slice) and item 1 (the rest), used in the same order for the legend
// swatches.
const COLORREF itemColours[2] = {RGB(221, 75, 57), RGB(76, 165, 80)};

// Keeps the title, the current item and two values. A write of ItemValue goes to the item that
// CurrentItem last chose, so CurrentItem must be written before each value.
class Chart : public DrawnControl {
public:
    Chart(Win32Ui& ui, WindowRec& window, const ControlData& data, int id)
        : DrawnControl(ui, window, data, id), title_(data.caption) {}

    // The title is its window text too, for screen readers.
    void create() override { createDrawn(chartClass, 0); }

    // Title and Caption both read the same string.
    bool readText(Prop prop, std::string& value) override {
        if (prop != Prop::Title && prop != Prop::Caption) return false;
        value = title_;
        return true;
    }
    // Before create() there is no window, so only title_ changes; create() is expected to use
    // title_ as the window text.
    bool writeText(Prop prop, const std::string& value) override {
        if (prop != Prop::Title && prop != Prop::Caption) return false;
        title_ = value;
        if (hwnd) SetWindowTextW(hwnd, wide(title_).c_str());
        redraw();
        return true;
    }
    bool readInt(Prop prop, int& value) override {
        if (prop != Prop::CurrentItem) return false;
        value = current_;
        return true;
    }
    // Stores any value unchecked; writeReal then ignores the values while it is outside 0 and 1.
    bool writeInt(Prop prop, int value) override {
        if (prop != Prop::CurrentItem) return false;
        current_ = value;
        return true;
    }
    // Repaints only when the value really changes. It returns true even when the value is ignored,
    // so the runtime does not handle ItemValue itself.
    bool writeReal(Prop prop, double value) override {
        if (prop != Prop::ItemValue) return false;
        if (current_ >= 0 && current_ < 2 && values_[current_] != value) {
            values_[current_] = value;
            redraw();
        }
        return true;
    }

private:
    // invalidate leaves a hidden chart alone; it is painted whole when it shows.
    void redraw() {
        invalidate(hwnd);
    }

    // Lays out a title line at the top, a square pie below it on the left and two legend lines to
    // the right of the pie.
    void draw(HDC dc, const RECT& r) override {
        Selection selectedFont(dc, font());
        FillRect(dc, &r, GetSysColorBrush(COLOR_WINDOW));
        FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNSHADOW));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));

        TEXTMETRICW tm;
        GetTextMetricsW(dc, &tm);
        // Each line is the font height plus 4, e.g. a height of 16 gives 20.
        const int line = tm.tmHeight + 4;
        RECT titleArea{r.left + 4, r.top + 4, r.right - 4, r.top + 4 + line};
        std::wstring title = wide(title_);
        DrawTextW(dc, title.c_str(), -1, &titleArea, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);

        const int top = titleArea.bottom + 4;
        // The pie side fits both the height below the title (less 8) and half the width (less 16).
        // For example, a 300×200 chart with 20-pixel lines puts the pie top at 28, giving min(164,
        // 134) = 134. A chart too small for either limit gets 0.
        const int size = std::max(0, std::min<int>(r.bottom - top - 8, (r.right - r.left) / 2 - 16));
        RECT pie{r.left + 12, top, r.left + 12 + size, top + size};
        drawPie(dc, pie);

        // The two legend lines are 2×line tall, so starting at size/2 − line centres them on the
        // pie; e.g. 67 − 20 puts them 47 below the pie top.
        int x = pie.right + 16, y = top + std::max(0, size / 2 - line);
        for (int i = 0; i < 2; ++i, y += line) {
            // A 12-pixel swatch, centred in its line.
            RECT swatch{x, y + (line - 12) / 2, x + 12, y + (line - 12) / 2 + 12};
            // The temporary brush lives until the end of the statement, so it is freed right after
            // FillRect.
            FillRect(dc, &swatch, Brush(CreateSolidBrush(itemColours[i])).get());
            FrameRect(dc, &swatch, GetSysColorBrush(COLOR_BTNSHADOW));
            // Caption followed by the rounded value, e.g. 1046.6 gives 1047; an item without a
            // caption shows the number alone.
            std::string legend = (i < (int)data.items.size() ? data.items[i] : std::string()) +
                                 std::to_string(static_cast<long long>(std::llround(values_[i])));
            std::wstring text = wide(legend);
            RECT area{x + 18, y, r.right - 4, y + line};
            DrawTextW(dc, text.c_str(), -1, &area, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
    }

    // Item 0 is the slice from the top, clockwise; item 1 the rest.
    void drawPie(HDC dc, const RECT& area) {
        // Pies narrower than 4 pixels are not drawn.
        if (area.right - area.left < 4) return;
        // Negative values count as zero. A zero total draws a plain disc in the button-face colour
        // with no slice.
        double a = std::max(0.0, values_[0]), b = std::max(0.0, values_[1]), total = a + b;
        // The pen and brushes are declared before their selections, so they
        // leave the DC before they are deleted.
        Pen pen(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW)));
        Brush rest(CreateSolidBrush(total > 0 ? itemColours[1] : GetSysColor(COLOR_BTNFACE)));
        Brush slice;
        Selection selectedPen(dc, pen.get());
        Selection selectedBrush(dc, rest.get());
        Ellipse(dc, area.left, area.top, area.right, area.bottom);
        // Item 0's share of the circle, e.g. a = 1 and b = 3 gives 90 degrees.
        double sweep = total > 0 ? 360.0 * a / total : 0;
        // A slice under half a degree is skipped. From 359.5 degrees up, item 0's colour fills the
        // whole disc.
        if (sweep > 0.5) {
            slice.reset(CreateSolidBrush(itemColours[0]));
            selectedBrush.select(slice.get());
            if (sweep >= 359.5) {
                Ellipse(dc, area.left, area.top, area.right, area.bottom);
            } else {
                const double pi = 3.14159265358979323846;
                // The area is square, so the horizontal half-width serves as the radius.
                double cx = (area.left + area.right) / 2.0, cy = (area.top + area.bottom) / 2.0, radius = cx - area.left;
                // Pie sweeps counter-clockwise, so ending at the top (90°) and starting `sweep`
                // degrees earlier gives a clockwise slice from the top; e.g. a sweep of 90 starts
                // at 3 o'clock.
                double from = (90 - sweep) * pi / 180, to = 90 * pi / 180;  // counter-clockwise from `from` to `to`
                // Screen y grows downward, hence cy minus the sine.
                Pie(dc, area.left, area.top, area.right, area.bottom, (int)std::lround(cx + radius * std::cos(from)),
                    (int)std::lround(cy - radius * std::sin(from)), (int)std::lround(cx + radius * std::cos(to)),
                    (int)std::lround(cy - radius * std::sin(to)));
            }
        }
    }

    std::string title_;
    // Starts at 0, so a first value with no CurrentItem goes to item 0.
    int current_ = 0;
    double values_[2] = {0, 0};
};

}  // namespace

std::unique_ptr<Control> makeChart(Win32Ui& ui, WindowRec& window, const ControlData& data, int id) {
    return std::make_unique<Chart>(ui, window, data, id);
}

}  // namespace ql::win32
