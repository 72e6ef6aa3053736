/*
 * TextCompletion converts a fixed list of UTF-8 entries to UTF-16 once and hands them to the
 * shell's autocomplete on an edit control, through EntryList, a reference-counted IEnumString that
 * walks the shared list. attach() starts with detach(), so attaching again replaces the earlier
 * list and object. The object keeps one reference to the enumerator and one to the autocomplete
 * object, and detach() (also run by the destructor) releases both. droppedDown() asks the
 * autocomplete object for its drop-down state each time.
 */
#include "win32/text_completion.h"

#include <objbase.h>
#include <shldisp.h>
#include <shlguid.h>
#include <shlobj.h>

#include <atomic>
#include <cstring>
#include <memory>

namespace tfp::win32 {
namespace {

// The entries as the shell's autocomplete reads them: one at a time, each a fresh copy the reader
// frees with CoTaskMemFree.
class EntryList final : public IEnumString {
 public:
  // Clone passes the shared vector and its own position, so a copy reads on from the same place
  // without copying the strings.
  explicit EntryList(std::shared_ptr<const std::vector<std::wstring>> entries, ULONG next = 0)
      : entries_(std::move(entries)), next_(next) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    // The interface comes back with a reference added, which the caller releases.
    if (!object) return E_POINTER;
    if (::IsEqualIID(iid, IID_IUnknown) || ::IsEqualIID(iid, IID_IEnumString)) {
      *object = static_cast<IEnumString*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    // The destructor is private, so Release is the only way an EntryList is freed.
    if (left == 0) delete this;
    return left;
  }

  HRESULT STDMETHODCALLTYPE Next(ULONG wanted, LPOLESTR* out, ULONG* fetched) override {
    // fetched may be null only when one entry is asked for.
    if (!out || (wanted > 1 && !fetched)) return E_POINTER;
    ULONG given = 0;
    while (given < wanted && next_ < entries_->size()) {
      const std::wstring& entry = (*entries_)[next_];
      // Includes the terminator: "abc" takes (3 + 1) * 2 = 8 bytes.
      const std::size_t bytes = (entry.size() + 1) * sizeof(wchar_t);
      auto* copy = static_cast<LPOLESTR>(::CoTaskMemAlloc(bytes));
      // A failed allocation ends the batch early, and the shorter count yields S_FALSE.
      if (!copy) break;
      std::memcpy(copy, entry.c_str(), bytes);
      out[given++] = copy;
      ++next_;
    }
    if (fetched) *fetched = given;
    return given == wanted ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Skip(ULONG count) override {
    const std::size_t left = entries_->size() - next_;
    // E.g. 5 entries, next_ 3, Skip(4): only 2 are left, so next_ becomes 5 and the result is
    // S_FALSE.
    if (count > left) {
      next_ = static_cast<ULONG>(entries_->size());
      return S_FALSE;
    }
    next_ += count;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Reset() override {
    next_ = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Clone(IEnumString** copy) override {
    if (!copy) return E_POINTER;
    *copy = new EntryList(entries_, next_);
    return S_OK;
  }

 private:
  ~EntryList() = default;

  std::shared_ptr<const std::vector<std::wstring>> entries_;
  ULONG next_;
  // Starts at 1 for the creator's reference.
  std::atomic<ULONG> references_{1};
};

}  // namespace

TextCompletion::~TextCompletion() {
  detach();
}

bool TextCompletion::attach(HWND edit, const std::vector<std::string>& entries) {
  detach();
  auto wide = std::make_shared<std::vector<std::wstring>>();
  wide->reserve(entries.size());
  for (const std::string& entry : entries) wide->push_back(widen(entry));
  // Kept even when the steps below fail, and released by detach(); complete_ stays null then, so
  // attached() is false.
  entries_ = new EntryList(std::move(wide));
  IAutoComplete2* complete = nullptr;
  if (FAILED(::CoCreateInstance(CLSID_AutoComplete, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAutoComplete2, reinterpret_cast<void**>(&complete)))) {
    return false;
  }
  if (FAILED(complete->SetOptions(ACO_AUTOSUGGEST | ACO_UPDOWNKEYDROPSLIST)) ||
      FAILED(complete->Init(edit, entries_, nullptr, nullptr))) {
    complete->Release();
    return false;
  }
  complete_ = complete;
  return true;
}

bool TextCompletion::droppedDown(std::string* chosen) const {
  // Cleared first, so it is empty on every path that finds no choice.
  if (chosen) chosen->clear();
  IAutoCompleteDropDown* dropDown = nullptr;
  if (!complete_ || FAILED(complete_->QueryInterface(IID_IAutoCompleteDropDown,
                                                     reinterpret_cast<void**>(&dropDown)))) {
    return false;
  }
  DWORD flags = 0;
  LPWSTR text = nullptr;
  // The chosen text is only asked for when there is somewhere to put it.
  const bool ok = SUCCEEDED(dropDown->GetDropDownStatus(&flags, chosen ? &text : nullptr));
  dropDown->Release();
  if (text) {
    if (chosen) *chosen = narrow(text);
    ::CoTaskMemFree(text);
  }
  // The visible flag counts only when the status call succeeded.
  return ok && (flags & ACDD_VISIBLE) != 0;
}

void TextCompletion::detach() {
  if (complete_) {
    complete_->Release();
    // Both pointers are nulled, so a second detach() does nothing.
    complete_ = nullptr;
  }
  if (entries_) {
    entries_->Release();
    entries_ = nullptr;
  }
}

}  // namespace tfp::win32
