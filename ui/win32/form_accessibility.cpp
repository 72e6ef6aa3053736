// What Windows screen readers read of a window (MSAA). The controls answer WM_GETOBJECT with
// Windows' own accessible object for their kind, named from the window tables: a text box, check
// box or list by the labels beside it, a button whose caption is a sign by what it does. The
// elements the window paints (labels, the link, image buttons and tabs, the panels) each have a
// stand-in: a static child window of no size, which draws nothing and takes no input, whose text
// is the element's name and whose accessible object tells the element's role, name, place and
// state. Decorations have none.
#include "win32/form_window.h"
// After <windows.h>, which they need.
#include <commctrl.h>
#include <oleacc.h>

#include "forms/accessibility.h"

namespace tfp::win32 {
namespace {

bool isSelf(const VARIANT& child) {
  return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// What the element is now, as the object was asked for: the object outlives no question, since
// a screen reader asks the window for a new one each time.
struct Spoken {
  std::wstring name;
  LONG role = ROLE_SYSTEM_STATICTEXT;
  bool standIn = false;  // a painted element: its place and state are the element's
  RECT screen = {};      // the painted element's place on the screen
  DWORD state = 0;       // added to the stand-in's
};

// Windows' own object for the child window, with the element's name and role over it (and, for a
// stand-in, the painted element's place and state).
class SpokenObject final : public IAccessible {
 public:
  SpokenObject(IAccessible* standard, Spoken spoken)
      : standard_(standard), spoken_(std::move(spoken)) {}
  SpokenObject(const SpokenObject&) = delete;
  SpokenObject& operator=(const SpokenObject&) = delete;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == __uuidof(IAccessible)) {
      *out = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    // The window it stands for, and its children, as Windows' object tells them.
    if (iid == IID_IOleWindow || iid == IID_IEnumVARIANT)
      return standard_->QueryInterface(iid, out);
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override {
    return static_cast<ULONG>(::InterlockedIncrement(&refs_));
  }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = ::InterlockedDecrement(&refs_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }

  // IDispatch
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return standard_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return standard_->GetIDsOfNames(iid, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argument) override {
    return standard_->Invoke(id, iid, locale, flags, params, result, exception, argument);
  }

  // IAccessible: the element's name and role; the rest is Windows' own.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!isSelf(child)) return standard_->get_accName(child, name);
    if (!name) return E_POINTER;
    *name = nullptr;
    if (spoken_.name.empty()) return S_FALSE;
    *name = ::SysAllocStringLen(spoken_.name.data(), static_cast<UINT>(spoken_.name.size()));
    return *name ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (!isSelf(child)) return standard_->get_accRole(child, role);
    if (!role) return E_POINTER;
    ::VariantInit(role);
    role->vt = VT_I4;
    role->lVal = spoken_.role;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    const HRESULT result = standard_->get_accState(child, state);
    if (SUCCEEDED(result) && isSelf(child) && spoken_.standIn && state->vt == VT_I4) {
      state->lVal |= static_cast<LONG>(spoken_.state);
    }
    return result;
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    if (!isSelf(child) || !spoken_.standIn) {
      return standard_->accLocation(left, top, width, height, child);
    }
    if (!left || !top || !width || !height) return E_POINTER;
    *left = spoken_.screen.left;
    *top = spoken_.screen.top;
    *width = spoken_.screen.right - spoken_.screen.left;
    *height = spoken_.screen.bottom - spoken_.screen.top;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return standard_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    return standard_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
    return standard_->get_accChild(child, out);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return standard_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
    return standard_->get_accDescription(child, text);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return standard_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
    return standard_->get_accKeyboardShortcut(child, keys);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    return standard_->get_accFocus(child);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return standard_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return standard_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    return standard_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
    return standard_->accHitTest(left, top, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return standard_->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return standard_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

 private:
  ~SpokenObject() { standard_->Release(); }

  LONG refs_ = 1;
  IAccessible* standard_;
  Spoken spoken_;
};

}  // namespace

LONG msaaRole(forms::AccessibleRole role) {
  switch (role) {
    case forms::AccessibleRole::Button:
      return ROLE_SYSTEM_PUSHBUTTON;
    case forms::AccessibleRole::CheckBox:
      return ROLE_SYSTEM_CHECKBUTTON;
    case forms::AccessibleRole::TextBox:
      return ROLE_SYSTEM_TEXT;
    case forms::AccessibleRole::List:
      return ROLE_SYSTEM_LIST;
    case forms::AccessibleRole::Link:
      return ROLE_SYSTEM_LINK;
    case forms::AccessibleRole::Label:
      return ROLE_SYSTEM_STATICTEXT;
    case forms::AccessibleRole::Panel:
      return ROLE_SYSTEM_GROUPING;
    case forms::AccessibleRole::Decoration:
      break;
  }
  return ROLE_SYSTEM_GRAPHIC;
}

std::string FormWindow::spokenName(int index) const {
  return forms::accessibleName(form_, row(index),
                               [this](std::string_view name) { return shownText(name); });
}

void FormWindow::makeStandIns() {
  // Made when a screen reader first asks for the window or one of its controls (it asks the
  // window before it walks the window's children): a start without one pays nothing for them.
  if (standInsMade_) return;
  standInsMade_ = true;
  for (int i = 0; i < geometry_.count(); ++i) {
    const forms::Element& e = row(i);
    if (isControl(e)) continue;
    if (forms::accessibleOf(form_, e).role == forms::AccessibleRole::Decoration) continue;
    const RECT r = pixels(i);
    // Visible, so that a screen reader finds it; of no size, so that nothing sees or hits it.
    element(i).standIn = ::CreateWindowExW(
        0, L"STATIC", widen(spokenName(i)).c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT, r.left, r.top,
        0, 0, hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + i)),
        ::GetModuleHandleW(nullptr), nullptr);
    if (!element(i).standIn) continue;
    // Below the controls, which keep their tab order.
    ::SetWindowPos(element(i).standIn, HWND_BOTTOM, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    element(i).standInClassProc = subclassChild(element(i).standIn);
  }
}

void FormWindow::nameStandIn(int index) {
  const HWND standIn = element(index).standIn;
  if (standIn) ::SetWindowTextW(standIn, widen(spokenName(index)).c_str());
}

LRESULT FormWindow::accessibleObject(int index, HWND window, WPARAM flags) {
  IAccessible* standard = nullptr;
  if (FAILED(::CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&standard))) ||
      !standard) {
    return classProc(window, WM_GETOBJECT, flags, static_cast<LPARAM>(OBJID_CLIENT));
  }
  const forms::Element& e = row(index);
  Spoken spoken;
  spoken.name = widen(spokenName(index));
  spoken.role = msaaRole(forms::accessibleOf(form_, e).role);
  spoken.standIn = window == element(index).standIn;
  if (spoken.standIn) {
    spoken.screen = visibleArea(index);
    ::MapWindowPoints(hwnd_, nullptr, reinterpret_cast<POINT*>(&spoken.screen), 2);
    if (!geometry_.shownVisible(index)) spoken.state |= STATE_SYSTEM_INVISIBLE;
    if (!element(index).enabled) spoken.state |= STATE_SYSTEM_UNAVAILABLE;
    if (e.cursor != forms::Image::None) spoken.state |= STATE_SYSTEM_LINKED;
  }
  auto* object = new SpokenObject(standard, std::move(spoken));
  const LRESULT result = ::LresultFromObject(__uuidof(IAccessible), flags, object);
  object->Release();
  return result;
}

}  // namespace tfp::win32
