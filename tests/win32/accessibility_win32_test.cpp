// What a screen reader gets from the real windows under Wine: the test asks
// them through AccessibleObjectFromWindow and AccessibleChildren, as a
// reader does, and listens to the events they raise (SetWinEventHook).
// Wine answers for no standard control of ours (a system list shows as a
// plain client), so only the controls that answer themselves are asked.
#include <ole2.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "core/grid/order_line_grid.h"
#include "core/services/message_box.h"
#include "core/ui/data_grid_control.h"
#include "core/ui/form.h"
#include "core/ui/panel.h"
#include "core/ui/splitter.h"
#include "module/forms/card_chooser_form.h"
#include "shell/win32/win32_window_system.h"
#include "tests/win32/module_files.h"
#include "tests/win32/window_driver.h"
#include "tests/win32/window_probes.h"

namespace vc {
namespace {

using test::WindowDriver;

// Spelled out: the name from mingw's oleacc library is an import thunk.
constexpr GUID kIidAccessible = {
    0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};
// Upper end of the range EventLog hooks, from EVENT_OBJECT_FOCUS up to this value; Of filters the
// count label's events by it.
constexpr DWORD kEventLiveRegionChanged = 0x8019;

// Runs code on the test thread (whose windows these are) while its modal
// loop runs: the accessible objects are asked there, as a reader in the
// same process would, and the event hook lives there.
class TestThreadCalls {
 public:
  // Registers the class and makes a message-only window (HWND_MESSAGE) on the constructing thread,
  // so anything sent to it runs on that thread, and only while that thread pumps messages, here
  // the modal loop of ShowModal.
  TestThreadCalls() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = &Procedure;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "VcardAccessibilityTestCalls";
    ::RegisterClassA(&wc);
    // A message-only window is never shown and only receives what is sent to it; it has no size,
    // hence the zero bounds.
    window_ = ::CreateWindowExA(0, wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                wc.hInstance, nullptr);
  }
  // Run must not be called after this, since window_ is then gone.
  ~TestThreadCalls() { ::DestroyWindow(window_); }
  // From the driver's thread: returns once the code has run.
  void Run(const std::function<void()>& code) {
    ::SendMessageA(window_, WM_APP, 0, reinterpret_cast<LPARAM>(&code));
  }

 private:
  // WM_APP carries a pointer to the caller's std::function in lParam; it stays alive because
  // SendMessageA in Run does not return until this call has finished.
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Every other message gets the default handling.
    if (message != WM_APP) return ::DefWindowProcA(window, message, wParam, lParam);
    (*reinterpret_cast<const std::function<void()>*>(lParam))();
    return 0;
  }
  // Belongs to the thread that built the object, which must be the test thread.
  HWND window_;
};

// One heard event; object is the object id (Of keeps only OBJID_CLIENT) and child the child id,
// where CHILDID_SELF (0) means the window itself.
struct Event {
  DWORD event;
  HWND window;
  LONG object, child;
};

// The events of this process while it lives (on the test thread).
class EventLog {
 public:
  // current_ is set before the hook exists, so no early callback is lost; WINEVENT_OUTOFCONTEXT
  // delivers callbacks through the message loop of the hooking thread, which is why the log is
  // made and reset inside TestThreadCalls::Run.
  EventLog() {
    current_ = this;
    hook_ = ::SetWinEventHook(EVENT_OBJECT_FOCUS, kEventLiveRegionChanged, nullptr, &Heard,
                              ::GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  }
  // Unhooks first, then clears current_, so Heard ignores any call still on its way.
  ~EventLog() {
    if (hook_) ::UnhookWinEvent(hook_);
    current_ = nullptr;
  }
  // False when SetWinEventHook returned null; the tests then assert on it, as no event can be
  // heard.
  bool Hooked() const { return hook_ != nullptr; }
  // Returns a copy taken under the lock, so the caller can read it while Heard keeps appending;
  // events for other objects of the window, such as its frame, are left out.
  std::vector<Event> Of(HWND window, DWORD event) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Event> found;
    for (const Event& e : events_)
      if (e.window == window && e.event == event && e.object == OBJID_CLIENT) found.push_back(e);
    return found;
  }

 private:
  // The hook takes a plain function pointer, so the log is reached through current_; only the
  // latest EventLog records.
  static void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child,
                             DWORD, DWORD) {
    if (!current_) return;
    std::lock_guard<std::mutex> lock(current_->mutex_);
    current_->events_.push_back({event, window, object, child});
  }
  static inline EventLog* current_ = nullptr;
  HWINEVENTHOOK hook_ = nullptr;
  // Mutable so the const Of can lock it.
  mutable std::mutex mutex_;
  std::vector<Event> events_;
};

// An accessible object as a reader holds it.
class Accessible {
 public:
  // On failure object_ stays null and Valid() is false; a successful call hands over a counted
  // reference, released by the destructor.
  explicit Accessible(HWND window) {
    ::AccessibleObjectFromWindow(window, OBJID_CLIENT, kIidAccessible,
                                 reinterpret_cast<void**>(&object_));
  }
  // Takes over a reference the caller already holds, as Child passes the one from QueryInterface.
  explicit Accessible(IAccessible* object) : object_(object) {}
  ~Accessible() {
    if (object_) object_->Release();
  }
  // Leaves the source empty, so the object is released exactly once.
  Accessible(Accessible&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
  Accessible(const Accessible&) = delete;
  Accessible& operator=(const Accessible&) = delete;

  bool Valid() const { return object_ != nullptr; }
  IAccessible* Get() const { return object_; }

  // CHILDID_SELF asks the object itself; positive numbers ask its simple children, numbered from
  // 1.
  std::string Name(long child = CHILDID_SELF) const { return Text(&IAccessible::get_accName, child); }
  std::string Description(long child = CHILDID_SELF) const {
    return Text(&IAccessible::get_accDescription, child);
  }
  std::string Value(long child = CHILDID_SELF) const { return Text(&IAccessible::get_accValue, child); }
  std::string DefaultAction(long child = CHILDID_SELF) const {
    return Text(&IAccessible::get_accDefaultAction, child);
  }
  // Role and State give -1 when the call fails or the answer is not a VT_I4.
  long Role(long child = CHILDID_SELF) const { return Number(&IAccessible::get_accRole, child); }
  long State(long child = CHILDID_SELF) const { return Number(&IAccessible::get_accState, child); }
  // Stays -1 when the call does not set the count.
  long ChildCount() const {
    long count = -1;
    object_->get_accChildCount(&count);
    return count;
  }
  // The children as AccessibleChildren gives them: simple ones by number
  // (positive), objects as objects.
  std::vector<long> ChildIds() const {
    // One VARIANT per reported child; a count of -1 becomes zero through max.
    std::vector<VARIANT> children(std::size_t(std::max(0L, ChildCount())));
    long got = 0;
    std::vector<long> ids;
    // No children or a failed call gives an empty list.
    if (children.empty() ||
        FAILED(::AccessibleChildren(object_, 0, long(children.size()), children.data(), &got)))
      return ids;
    // got may be smaller than asked for; a child that is an object (not VT_I4) shows as -1, and
    // VariantClear releases its dispatch.
    for (long i = 0; i < got; ++i) {
      ids.push_back(children[std::size_t(i)].vt == VT_I4 ? children[std::size_t(i)].lVal : -1);
      ::VariantClear(&children[std::size_t(i)]);
    }
    return ids;
  }
  // get_accChild hands back a dispatch only for children that are objects; for a simple child
  // found stays null and the result is not Valid.
  Accessible Child(long child) const {
    IDispatch* dispatch = nullptr;
    VARIANT v = Id(child);
    IAccessible* found = nullptr;
    if (object_->get_accChild(v, &dispatch) == S_OK && dispatch) {
      // The dispatch is released right after, so found holds the only reference taken here.
      dispatch->QueryInterface(kIidAccessible, reinterpret_cast<void**>(&found));
      dispatch->Release();
    }
    return Accessible(found);
  }
  // accLocation gives screen left, top, width and height; for example 10, 20, 100, 16 becomes the
  // RECT 10, 20, 110, 36.
  RECT Location(long child = CHILDID_SELF) const {
    long left = 0, top = 0, width = 0, height = 0;
    object_->accLocation(&left, &top, &width, &height, Id(child));
    return RECT{left, top, left + width, top + height};
  }

 private:
  // A VT_I4 holds no resource, so the callers never clear it.
  static VARIANT Id(long child) {
    VARIANT v;
    ::VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = child;
    return v;
  }
  std::string Text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*), long child) const {
    BSTR text = nullptr;
    if (!object_ || FAILED((object_->*get)(Id(child), &text)) || !text) return "<none>";
    const int length = ::WideCharToMultiByte(1252, 0, text, int(::SysStringLen(text)), nullptr, 0,
                                             nullptr, nullptr);
    std::string ansi(std::size_t(length), '\0');
    ::WideCharToMultiByte(1252, 0, text, int(::SysStringLen(text)), &ansi[0], length, nullptr, nullptr);
    ::SysFreeString(text);
    return ansi;
  }
  // A VT_I4 answer needs no VariantClear.
  long Number(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*), long child) const {
    VARIANT out;
    ::VariantInit(&out);
    if (!object_ || FAILED((object_->*get)(Id(child), &out)) || out.vt != VT_I4) return -1;
    return out.lVal;
  }

  IAccessible* object_ = nullptr;
};

// LB_GETITEMRECT gives client coordinates with a 0-based index; the two corners are mapped to the
// screen to match accLocation, so item index 1 matches accessible child 2.
RECT ScreenRectOfItem(HWND list, int index) {
  RECT r{};
  ::SendMessageA(list, LB_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(&r));
  ::MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

bool SameRect(const RECT& a, const RECT& b) { return ::EqualRect(&a, &b) != 0; }

// OLE is set up on the test thread for each test and taken down after it.
class accessibility_win32 : public ::testing::Test {
 protected:
  void SetUp() override { ::OleInitialize(nullptr); }
  void TearDown() override { ::OleUninitialize(); }
};

TEST_F(accessibility_win32, a_reader_walks_the_chooser_list_and_hears_the_choice_and_the_count) {
  test::ModuleResources resources;
  win::Win32WindowSystem windows(resources.Get());
  ui::ScopedWindowSystem current(windows);
  // The item names checked below join the first two fields, so "Müller, Hans" and "Hauptstr. 1,
  // 10115 Berlin" read "Müller, Hans, Hauptstr. 1, 10115 Berlin".
  auto chooser = ui::Form::Create<TFCardChooser>(
      nullptr, std::vector<CardSummary>{{"Müller, Hans", "Hauptstr. 1, 10115 Berlin", "", "Berlin"},
                                        {"Müller, Grete", "Köln", "", "Köln"},
                                        {"Schmidt, Uwe", "Bonn", "", "Bonn"}});
  HWND list = windows.HandleOf(*chooser->ListCards);
  HWND count = windows.HandleOf(*chooser->HTMLabelCount);
  HWND search = windows.HandleOf(*chooser->HTMLabelSearch);
  HWND edit = windows.HandleOf(*chooser->EditSearch);
  // Made here on the test thread before ShowModal, so the modal loop runs the calls the driver
  // sends it.
  TestThreadCalls onTestThread;
  std::unique_ptr<EventLog> events;

  // Filled on the driver's side and checked only after ShowModal returns; fields left at zero make
  // the expectations fail when the window never came.
  long listRole = 0, itemRole = 0, countRole = 0, searchRole = 0, chosenState = 0, otherState = 0;
  long chosenStateFocused = 0;
  std::string listName, countName, searchName, listNameAfter, countNameAfter;
  std::vector<std::string> itemNames;
  std::vector<long> childIds;
  bool itemWhereDrawn = false, hooked = false;
  std::vector<Event> focusEvents, selectionEvents, nameEvents, liveEvents;
  {
    // The driver code runs on its own thread while the test thread sits in ShowModal.
    WindowDriver driver([&](WindowDriver& d) {
      HWND form = d.WaitForWindow("Kontakt auswählen", "VcardModuleForm");
      if (!form) return;
      WindowDriver::Pause(300);
      onTestThread.Run([&] {
        events = std::make_unique<EventLog>();
        hooked = events->Hooked();
        Accessible reader(list);
        if (!reader.Valid()) return;
        listRole = reader.Role();
        listName = reader.Name();
        childIds = reader.ChildIds();
        for (long id : childIds) itemNames.push_back(reader.Name(id));
        itemRole = reader.Role(1);
        chosenState = reader.State(1);
        otherState = reader.State(2);
        // Child 2 is list index 1, so the reported location must equal the drawn item.
        itemWhereDrawn = SameRect(reader.Location(2), ScreenRectOfItem(list, 1));
        ::SetFocus(list);
        // Read again after SetFocus: the chosen item must then also be focused.
        chosenStateFocused = reader.State(1);
        Accessible countReader(count), searchReader(search);
        countRole = countReader.Role();
        countName = countReader.Name();
        searchRole = searchReader.Role();
        searchName = searchReader.Name();
      });
      // Down in the list: the second card is chosen and said.
      WindowDriver::PostKey(list, VK_DOWN);
      // The key is posted, so the driver waits until the list has really moved to index 1.
      WindowDriver::WaitUntil([&] { return ::SendMessageA(list, LB_GETCURSEL, 0, 0) == 1; });
      WindowDriver::Pause(100);
      // Typing narrows the list: the count changes and is read out.
      for (char c : std::string("k\xF6ln"))
        ::PostMessageA(edit, WM_CHAR, WPARAM(static_cast<unsigned char>(c)), 1);
      // Waits until the typed text leaves one entry, which is when the count label changes.
      WindowDriver::WaitUntil([&] { return ::SendMessageA(list, LB_GETCOUNT, 0, 0) == 1; });
      WindowDriver::Pause(200);
      // The events are read and the log reset on the test thread, which unhooks it where it was
      // hooked.
      onTestThread.Run([&] {
        listNameAfter = Accessible(list).Name();
        countNameAfter = Accessible(count).Name();
        focusEvents = events->Of(list, EVENT_OBJECT_FOCUS);
        selectionEvents = events->Of(list, EVENT_OBJECT_SELECTION);
        nameEvents = events->Of(count, EVENT_OBJECT_NAMECHANGE);
        liveEvents = events->Of(count, kEventLiveRegionChanged);
        events.reset();
      });
      // Escape closes the chooser, so ShowModal returns.
      WindowDriver::PostKey(form, VK_ESCAPE);
    });
    chooser->ShowModal();
  }
  EXPECT_EQ(listRole, ROLE_SYSTEM_LIST);
  EXPECT_EQ(listName, "3 Kontakte");
  EXPECT_EQ(childIds, (std::vector<long>{1, 2, 3}));
  EXPECT_EQ(itemNames, (std::vector<std::string>{"Müller, Hans, Hauptstr. 1, 10115 Berlin",
                                                 "Müller, Grete, Köln", "Schmidt, Uwe, Bonn"}));
  EXPECT_EQ(itemRole, ROLE_SYSTEM_LISTITEM);
  EXPECT_TRUE(chosenState & STATE_SYSTEM_SELECTED) << chosenState;
  EXPECT_FALSE(otherState & STATE_SYSTEM_SELECTED) << otherState;
  EXPECT_TRUE(chosenStateFocused & STATE_SYSTEM_FOCUSED) << chosenStateFocused;
  EXPECT_TRUE(itemWhereDrawn);
  EXPECT_EQ(countRole, ROLE_SYSTEM_STATICTEXT);
  EXPECT_EQ(countName, "3 Kontakte");
  EXPECT_EQ(searchRole, ROLE_SYSTEM_STATICTEXT);
  EXPECT_EQ(searchName, "Suchen:");
  EXPECT_EQ(countNameAfter, "1 von 3 Kontakten");
  EXPECT_EQ(listNameAfter, "1 von 3 Kontakten");

  // The event checks below mean nothing without the hook, so this stops the test.
  ASSERT_TRUE(hooked);
  // The focus event for the row the user went to, and the selection event.
  auto has = [](const std::vector<Event>& found, LONG child) {
    for (const Event& e : found)
      if (e.child == child) return true;
    return false;
  };
  // Child 2 is the second card, where VK_DOWN went.
  EXPECT_TRUE(has(focusEvents, 2)) << focusEvents.size();
  EXPECT_TRUE(has(selectionEvents, 2)) << selectionEvents.size();
  EXPECT_FALSE(nameEvents.empty());
  EXPECT_FALSE(liveEvents.empty());
}

TEST_F(accessibility_win32, the_link_the_keyboard_is_on_is_focused_and_announced) {
  test::ModuleResources resources;
  win::Win32WindowSystem windows(resources.Get());
  ui::ScopedWindowSystem current(windows);
  TestThreadCalls onTestThread;
  std::unique_ptr<EventLog> events;
  bool hooked = false;
  long firstState = 0, secondState = 0;
  std::vector<Event> focusEvents;
  HWND label = nullptr;
  {
    WindowDriver driver([&](WindowDriver& d) {
      HWND box = d.WaitForWindow("Prüfung Verweise", "VcardModuleDialog");
      if (!box) return;
      label = WindowDriver::FindChild(box, "VcardModuleHtmlLabel", "Preise oder Post");
      // The window with the focus on the test thread; the test only goes on when that is not the
      // label, so the first Tab starts from outside it.
      HWND button = test::FocusIn(d.TestThread());  // "Schließen"
      if (!label || !button || button == label) return;
      // The hook is set before tabbing, so the label's focus events are heard.
      onTestThread.Run([&] {
        events = std::make_unique<EventLog>();
        hooked = events->Hooked();
      });
      // Tab to the first link, Tab to the second.
      WindowDriver::PostKey(button, VK_TAB);
      // After the first Tab the label has the focus, so the second Tab goes to it.
      WindowDriver::PostKey(label, VK_TAB);
      WindowDriver::Pause(300);
      onTestThread.Run([&] {
        Accessible reader(label);
        // The label's links are its children 1 and 2.
        firstState = reader.State(1);
        secondState = reader.State(2);
        focusEvents = events->Of(label, EVENT_OBJECT_FOCUS);
        events.reset();
      });
      WindowDriver::PostKey(label, VK_ESCAPE);
    });
    // Blocks in its modal loop on the test thread while the driver works.
    ShowMessageBox("<A HREF=\"http://example.org/preise\">Preise</A> oder "
                   "<A HREF=\"mailto:info@example.org\">Post</A>",
                   "", "Prüfung Verweise");
    EXPECT_FALSE(driver.NetFired());
  }
  ASSERT_TRUE(label);
  ASSERT_TRUE(hooked);
  EXPECT_FALSE(firstState & STATE_SYSTEM_FOCUSED) << firstState;
  EXPECT_TRUE(secondState & STATE_SYSTEM_FOCUSED) << secondState;
  EXPECT_TRUE(secondState & STATE_SYSTEM_LINKED) << secondState;
  // The system raises its own event for the window (child 0) as it gets
  // the focus; the label follows with the link, and again as Tab moves on.
  std::vector<LONG> links;
  // The window's own focus event has child CHILDID_SELF and is left out.
  for (const Event& e : focusEvents)
    if (e.child != CHILDID_SELF) links.push_back(e.child);
  EXPECT_EQ(links, (std::vector<LONG>{1, 2}));
}

// A form built only for this test: a panel at the top, a splitter under it and the order-line grid
// filling the rest; the splitter's pane names make up its accessible name.
class GridAndSplitterForm : public ui::Form {
 public:
  explicit GridAndSplitterForm(ui::Component* owner)
      : Form(owner, "TGridAndSplitterForm", "GridAndSplitterForm") {
    SetCaption("Prüfung Vorleser");
    SetBounds(40, 40, 760, 260);
    Top = new ui::Panel(this, "Top");
    Top->SetParent(this);
    Top->SetAlign(ui::Align::Top);
    Top->SetHeight(40);
    Splitter = new ui::SplitterX(this, "SplitterX1");
    Splitter->SetParent(this);
    Splitter->SetAlign(ui::Align::Top);
    Splitter->PaneBefore = "Text oben";
    Splitter->PaneAfter = "Positionen";
    Control = new ui::DataGridControl(this, "DataGridOrder");
    Control->SetParent(this);
    Control->SetAlign(ui::Align::Client);
    // ConfigureOrderLineGrid sets up the grid's columns; the checks below count on its hidden
    // ones.
    ConfigureOrderLineGrid(Control->Grid);
    // The grid is the active control, so it takes the keys the driver posts.
    SetActiveControl(Control);
  }
  ui::Panel* Top;
  ui::SplitterX* Splitter;
  ui::DataGridControl* Control;  // owned by the form
};

TEST_F(accessibility_win32, the_grid_reads_as_a_table_and_says_each_cell_the_cursor_enters) {
  test::ModuleResources resources;
  win::Win32WindowSystem windows(resources.Get());
  ui::ScopedWindowSystem current(windows);
  auto form = ui::Form::Create<GridAndSplitterForm>(nullptr);
  TDataGrid& grid = form->Control->Grid;
  // The rows include the title row; each SetCells call writes column, row, text, so row 1 is the
  // first data row and column 2 holds "4".
  grid.SetRowCount(3);
  grid.SetCells(0, 1, "d");
  grid.SetCells(1, 1, "1");
  grid.SetCells(2, 1, "4");
  grid.SetCells(4, 1, "Schrauben");
  // The cursor starts on column 1, so one Right moves it onto column 2.
  grid.MoveCursor(1, 1);
  HWND gridWindow = windows.HandleOf(*form->Control);
  HWND splitter = windows.HandleOf(*form->Splitter);
  TestThreadCalls onTestThread;
  std::unique_ptr<EventLog> events;

  long tableRole = 0, rowCount = 0, rowRole = 0, cellRole = 0, headerRole = 0, splitterRole = 0;
  long cellsInRow = 0, pieceState = 0;
  std::string header, marker, pieces, piecesTitle, splitterName, focusedName, focusedTitle;
  std::vector<Event> focusEvents;
  bool cellWhereDrawn = false;
  {
    WindowDriver driver([&](WindowDriver& d) {
      HWND window = d.WaitForWindow("Prüfung Vorleser");
      if (!window) return;
      WindowDriver::Pause(300);
      onTestThread.Run([&] {
        events = std::make_unique<EventLog>();
        ::SetFocus(gridWindow);
        Accessible table(gridWindow);
        if (!table.Valid()) return;
        tableRole = table.Role();
        rowCount = table.ChildCount();
        // Child n of the table is grid row n-1: child 1 the title row, child 2 the first data row.
        Accessible titles = table.Child(1), first = table.Child(2);
        if (!titles.Valid() || !first.Valid()) return;
        rowRole = first.Role();
        cellsInRow = first.ChildCount();
        headerRole = titles.Role(3);
        header = titles.Name(3);
        cellRole = first.Role(3);
        marker = first.Name(1);
        pieces = first.Name(3);
        piecesTitle = first.Description(3);
        // CellRect is in client coordinates and is mapped to the screen like accLocation's answer;
        // column 2 of row 1 is child 3 of that row.
        const TRect cell = grid.CellRect(2, 1);
        RECT expected{cell.Left, cell.Top, cell.Right, cell.Bottom};
        ::MapWindowPoints(gridWindow, nullptr, reinterpret_cast<POINT*>(&expected), 2);
        cellWhereDrawn = SameRect(first.Location(3), expected);
        Accessible separator(splitter);
        splitterRole = separator.Role();
        splitterName = separator.Name();
      });
      // Right: from "Pos." to "Stück"; the reader hears of the cell.
      WindowDriver::PostKey(gridWindow, VK_RIGHT);
      // Col() reaching 2 shows the posted key has been handled.
      WindowDriver::WaitUntil([&] { return grid.Col() == 2; });
      WindowDriver::Pause(200);
      onTestThread.Run([&] {
        focusEvents = events->Of(gridWindow, EVENT_OBJECT_FOCUS);
        Accessible table(gridWindow);
        // The table answers for the child ids its focus events carry; the last event is the cell
        // the cursor is in now.
        for (const Event& e : focusEvents) {
          focusedName = table.Name(e.child);
          focusedTitle = table.Description(e.child);
        }
        if (!focusEvents.empty()) pieceState = table.State(focusEvents.back().child);
        events.reset();
      });
      ::PostMessageA(window, WM_CLOSE, 0, 0);
    });
    form->ShowModal();
  }
  EXPECT_EQ(tableRole, ROLE_SYSTEM_TABLE);
  // One child per grid row, the title row included.
  EXPECT_EQ(rowCount, 3);
  EXPECT_EQ(rowRole, ROLE_SYSTEM_ROW);
  EXPECT_EQ(cellsInRow, 12);  // four of the sixteen columns are hidden
  EXPECT_EQ(headerRole, ROLE_SYSTEM_COLUMNHEADER);
  EXPECT_EQ(header, "Stück");
  EXPECT_EQ(cellRole, ROLE_SYSTEM_CELL);
  // The first data cell was written as "d"; this checks the name the reader gets for it.
  EXPECT_EQ(marker, "D");
  EXPECT_EQ(pieces, "4");
  EXPECT_EQ(piecesTitle, "Stück");
  EXPECT_TRUE(cellWhereDrawn);
  EXPECT_EQ(splitterRole, ROLE_SYSTEM_SEPARATOR);
  EXPECT_EQ(splitterName, "Text oben | Positionen");
  ASSERT_FALSE(focusEvents.empty());
  EXPECT_EQ(focusedName, "4");
  EXPECT_EQ(focusedTitle, "Stück");
  EXPECT_TRUE(pieceState & STATE_SYSTEM_FOCUSED) << pieceState;
}

}  // namespace
}  // namespace vc
