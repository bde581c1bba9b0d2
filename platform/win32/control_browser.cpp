// The browser: the system's web browser control (IWebBrowser2) in a small OLE
// site of our own. Where it cannot be made (no HTML engine, as under Wine run
// without one) the pane shows the address as text and the program goes on.
// OLE is loaded only when the first address is given: a program kept in the
// tray never pays for it. The engine version the program wants is declared
// before the first browser pane is made.
#include "platform/win32/handles.h"
#include "platform/win32/text.h"
#include "platform/win32/libraries.h"
#include "platform/win32/ui.h"

#include <exdisp.h>
#include <exdispid.h>
#include <ocidl.h>
#include <ole2.h>

#include <functional>

namespace ql::win32 {

namespace {

const wchar_t* const paneClass = L"QlBrowserPane";
// The HTML document object of the system's HTML engine.
const CLSID htmlDocumentClass = {0x25336920, 0x03F9, 0x11CF, {0x8F, 0xD0, 0x00, 0xAA, 0x00, 0x68, 0x6F, 0x13}};

// The OLE and automation functions the browser needs, from their libraries
// loaded at run time.
struct OleCalls {
    loaded::OleInitialize initialize = nullptr;
    loaded::OleUninitialize uninitialize = nullptr;
    loaded::CoCreateInstance createInstance = nullptr;
    loaded::SysAllocString allocString = nullptr;
    loaded::SysFreeString freeString = nullptr;

    bool load() {
        HMODULE ole = loadSystemLibrary(L"ole32.dll"), automation = loadSystemLibrary(L"oleaut32.dll");
        initialize = find::OleInitialize(ole);
        uninitialize = find::OleUninitialize(ole);
        createInstance = find::CoCreateInstance(ole);
        allocString = find::SysAllocString(automation);
        freeString = find::SysFreeString(automation);
        // The libraries stay loaded: the browser's objects live in them.
        return initialize && uninitialize && createInstance && allocString && freeString;
    }
};

// Listens to the browser's events (DWebBrowserEvents2) and passes on the
// changes of its status text.
class EventSink final : public IDispatch {
public:
    explicit EventSink(std::function<void(const std::wstring&)> statusText) : statusText_(std::move(statusText)) {}
    void forget() { statusText_ = nullptr; }

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == DIID_DWebBrowserEvents2) {
            *out = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
        return *out = nullptr, E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++refs_; }
    STDMETHODIMP_(ULONG) Release() override {
        ULONG n = --refs_;
        if (n == 0) delete this;
        return n;
    }
    STDMETHODIMP GetTypeInfoCount(UINT* count) override { return *count = 0, S_OK; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** info) override { return *info = nullptr, E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*, UINT*) override {
        if (id == DISPID_STATUSTEXTCHANGE && statusText_ && params && params->cArgs >= 1) {
            const VARIANT& text = params->rgvarg[0];
            statusText_(text.vt == VT_BSTR && text.bstrVal ? std::wstring(text.bstrVal) : std::wstring());
        }
        return S_OK;
    }

private:
    ~EventSink() = default;
    std::function<void(const std::wstring&)> statusText_;
    ULONG refs_ = 1;
};

// The container of one browser: client site, in-place site and frame, all
// answering for the pane window.
class Site final : public IOleClientSite, public IOleInPlaceSite, public IOleInPlaceFrame {
public:
    Site(HWND pane, const OleCalls& ole) : pane_(pane), ole_(ole) {}

    // Makes the browser in the pane; false when the system has none. Its
    // status text goes to `statusText`.
    bool open(std::function<void(const std::wstring&)> statusText) {
        {
            ComPtr<IUnknown> engine;  // the HTML engine, without which no page shows
            if (FAILED(ole_.createInstance(htmlDocumentClass, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, engine.putVoid())))
                return false;
        }
        if (FAILED(ole_.createInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject, object_.putVoid())))
            return false;
        if (FAILED(object_->SetClientSite(this))) return close(), false;
        RECT r;
        GetClientRect(pane_, &r);
        if (FAILED(object_->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, this, 0, pane_, &r)) ||
            FAILED(object_->QueryInterface(IID_IWebBrowser2, browser_.putVoid())))
            return close(), false;
        object_->QueryInterface(IID_IOleInPlaceObject, inPlace_.putVoid());
        browser_->put_Silent(VARIANT_TRUE);  // a page's script errors raise no dialog
        listen(std::move(statusText));
        return true;
    }

    void navigate(const std::wstring& address) {
        if (!browser_) return;
        VARIANT empty{};
        empty.vt = VT_EMPTY;
        FreedBy<BSTR, loaded::SysFreeString> url(ole_.freeString, ole_.allocString(address.c_str()));
        browser_->Navigate(url.get(), &empty, &empty, &empty, &empty);
    }

    void resize() {
        if (!inPlace_) return;
        RECT r;
        GetClientRect(pane_, &r);
        inPlace_->SetObjectRects(&r, &r);
    }

    void close() {
        if (events_) {
            if (eventPoint_) eventPoint_->Unadvise(eventCookie_);
            eventPoint_.reset();
            events_->forget();  // a late event finds no browser
            events_.reset();
        }
        if (inPlace_) inPlace_->InPlaceDeactivate();
        inPlace_.reset();
        browser_.reset();
        if (object_) {
            object_->Close(OLECLOSE_NOSAVE);
            object_->SetClientSite(nullptr);  // the object lets go of this site
        }
        object_.reset();
    }

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
        if (iid == IID_IUnknown || iid == IID_IOleClientSite) *out = static_cast<IOleClientSite*>(this);
        else if (iid == IID_IOleWindow || iid == IID_IOleInPlaceSite) *out = static_cast<IOleInPlaceSite*>(this);
        else if (iid == IID_IOleInPlaceUIWindow || iid == IID_IOleInPlaceFrame) *out = static_cast<IOleInPlaceFrame*>(this);
        else return *out = nullptr, E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++refs_; }
    STDMETHODIMP_(ULONG) Release() override {
        ULONG n = --refs_;
        if (n == 0) delete this;
        return n;
    }
    // IOleClientSite
    STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** m) override { return *m = nullptr, E_NOTIMPL; }
    STDMETHODIMP GetContainer(IOleContainer** c) override { return *c = nullptr, E_NOINTERFACE; }
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }
    // IOleWindow
    STDMETHODIMP GetWindow(HWND* hwnd) override { return *hwnd = pane_, S_OK; }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    // IOleInPlaceSite
    STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnUIActivate() override { return S_OK; }
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** doc, LPRECT pos, LPRECT clip,
                                  LPOLEINPLACEFRAMEINFO info) override {
        *frame = this;
        AddRef();
        *doc = nullptr;
        GetClientRect(pane_, pos);
        GetClientRect(pane_, clip);
        info->fMDIApp = FALSE;
        info->hwndFrame = GetAncestor(pane_, GA_ROOT);
        info->haccel = nullptr;
        info->cAccelEntries = 0;
        return S_OK;
    }
    STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
    STDMETHODIMP DiscardUndoState() override { return E_NOTIMPL; }
    STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
    STDMETHODIMP OnPosRectChange(LPCRECT pos) override {
        if (inPlace_) inPlace_->SetObjectRects(pos, pos);
        return S_OK;
    }
    // IOleInPlaceUIWindow
    STDMETHODIMP GetBorder(LPRECT) override { return E_NOTIMPL; }
    STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return E_NOTIMPL; }
    STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return E_NOTIMPL; }
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
    // IOleInPlaceFrame
    STDMETHODIMP InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return E_NOTIMPL; }
    STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
    STDMETHODIMP RemoveMenus(HMENU) override { return E_NOTIMPL; }
    STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
    STDMETHODIMP TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }

private:
    ~Site() = default;
    HWND pane_;
    const OleCalls& ole_;
    ULONG refs_ = 1;
    ComPtr<IOleObject> object_;
    ComPtr<IWebBrowser2> browser_;
    ComPtr<IOleInPlaceObject> inPlace_;
    ComPtr<EventSink> events_;
    ComPtr<IConnectionPoint> eventPoint_;
    DWORD eventCookie_ = 0;

    void listen(std::function<void(const std::wstring&)> statusText) {
        ComPtr<IConnectionPointContainer> points;
        if (FAILED(browser_->QueryInterface(IID_IConnectionPointContainer, points.putVoid()))) return;
        if (FAILED(points->FindConnectionPoint(DIID_DWebBrowserEvents2, eventPoint_.put()))) return;
        events_.reset(new EventSink(std::move(statusText)));  // holds the sink's first reference
        if (FAILED(eventPoint_->Advise(events_.get(), &eventCookie_))) eventPoint_.reset();
    }
};

// Hosted without a word from its program, the browser control renders every
// page in its oldest document mode (IE 7 standards), whatever engine the
// machine has. A program declares the mode it wants for the exe name it runs
// under, in the current user's feature key (no administrator rights needed);
// the value is written only when it is missing or different, and other
// programs' values are left alone.
void declareBrowserEngine() {
    const DWORD currentEngine = 11001;  // the installed engine's own standards mode
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
        if (n == 0) return debugFailure("browser engine not declared: no exe name", GetLastError());
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    std::wstring exe = path.substr(path.find_last_of(L"\\/") + 1);
    RegistryKey key;
    LONG r = RegCreateKeyExW(HKEY_CURRENT_USER,
                             L"Software\\Microsoft\\Internet Explorer\\Main\\FeatureControl\\FEATURE_BROWSER_EMULATION",
                             0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, key.put(), nullptr);
    if (r != ERROR_SUCCESS) return debugFailure("browser engine not declared: no feature key", r);
    DWORD type = 0, value = 0, size = sizeof value;
    if (RegQueryValueExW(key.get(), exe.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) ==
            ERROR_SUCCESS &&
        type == REG_DWORD && size == sizeof value && value == currentEngine)
        return;
    r = RegSetValueExW(key.get(), exe.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&currentEngine),
                       sizeof currentEngine);
    if (r != ERROR_SUCCESS) debugFailure("browser engine not declared", r);
}

class Browser;
Browser* browserOf(HWND hwnd) { return reinterpret_cast<Browser*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)); }

class Browser : public Control {
public:
    using Control::Control;
    ~Browser() override {
        if (site_) site_->close();
        site_.reset();  // before OLE ends (oleStart_ goes after this body)
    }

    void create() override {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        if (!GetClassInfoExW(ui.instance(), paneClass, &wc)) {
            // The browser's set-up, once, before the first browser control.
            declareBrowserEngine();
            wc.lpfnWndProc = paneProc;
            wc.hInstance = ui.instance();
            wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
            wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
            wc.lpszClassName = paneClass;
            RegisterClassExW(&wc);
        }
        createWindow(paneClass, "", WS_CHILD | WS_CLIPCHILDREN, WS_EX_CLIENTEDGE);
        if (!hwnd) return;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        if (!data.address.empty()) writeText(Prop::Address, data.address);  // its page from the window data
    }

    bool writeText(Prop prop, const std::string& value) override {
        if (prop != Prop::Address) return false;
        address_ = value;
        if (hwnd) SetWindowTextW(hwnd, wide(value).c_str());  // the pane's text, for screen readers
        openOnce();
        if (site_) site_->navigate(wide(value));
        else invalidate(hwnd, TRUE);
        return true;
    }
    bool readText(Prop prop, std::string& value) override {
        if (prop == Prop::StatusText) return value = statusText_, true;
        if (prop != Prop::Address) return false;
        value = address_;
        return true;
    }

private:
    // Makes the browser in the pane the first time it is needed; where that
    // fails the pane keeps showing the address as text.
    void openOnce() {
        if (opened_ || !hwnd) return;
        opened_ = true;
        if (!ole_.load()) return;
        oleStart_ = OleStart(ole_.initialize(nullptr), ole_.uninitialize);
        site_.reset(new Site(hwnd, ole_));  // holds the site's first reference
        // The browser's own news, not a change the program made: always an event.
        auto statusText = [this](const std::wstring& text) {
            std::string now = narrow(text);
            if (now == statusText_) return;
            statusText_ = now;
            if (hasEvent(Event::StatusTextChanged)) raise(Event::StatusTextChanged);
        };
        if (!site_->open(statusText)) site_->close(), site_.reset();
    }

    static LRESULT CALLBACK paneProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        Browser* b = browserOf(hwnd);
        if (b && message == WM_SIZE) {
            if (b->site_) b->site_->resize();
            else InvalidateRect(hwnd, nullptr, TRUE);  // the address wraps anew
        }
        if (b && message == WM_PAINT && !b->site_) {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            RECT r;
            GetClientRect(hwnd, &r);
            InflateRect(&r, -8, -8);
            {
                Selection selected(dc, b->font());
                SetBkMode(dc, TRANSPARENT);
                std::wstring text = wide(b->address_);
                DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX);
            }
            EndPaint(hwnd, &ps);
            return 0;
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }

    OleCalls ole_;
    OleStart oleStart_;  // declared before the site, so that it ends OLE after the site goes
    ComPtr<Site> site_;
    bool opened_ = false;
    std::string address_;
    std::string statusText_;
};

}  // namespace

std::unique_ptr<Control> makeBrowser(Win32Ui& ui, WindowRec& window, const ControlData& data, int id) {
    return std::make_unique<Browser>(ui, window, data, id);
}

}  // namespace ql::win32
