#include "shell/win32/accessible_object.h"

#include <oleacc.h>

#include <algorithm>
#include <string>

#include "core/platform/floating_point.h"
#include "core/ui/form.h"
#include "shell/win32/com_object.h"
#include "shell/win32/control_window.h"

namespace vc::win {

namespace {

// IID_IAccessible spelled out: mingw's liboleacc.a gives the name as an
// import thunk in a static link, and a query with it asks for garbage.
constexpr GUID kIidAccessible = {
    0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

// Windows 8 and later; older headers lack the event and the property.
constexpr DWORD kEventLiveRegionChanged = 0x8019;
constexpr GUID kLiveSettingProperty = {
    0xC12BCD8E, 0x2A8E, 0x4950, {0x8A, 0xE7, 0x36, 0x25, 0x11, 0x1D, 0x58, 0xEB}};
constexpr long kLivePolite = 1;
constexpr GUID kClsidAccPropServices = {
    0xB5F8350B, 0x0548, 0x48B1, {0xA6, 0xEE, 0x88, 0xBD, 0x00, 0xB4, 0xA5, 0xE7}};
constexpr GUID kIidAccPropServices = {
    0x6E26E776, 0x04F0, 0x495D, {0x80, 0xE4, 0x33, 0x30, 0x35, 0x2E, 0x31, 0x69}};

// The system's annotation service, for one call.
template <class Use>
void WithPropServices(Use use) {
  IAccPropServices* services = nullptr;
  if (FAILED(::CoCreateInstance(kClsidAccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                kIidAccPropServices, reinterpret_cast<void**>(&services))))
    return;
  use(*services);
  services->Release();
}

// An object handed out lives in the reader's hands, and its code in this
// library: a reader inside the host's process may call it after the host
// has freed the library, which many hosts do after each call. So the first
// time an object goes out, the library stays loaded for the rest of the
// process (pinned). Disconnecting the objects would not do: even a
// disconnected object's Release runs code of this library, and a library
// cannot unload itself from inside its own code.
void KeepLibraryLoaded() {
  static bool pinned = false;
  if (pinned) return;
  HMODULE self = nullptr;
  pinned = ::GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
      reinterpret_cast<LPCWSTR>(&KeepLibraryLoaded), &self);
}

UINT ActionMessage() {
  static const UINT message = ::RegisterWindowMessageA("VcardModuleAccessibleAction");
  return message;
}

// Texts are Windows-1252 inside; the interface speaks UTF-16.
HRESULT ToBstr(const std::string& text, BSTR* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (text.empty()) return S_FALSE;
  const int length = ::MultiByteToWideChar(1252, 0, text.data(), int(text.size()), nullptr, 0);
  *out = ::SysAllocStringLen(nullptr, UINT(length));
  if (!*out) return E_OUTOFMEMORY;
  ::MultiByteToWideChar(1252, 0, text.data(), int(text.size()), *out, length);
  return S_OK;
}

bool IsPrefix(const ui::AccessiblePath& prefix, const ui::AccessiblePath& path) {
  return prefix.size() <= path.size() && std::equal(prefix.begin(), prefix.end(), path.begin());
}

class AccessibleObject final : public ComObject<IAccessible> {
 public:
  AccessibleObject(std::shared_ptr<ControlAccessibility::Anchor> anchor, ui::AccessiblePath path)
      : anchor_(std::move(anchor)), path_(std::move(path)) {}

  // --- IDispatch: the interface is used by its vtable only ---
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

  // --- IAccessible ---
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return Guard([&](ControlAccessibility& source) -> HRESULT {
      if (!parent) return E_POINTER;
      *parent = nullptr;
      if (path_.empty())
        return ::CreateStdAccessibleObject(source.Handle(), OBJID_WINDOW, kIidAccessible,
                                           reinterpret_cast<void**>(parent));
      *parent = new AccessibleObject(anchor_, ui::AccessiblePath(path_.begin(), path_.end() - 1));
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    return Guard([&](ControlAccessibility& source) -> HRESULT {
      if (!count) return E_POINTER;
      *count = source.Tree().Contains(path_) ? source.Tree().ChildCount(path_) : 0;
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
    return Guard([&](ControlAccessibility& source) -> HRESULT {
      if (!out) return E_POINTER;
      *out = nullptr;
      const std::optional<ui::AccessiblePath> path = Resolve(source, child);
      if (!path || *path == path_) return E_INVALIDARG;
      if (source.Tree().ChildCount(*path) == 0) return S_FALSE;  // a simple element
      *out = new AccessibleObject(anchor_, *path);
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* out) override {
    return Text(child, out, [](const ui::AccessibleElement& e) { return e.name; });
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* out) override {
    return Text(child, out, [](const ui::AccessibleElement& e) { return e.value; });
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* out) override {
    return Text(child, out, [](const ui::AccessibleElement& e) { return e.description; });
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* out) override {
    return Text(child, out, [](const ui::AccessibleElement& e) { return e.defaultAction; });
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* out) override {
    if (out) *out = nullptr;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
    if (file) *file = nullptr;
    if (topic) *topic = 0;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* out) override {
    if (out) *out = nullptr;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return Guard([&](ControlAccessibility& source) -> HRESULT {
      if (!role) return E_POINTER;
      ::VariantInit(role);
      const std::optional<ui::AccessiblePath> path = Resolve(source, child);
      if (!path) return E_INVALIDARG;
      role->vt = VT_I4;
      role->lVal = SystemRole(source.Tree().Element(*path).role);
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return Guard([&](ControlAccessibility& source) -> HRESULT {
      if (!state) return E_POINTER;
      ::VariantInit(state);
      const std::optional<ui::AccessiblePath> path = Resolve(source, child);
      if (!path) return E_INVALIDARG;
      const HWND window = source.Handle();
      const bool focusHere = ::GetFocus() == window;
      unsigned states = source.Tree().Element(*path).states;
      // The control's current element has the focus only while the
      // window has it.
      if (!focusHere) states &= ~unsigned(ui::kAccFocused);
      long system = SystemStates(states);
      if (path->empty() && focusHere) system |= STATE_SYSTEM_FOCUSED;
      if (!::IsWindowVisible(window)) system |= STATE_SYSTEM_INVISIBLE;
      if (!::IsWindowEnabled(window)) system |= STATE_SYSTEM_UNAVAILABLE;
      state->vt = VT_I4;
      state->lVal = system;
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    return Guard([&](ControlAccessibility& source) -> HRESULT {
      if (!focus) return E_POINTER;
      ::VariantInit(focus);
      if (::GetFocus() != source.Handle()) return S_FALSE;
      const std::optional<ui::AccessiblePath> current = source.Tree().FocusedElement();
      return Refer(source, current && IsPrefix(path_, *current) ? *current : path_, focus);
    });
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    return Guard([&](ControlAccessibility& source) -> HRESULT {
      if (!selection) return E_POINTER;
      ::VariantInit(selection);
      const std::optional<ui::AccessiblePath> current = source.Tree().FocusedElement();
      if (!current || !IsPrefix(path_, *current) || *current == path_ ||
          !(source.Tree().Element(*current).states & ui::kAccSelected))
        return S_FALSE;
      return Refer(source, *current, selection);
    });
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    return Guard([&](ControlAccessibility& source) -> HRESULT {
      const std::optional<ui::AccessiblePath> path = Resolve(source, child);
      if (!path) return E_INVALIDARG;
      if (flags & SELFLAG_TAKEFOCUS) source.Post(ControlAccessibility::Action::Focus, *path);
      if (flags & SELFLAG_TAKESELECTION) {
        if (!(source.Tree().Element(*path).states & ui::kAccSelectable)) return DISP_E_MEMBERNOTFOUND;
        source.Post(ControlAccessibility::Action::Select, *path);
      }
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    return Guard([&](ControlAccessibility& source) -> HRESULT {
      if (!left || !top || !width || !height) return E_POINTER;
      *left = *top = *width = *height = 0;
      const std::optional<ui::AccessiblePath> path = Resolve(source, child);
      if (!path) return E_INVALIDARG;
      const std::optional<RECT> r = source.ScreenRect(*path);
      if (!r) return S_FALSE;
      *left = r->left, *top = r->top, *width = r->right - r->left, *height = r->bottom - r->top;
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return Guard([&](ControlAccessibility& source) -> HRESULT {
      if (!end) return E_POINTER;
      ::VariantInit(end);
      const std::optional<ui::AccessiblePath> from = Resolve(source, start);
      if (!from) return E_INVALIDARG;
      ui::AccessiblePath to = *from;
      const ui::AccessibleTree& tree = source.Tree();
      switch (direction) {
        case NAVDIR_FIRSTCHILD:
        case NAVDIR_LASTCHILD: {
          const int count = tree.ChildCount(*from);
          if (count == 0) return S_FALSE;
          to.push_back(direction == NAVDIR_FIRSTCHILD ? 0 : count - 1);
          break;
        }
        case NAVDIR_NEXT:
        case NAVDIR_PREVIOUS:
        case NAVDIR_DOWN:
        case NAVDIR_UP: {
          // Siblings inside the control; the control's own siblings are the
          // system's to tell.
          if (from->size() <= path_.size()) return S_FALSE;
          const bool forward = direction == NAVDIR_NEXT || direction == NAVDIR_DOWN;
          to.back() += forward ? 1 : -1;
          if (!tree.Contains(to)) return S_FALSE;
          break;
        }
        default:
          return DISP_E_MEMBERNOTFOUND;
      }
      return Refer(source, to, end);
    });
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* hit) override {
    return Guard([&](ControlAccessibility& source) -> HRESULT {
      if (!hit) return E_POINTER;
      ::VariantInit(hit);
      const POINT at{x, y};
      const std::optional<RECT> own = source.ScreenRect(path_);
      if (!own || !::PtInRect(&*own, at)) return S_FALSE;
      ui::AccessiblePath found = path_;
      // Down through the children that hold the point.
      for (bool deeper = true; deeper;) {
        deeper = false;
        const int count = source.Tree().ChildCount(found);
        for (int i = 0; i < count; ++i) {
          ui::AccessiblePath child = found;
          child.push_back(i);
          const std::optional<RECT> r = source.ScreenRect(child);
          if (r && ::PtInRect(&*r, at)) {
            found = child;
            deeper = true;
            break;
          }
        }
      }
      return Refer(source, found, hit);
    });
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return Guard([&](ControlAccessibility& source) -> HRESULT {
      const std::optional<ui::AccessiblePath> path = Resolve(source, child);
      if (!path) return E_INVALIDARG;
      if (source.Tree().Element(*path).defaultAction.empty()) return DISP_E_MEMBERNOTFOUND;
      source.Post(ControlAccessibility::Action::Default, *path);
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  ~AccessibleObject() override = default;
  bool Answers(REFIID iid) const override {
    return IsEqualIID(iid, IID_IDispatch) || IsEqualIID(iid, kIidAccessible);
  }

  // Every method: the control must still be there, nothing is thrown out,
  // and the host's floating-point settings do not reach the formatting.
  template <class Body>
  HRESULT Guard(Body body) {
    MaskedFloatingPoint floatingPoint;
    try {
      ControlAccessibility* source = anchor_->owner;
      if (!source || !source->Handle() || !::IsWindow(source->Handle())) return CO_E_OBJNOTCONNECTED;
      return body(*source);
    } catch (...) {
      return E_FAIL;
    }
  }

  template <class Field>
  HRESULT Text(const VARIANT& child, BSTR* out, Field field) {
    return Guard([&](ControlAccessibility& source) -> HRESULT {
      if (!out) return E_POINTER;
      *out = nullptr;
      const std::optional<ui::AccessiblePath> path = Resolve(source, child);
      if (!path) return E_INVALIDARG;
      return ToBstr(field(source.Tree().Element(*path)), out);
    });
  }

  // The element a child argument names: CHILDID_SELF this object, a
  // positive number a child of it, a negative one an element deeper in the
  // control (the numbers events carry).
  std::optional<ui::AccessiblePath> Resolve(ControlAccessibility& source, const VARIANT& child) const {
    if (child.vt != VT_I4) return std::nullopt;
    std::optional<ui::AccessiblePath> path;
    if (child.lVal >= 0) {
      path = path_;
      if (child.lVal > 0) path->push_back(int(child.lVal - 1));
    } else {
      path = ui::AccessiblePathOfChildId(child.lVal);
    }
    if (!path || !source.Tree().Contains(*path)) return std::nullopt;
    return path;
  }

  // A reference to an element as the interface gives it: this object
  // itself, a simple child by its number, anything else as an object.
  HRESULT Refer(ControlAccessibility& source, const ui::AccessiblePath& path, VARIANT* out) {
    if (path == path_) {
      out->vt = VT_I4;
      out->lVal = CHILDID_SELF;
    } else if (path.size() == path_.size() + 1 && IsPrefix(path_, path) &&
               source.Tree().ChildCount(path) == 0) {
      out->vt = VT_I4;
      out->lVal = path.back() + 1;
    } else {
      out->vt = VT_DISPATCH;
      out->pdispVal = new AccessibleObject(anchor_, path);
    }
    return S_OK;
  }

  std::shared_ptr<ControlAccessibility::Anchor> anchor_;
  ui::AccessiblePath path_;
};

}  // namespace

long SystemRole(ui::AccessibleRole role) {
  switch (role) {
    case ui::AccessibleRole::List: return ROLE_SYSTEM_LIST;
    case ui::AccessibleRole::ListItem: return ROLE_SYSTEM_LISTITEM;
    case ui::AccessibleRole::StaticText: return ROLE_SYSTEM_STATICTEXT;
    case ui::AccessibleRole::Link: return ROLE_SYSTEM_LINK;
    case ui::AccessibleRole::Table: return ROLE_SYSTEM_TABLE;
    case ui::AccessibleRole::Row: return ROLE_SYSTEM_ROW;
    case ui::AccessibleRole::Cell: return ROLE_SYSTEM_CELL;
    case ui::AccessibleRole::ColumnHeader: return ROLE_SYSTEM_COLUMNHEADER;
    case ui::AccessibleRole::Separator: return ROLE_SYSTEM_SEPARATOR;
    case ui::AccessibleRole::Graphic: return ROLE_SYSTEM_GRAPHIC;
    case ui::AccessibleRole::Text: return ROLE_SYSTEM_TEXT;
  }
  return ROLE_SYSTEM_CLIENT;
}

long SystemStates(unsigned states) {
  static const std::pair<unsigned, long> kStates[] = {
      {ui::kAccSelected, STATE_SYSTEM_SELECTED},   {ui::kAccFocused, STATE_SYSTEM_FOCUSED},
      {ui::kAccFocusable, STATE_SYSTEM_FOCUSABLE}, {ui::kAccSelectable, STATE_SYSTEM_SELECTABLE},
      {ui::kAccLinked, STATE_SYSTEM_LINKED},       {ui::kAccReadOnly, STATE_SYSTEM_READONLY},
      {ui::kAccOffscreen, STATE_SYSTEM_OFFSCREEN},
  };
  long system = 0;
  for (const auto& [own, bit] : kStates)
    if (states & own) system |= bit;
  return system;
}

ControlAccessibility::ControlAccessibility(ControlWindow& window,
                                           std::unique_ptr<ui::AccessibleTree> tree)
    : window_(&window), tree_(std::move(tree)), anchor_(std::make_shared<Anchor>(Anchor{this})) {}

ControlAccessibility::~ControlAccessibility() {
  anchor_->owner = nullptr;
  if (annotated_ && ::IsWindow(annotated_))
    WithPropServices([&](IAccPropServices& services) {
      MSAAPROPID property = kLiveSettingProperty;
      services.ClearHwndProps(annotated_, OBJID_CLIENT, CHILDID_SELF, &property, 1);
    });
}

void ControlAccessibility::AnnounceLive() {
  const HWND window = Handle();
  if (!window) return;
  if (annotated_ != window) {
    annotated_ = window;
    // Where the service is missing (older systems, Wine) the event alone
    // is sent; readers that know no live regions read the name change.
    WithPropServices([&](IAccPropServices& services) {
      VARIANT polite;
      ::VariantInit(&polite);
      polite.vt = VT_I4;
      polite.lVal = kLivePolite;
      services.SetHwndProp(window, DWORD(OBJID_CLIENT), CHILDID_SELF, kLiveSettingProperty, polite);
    });
  }
  ::NotifyWinEvent(kEventLiveRegionChanged, window, OBJID_CLIENT, CHILDID_SELF);
}

HWND ControlAccessibility::Handle() const { return window_->Handle(); }

std::optional<RECT> ControlAccessibility::ScreenRect(const ui::AccessiblePath& path) const {
  const HWND window = Handle();
  RECT r{};
  if (path.empty()) {
    ::GetClientRect(window, &r);
  } else if (std::optional<RECT> own = ClientRectOf ? ClientRectOf(path) : std::nullopt) {
    r = *own;
  } else if (std::optional<ui::Rect> bounds = tree_->Bounds(path)) {
    r = RECT{bounds->left, bounds->top, bounds->Right(), bounds->Bottom()};
  } else {
    return std::nullopt;
  }
  ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

bool ControlAccessibility::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                         LRESULT& result) {
  if (message == WM_GETOBJECT) {
    if (LONG(lParam) != LONG(OBJID_CLIENT)) return false;
    KeepLibraryLoaded();
    auto* object = new AccessibleObject(anchor_, {});
    result = ::LresultFromObject(kIidAccessible, wParam, object);
    object->Release();
    return true;
  }
  if (message != ActionMessage()) return false;
  result = 0;
  const std::optional<ui::AccessiblePath> path = ui::AccessiblePathOfChildId(LONG(wParam));
  if (path && tree_->Contains(*path)) Run(Action(lParam), *path);
  return true;
}

void ControlAccessibility::Post(Action action, const ui::AccessiblePath& path) const {
  const std::optional<long> id = ui::AccessibleChildId(path);
  if (id) ::PostMessageA(Handle(), ActionMessage(), WPARAM(LONG(*id)), LPARAM(action));
}

void ControlAccessibility::Run(Action action, const ui::AccessiblePath& path) {
  if (action == Action::Focus) {
    ::SetFocus(Handle());
    if (path.empty()) return;
  }
  ui::RunControlHandler(window_->Model(), [&] {
    if (action == Action::Default)
      tree_->DoDefaultAction(path);
    else
      tree_->Select(path);
  });
}

void ControlAccessibility::Notify(DWORD event, const ui::AccessiblePath& path) const {
  const std::optional<long> id = ui::AccessibleChildId(path);
  if (Handle() && id) ::NotifyWinEvent(event, Handle(), OBJID_CLIENT, *id);
}

}  // namespace vc::win
