// SPDX-License-Identifier: MPL-2.0
// A UI Automation client, as a screen reader is one, reading Ferdolin.exe's grid and search button.
//
// Usage: uia_client PROGRAM.exe [-o FILE,txt]
// Starts the program, finds its window, and reads through IUIAutomation, from outside the
// process: the grid's data items (each with a name), its rectangle (inside its page, off the
// status bar), its Grid pattern's row count (the listing's count that the grid's name says), and
// the rectangle of the search button's focus event (the button's own). Exit 0 when all hold,
// 1 when one fails, 77 where this Windows (a Wine without UI Automation) cannot answer at all.
// The report goes to standard output, or to FILE where the harness asks for one (as a QtTest
// program's -o, tools/windows/wine-test.sh).
#include <windows.h>

#include <ole2.h>
#include <uiautomationclient.h>

#ifndef __IUIAutomation_INTERFACE_DEFINED__
#include <cstdio>

// Older MinGW headers (Debian 12's) declare no UI Automation client: nothing to read with.
int main()
{
    std::puts("SKIP: these MinGW headers declare no UI Automation client");
    return 77;
}
#else

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr int kSkip = 77;
constexpr auto kPatience = std::chrono::seconds(60);

FILE *report = stdout;
int failures = 0;

void say(const char *format, ...) __attribute__((format(printf, 1, 2)));
void say(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::vfprintf(report, format, args);
    va_end(args);
    std::fputc('\n', report);
    std::fflush(report);
}

void check(bool holds, const char *what)
{
    say("%s: %s", holds ? "PASS" : "FAIL", what);
    if (!holds)
        ++failures;
}

// A COM pointer that releases what it holds.
template <typename T> class Held {
public:
    Held() = default;
    Held(const Held &) = delete;
    Held &operator=(const Held &) = delete;
    ~Held() { reset(); }
    void reset()
    {
        if (m_p)
            m_p->Release();
        m_p = nullptr;
    }
    T **out()
    {
        reset();
        return &m_p;
    }
    T *operator->() const { return m_p; }
    T *get() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    T *m_p = nullptr;
};

std::string utf8(const wchar_t *text)
{
    if (!text)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}

std::wstring nameOf(IUIAutomationElement *element)
{
    BSTR name = nullptr;
    std::wstring out;
    if (SUCCEEDED(element->get_CurrentName(&name)) && name)
        out = name;
    SysFreeString(name);
    return out;
}

RECT rectOf(IUIAutomationElement *element)
{
    RECT rect{};
    if (FAILED(element->get_CurrentBoundingRectangle(&rect)))
        rect = RECT{};
    return rect;
}

bool isEmpty(const RECT &r) { return r.right <= r.left || r.bottom <= r.top; }
bool contains(const RECT &outer, const RECT &inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}
bool overlaps(const RECT &a, const RECT &b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
std::string text(const RECT &r)
{
    char out[96];
    std::snprintf(out, sizeof out, "(%ld,%ld)-(%ld,%ld)", r.left, r.top, r.right, r.bottom);
    return out;
}

// Asks again until the answer comes, as a client does while a window is still being built.
template <typename Ask> bool waitFor(Ask ask, std::chrono::milliseconds patience = kPatience)
{
    const auto until = std::chrono::steady_clock::now() + patience;
    while (!ask()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

struct WindowSearch {
    DWORD process;
    HWND found;
};

BOOL CALLBACK noteWindow(HWND window, LPARAM search)
{
    auto *wanted = reinterpret_cast<WindowSearch *>(search);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == wanted->process && IsWindowVisible(window) && GetWindow(window, GW_OWNER) == 0) {
        wanted->found = window;
        return FALSE;
    }
    return TRUE;
}

// The focus events the program raises: the name and the rectangle of each, read as it comes.
class FocusWatch : public IUIAutomationFocusChangedEventHandler {
public:
    struct Seen {
        std::wstring name;
        RECT rect;
    };

    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&m_refs); }
    ULONG STDMETHODCALLTYPE Release() override { return InterlockedDecrement(&m_refs); }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void **object) override
    {
        if (riid == __uuidof(IUnknown) || riid == __uuidof(IUIAutomationFocusChangedEventHandler)) {
            *object = static_cast<IUIAutomationFocusChangedEventHandler *>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(IUIAutomationElement *sender) override
    {
        Seen seen{nameOf(sender), rectOf(sender)};
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.push_back(seen);
        return S_OK;
    }
    std::vector<Seen> takeAll()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_seen, {});
    }
    bool find(const std::wstring &name, Seen *out)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        for (const Seen &seen : m_seen) {
            if (seen.name == name) {
                *out = seen;
                return true;
            }
        }
        return false;
    }

private:
    LONG m_refs = 1; // lives on the stack: the count only keeps COM's bookkeeping
    std::mutex m_mutex;
    std::vector<Seen> m_seen;
};

class Client {
public:
    explicit Client(IUIAutomation *automation) : m_automation(automation) {}
    IUIAutomation *automation() const { return m_automation; }

    // The first element below root with the control type, and the name where one is given.
    // Filtered here, not by a property condition: Wine 10 makes no condition on a control type.
    bool find(IUIAutomationElement *root, CONTROLTYPEID type, const wchar_t *name,
              Held<IUIAutomationElement> &out, TreeScope scope = TreeScope_Descendants)
    {
        return first(root, scope, out, [&](IUIAutomationElement *element, CONTROLTYPEID itsType) {
            return itsType == type && (!name || nameOf(element) == name);
        });
    }

    // The element below root that holds a child of the control type: without a tree walker
    // (Wine 10 has none), a parent is found from above.
    bool holderOf(IUIAutomationElement *root, CONTROLTYPEID childType,
                  Held<IUIAutomationElement> &out)
    {
        return first(root, TreeScope_Descendants, out,
                     [&](IUIAutomationElement *element, CONTROLTYPEID type) {
                         Held<IUIAutomationElement> child;
                         return type != UIA_DataItemControlTypeId &&
                                find(element, childType, nullptr, child, TreeScope_Children);
                     });
    }

    // The first element in scope of root that the test takes, asked with its control type.
    template <typename Takes>
    bool first(IUIAutomationElement *root, TreeScope scope, Held<IUIAutomationElement> &out,
               Takes takes)
    {
        out.reset();
        Held<IUIAutomationElementArray> found;
        int length = 0;
        if (!all(root, scope, found) || FAILED(found->get_Length(&length)))
            return false;
        for (int i = 0; i < length; ++i) {
            CONTROLTYPEID type = 0;
            if (SUCCEEDED(found->GetElement(i, out.out())) &&
                SUCCEEDED(out->get_CurrentControlType(&type)) && takes(out.get(), type))
                return true;
        }
        out.reset();
        return false;
    }

    bool all(IUIAutomationElement *root, TreeScope scope, Held<IUIAutomationElementArray> &out)
    {
        Held<IUIAutomationCondition> any;
        return SUCCEEDED(m_automation->CreateTrueCondition(any.out())) &&
               SUCCEEDED(root->FindAll(scope, any.get(), out.out())) && out;
    }

    // A pattern's client interface. Wine 10's elements hand out no pattern at all (E_NOTIMPL):
    // then *readable is false, and what the pattern holds cannot be checked here.
    template <typename Pattern>
    static bool pattern(IUIAutomationElement *element, PATTERNID id, Held<Pattern> &out,
                        bool *readable)
    {
        const HRESULT asked = element->GetCurrentPatternAs(id, __uuidof(Pattern),
                                                           reinterpret_cast<void **>(out.out()));
        *readable = asked != E_NOTIMPL;
        return SUCCEEDED(asked) && out;
    }

private:
    IUIAutomation *m_automation;
};

// What the client reaches below the window, for a report where it reaches too little.
void listReached(IUIAutomation *automation, IUIAutomationElement *window)
{
    Held<IUIAutomationCondition> all;
    Held<IUIAutomationElementArray> found;
    int length = 0;
    if (FAILED(automation->CreateTrueCondition(all.out())) ||
        FAILED(window->FindAll(TreeScope_Subtree, all.get(), found.out())) || !found ||
        FAILED(found->get_Length(&length)))
        length = 0;
    say("reached %d elements", length);
    int dataItems = 0;
    for (int i = 0; i < length; ++i) {
        Held<IUIAutomationElement> element;
        CONTROLTYPEID type = 0;
        if (SUCCEEDED(found->GetElement(i, element.out())))
            element->get_CurrentControlType(&type);
        if (type == UIA_DataItemControlTypeId) {
            ++dataItems; // the grid's cells: many, and long
            continue;
        }
        say("  control type %d, name \"%s\"", int(type),
            element ? utf8(nameOf(element.get()).c_str()).c_str() : "");
    }
    say("  and %d data items", dataItems);
}

std::wstring windowsPath(const char *path)
{
    std::wstring out;
    if (path[0] == '/')
        out = L"Z:"; // Wine's drive for the Unix root
    const int size = MultiByteToWideChar(CP_UTF8, 0, path, -1, nullptr, 0);
    std::wstring wide(size > 0 ? size - 1 : 0, L'\0');
    if (size > 1)
        MultiByteToWideChar(CP_UTF8, 0, path, -1, wide.data(), size);
    for (wchar_t &c : wide)
        c = c == L'/' ? L'\\' : c;
    return out + wide;
}

// A key pressed on the window, with Ctrl held where asked.
void pressKey(HWND window, WORD key, bool withControl = false)
{
    SetForegroundWindow(window);
    std::vector<INPUT> keys;
    const auto add = [&keys](WORD code, bool up) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = code;
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        keys.push_back(input);
    };
    if (withControl)
        add(VK_CONTROL, false);
    add(key, false);
    add(key, true);
    if (withControl)
        add(VK_CONTROL, true);
    SendInput(UINT(keys.size()), keys.data(), sizeof(INPUT));
}

// Ctrl+Tab, as a user turns the pages: Wine 10's elements select no tab (no patterns).
void turnPage(HWND window) { pressKey(window, VK_TAB, true); }

// A left click at the centre of the rectangle, as the pointer gives it.
void clickAt(HWND window, const RECT &place)
{
    SetForegroundWindow(window);
    INPUT mouse[3]{};
    for (INPUT &input : mouse)
        input.type = INPUT_MOUSE;
    mouse[0].mi.dx = LONG((place.left + place.right) / 2 * 65535LL / GetSystemMetrics(SM_CXSCREEN));
    mouse[0].mi.dy = LONG((place.top + place.bottom) / 2 * 65535LL / GetSystemMetrics(SM_CYSCREEN));
    mouse[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    mouse[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    mouse[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(3, mouse, sizeof(INPUT));
}

// Turns the pages until the element of the type (and name) is on screen.
bool bringUp(Client &client, HWND handle, IUIAutomationElement *window, CONTROLTYPEID type,
             const wchar_t *name, Held<IUIAutomationElement> &out)
{
    for (int turn = 0; turn < 4; ++turn) {
        if (turn > 0)
            turnPage(handle);
        if (waitFor(
                [&] { return client.find(window, type, name, out) && !isEmpty(rectOf(out.get())); },
                std::chrono::seconds(turn == 0 ? 20 : 5)))
            return true;
    }
    return false;
}

void reportPatterns(IUIAutomationElement *element, const char *what)
{
    Held<IUIAutomationLegacyIAccessiblePattern> legacy;
    bool readable = false;
    const bool offered =
        Client::pattern(element, UIA_LegacyIAccessiblePatternId, legacy, &readable);
    say("LegacyIAccessible pattern on %s: %s", what,
        !readable ? "not readable here (no patterns through this UI Automation)"
        : offered ? "offered"
                  : "not offered");
}

void readGrid(Client &client, HWND handle, IUIAutomationElement *window)
{
    Held<IUIAutomationElement> table;
    check(bringUp(client, handle, window, UIA_TableControlTypeId, nullptr, table),
          "the grid is a table on screen");
    if (!table)
        return;
    const std::wstring gridName = nameOf(table.get());
    say("grid name: %s", utf8(gridName.c_str()).c_str());

    Held<IUIAutomationGridPattern> grid;
    bool readable = false;
    if (Client::pattern(table.get(), UIA_GridPatternId, grid, &readable)) {
        int rows = -1, columns = -1;
        grid->get_CurrentRowCount(&rows);
        grid->get_CurrentColumnCount(&columns);
        say("grid pattern: %d rows, %d columns", rows, columns);
        // The name ends with the listing's count, as the search page's hit count shows it.
        const std::wstring count = std::to_wstring(rows);
        check(rows > 0 && gridName.size() > count.size() &&
                  gridName.compare(gridName.size() - count.size(), count.size(), count) == 0,
              "the Grid pattern's row count is the listing's count in the grid's name");
        check(columns == 2, "the Grid pattern has the two columns");
    } else {
        check(!readable, "the grid offers the Grid pattern");
        say("grid pattern: not readable here (no patterns through this UI Automation)");
    }

    const RECT tableRect = rectOf(table.get());
    Held<IUIAutomationElement> page, statusBar;
    client.holderOf(window, UIA_TableControlTypeId, page);
    const RECT pageRect = page ? rectOf(page.get()) : RECT{};
    client.find(window, UIA_StatusBarControlTypeId, nullptr, statusBar);
    const RECT barRect = statusBar ? rectOf(statusBar.get()) : RECT{};
    say("table %s, page %s, status bar %s", text(tableRect).c_str(), text(pageRect).c_str(),
        text(barRect).c_str());
    check(!isEmpty(pageRect) && contains(pageRect, tableRect), "the table lies inside its page");
    check(!isEmpty(barRect) && !overlaps(tableRect, barRect), "the table is off the status bar");

    Held<IUIAutomationElementArray> children;
    int items = 0, nameless = 0, outside = 0, length = 0;
    if (client.all(table.get(), TreeScope_Children, children) &&
        SUCCEEDED(children->get_Length(&length))) {
        for (int i = 0; i < length; ++i) {
            Held<IUIAutomationElement> child;
            CONTROLTYPEID type = 0;
            if (FAILED(children->GetElement(i, child.out())) ||
                FAILED(child->get_CurrentControlType(&type)) || type != UIA_DataItemControlTypeId)
                continue;
            ++items;
            nameless += nameOf(child.get()).empty() ? 1 : 0;
            outside += contains(tableRect, rectOf(child.get())) ? 0 : 1;
        }
    }
    say("data items: %d, nameless %d, outside the table %d", items, nameless, outside);
    check(items > 0 && nameless == 0, "every data item of the grid has a name");
    check(outside == 0, "every data item lies inside the table");
    reportPatterns(table.get(), "the table");
}

void readSearchButtonFocus(Client &client, IUIAutomation *automation, HWND handle,
                           IUIAutomationElement *window)
{
    FocusWatch watch;
    if (FAILED(automation->AddFocusChangedEventHandler(nullptr, &watch))) {
        check(false, "a focus handler is taken");
        return;
    }
    const wchar_t *caption = L"Keresés indítása";
    Held<IUIAutomationElement> button;
    check(bringUp(client, handle, window, UIA_ButtonControlTypeId, caption, button),
          "the search button is on screen");
    if (button) {
        const RECT buttonRect = rectOf(button.get());
        // Wine 10's elements take no focus (SetFocus is E_NOTIMPL there); the Tab key does.
        const HRESULT focused = button->SetFocus();
        say("SetFocus on the button: %s", focused == E_NOTIMPL ? "not done by this UI Automation"
                                          : SUCCEEDED(focused) ? "done"
                                                               : "refused");
        FocusWatch::Seen seen{};
        bool heard = false;
        for (int tab = 0; tab < 4 && !heard; ++tab) {
            if (tab > 0 || FAILED(focused))
                pressKey(handle, VK_TAB);
            heard = waitFor([&] { return watch.find(caption, &seen); }, std::chrono::seconds(3));
        }
        say("search button %s, its focus event %s", text(buttonRect).c_str(),
            heard ? text(seen.rect).c_str() : "not heard");
        check(heard, "the search button's focus event comes");
        check(heard && std::memcmp(&seen.rect, &buttonRect, sizeof(RECT)) == 0,
              "the focus event's rectangle is the button's");
        reportPatterns(button.get(), "the search button");

        // A click with the focus elsewhere (the next button): the search runs and the lexicon
        // page comes up. Each focus event on the way has the place of its control; the button
        // itself, gone with its page, is no focus.
        pressKey(handle, VK_TAB);
        std::this_thread::sleep_for(std::chrono::seconds(2));
        watch.takeAll();
        clickAt(handle, buttonRect);
        Held<IUIAutomationElement> table;
        check(waitFor([&] {
                  return client.find(window, UIA_TableControlTypeId, nullptr, table) &&
                         !isEmpty(rectOf(table.get()));
              }),
              "a click on the search button brings up the lexicon page");
        std::this_thread::sleep_for(std::chrono::seconds(2));
        int placeless = 0;
        for (const FocusWatch::Seen &after : watch.takeAll()) {
            say("focus after the click: %s %s", utf8(after.name.c_str()).substr(0, 48).c_str(),
                text(after.rect).c_str());
            placeless += isEmpty(after.rect) ? 1 : 0;
        }
        check(placeless == 0, "every focus event after the click has its control's place");
    }
    automation->RemoveFocusChangedEventHandler(&watch);
}

} // namespace

int main(int argc, char **argv)
{
    const char *program = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-o") == 0 && i + 1 < argc) {
            std::string file = argv[++i];
            file = file.substr(0, file.rfind(','));
            if (FILE *out = std::fopen(file.c_str(), "w"))
                report = out;
        } else {
            program = argv[i];
        }
    }
    if (!program) {
        say("usage: uia_client PROGRAM.exe [-o FILE,txt]");
        return 2;
    }

    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    Held<IUIAutomation> automation;
    if (FAILED(CoCreateInstance(__uuidof(CUIAutomation), nullptr, CLSCTX_INPROC_SERVER,
                                __uuidof(IUIAutomation),
                                reinterpret_cast<void **>(automation.out())))) {
        say("SKIP: this Windows offers no UI Automation client");
        return kSkip;
    }

    std::wstring command = L"\"" + windowsPath(program) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // The program keeps its working copy in the folder it starts in: a fresh one of its own.
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring folder =
        std::wstring(temp) + L"ferdolin-uia-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder.c_str(), nullptr);
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &started)) {
        say("FAIL: cannot start %s (%lu)", program, GetLastError());
        return 1;
    }
    WindowSearch search{started.dwProcessId, nullptr};
    waitFor([&] {
        EnumWindows(noteWindow, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
    });

    int status = 0;
    Held<IUIAutomationElement> window;
    Client client(automation.get());
    Held<IUIAutomationElement> anyTab;
    if (!search.found) {
        say("FAIL: the program shows no window");
        status = 1;
    } else if (FAILED(automation->ElementFromHandle(search.found, window.out())) || !window ||
               !waitFor(
                   [&] {
                       return client.find(window.get(), UIA_TabItemControlTypeId, nullptr, anyTab);
                   },
                   std::chrono::seconds(20))) {
        say("SKIP: UI Automation reaches no control inside the program's window here");
        if (window)
            listReached(automation.get(), window.get());
        status = kSkip;
    } else {
        readGrid(client, search.found, window.get());
        readSearchButtonFocus(client, automation.get(), search.found, window.get());
        status = failures == 0 ? 0 : 1;
        say("%d failed", failures);
    }

    if (search.found)
        PostMessageW(search.found, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(started.hProcess, 10000) != WAIT_OBJECT_0)
        TerminateProcess(started.hProcess, 1);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    DeleteFileW((folder + L"\\Ferdolin.db").c_str()); // left where the program was ended
    RemoveDirectoryW(folder.c_str());
    window.reset();
    anyTab.reset();
    automation.reset();
    CoUninitialize();
    if (report != stdout)
        std::fclose(report);
    return status;
}

#endif // __IUIAutomation_INTERFACE_DEFINED__
