#include "state.h"

#include "utf8.h"

namespace tfp {

std::string limitCharacters(const std::string& text, std::size_t maxLength) {
  if (maxLength == 0) return text;
  std::size_t i = 0;
  for (std::size_t characters = 0; characters < maxLength && i < text.size(); ++characters) {
    decodeUtf8(text, i);
  }
  return text.substr(0, i);
}

Q2MState::Q2MState() {
  List4c.addItem("List4c");
}

TextBox& Q2MState::text(TextId id) {
  return const_cast<TextBox&>(static_cast<const Q2MState&>(*this).text(id));
}

const TextBox& Q2MState::text(TextId id) const {
  switch (id) {
    case TextId::sfrag:
      return sfrag;
    case TextId::stime:
      return stime;
    case TextId::smaxcl:
      return smaxcl;
    case TextId::sop1:
      return sop1;
    case TextId::sop2:
      return sop2;
    case TextId::sop3:
      return sop3;
    case TextId::scfgfile:
      return scfgfile;
    case TextId::Text1:
      break;
  }
  return Text1;
}

CheckBox& Q2MState::check(CheckId id) {
  return const_cast<CheckBox&>(static_cast<const Q2MState&>(*this).check(id));
}

const CheckBox& Q2MState::check(CheckId id) const {
  switch (id) {
    case CheckId::sweapons:
      return sweapons;
    case CheckId::sded:
      return sded;
    case CheckId::scfg:
      return scfg;
    case CheckId::sclose:
      break;
  }
  return sclose;
}

ListBox& Q2MState::list(ListId id) {
  return const_cast<ListBox&>(static_cast<const Q2MState&>(*this).list(id));
}

const ListBox& Q2MState::list(ListId id) const {
  switch (id) {
    case ListId::List1:
      return List1;
    case ListId::List2:
      return List2;
    case ListId::List3c:
      return List3c;
    case ListId::List4c:
      break;
  }
  return List4c;
}

void Q2MState::setText(TextId id, const std::string& value) {
  TextBox& box = text(id);
  box.text = limitCharacters(value, box.maxLength);
  if (listener) listener->textChanged(id);
}

void Q2MState::setCheck(CheckId id, int value) {
  check(id).value = value;
  if (listener) listener->checkClicked(id);
}

bool Q2MState::select(ListId id, int index) {
  if (!list(id).setSelectedIndex(index)) return false;
  if (listener) listener->listClicked(id);
  return true;
}

namespace {

void setModControls(Q2MState& s, bool enabled) {
  for (Button* b : {&s.Command7, &s.Command8, &s.Picture2}) b->enabled = enabled;
  for (TextBox* t : {&s.sfrag, &s.stime, &s.smaxcl, &s.scfgfile, &s.sop1, &s.sop2, &s.sop3}) {
    t->enabled = enabled;
  }
  for (CheckBox* c : {&s.sweapons, &s.sded, &s.scfg, &s.sclose}) c->enabled = enabled;
}

}  // namespace

void prod4(Q2MState& state) {
  setModControls(state, false);
}

void prod5(Q2MState& state) {
  setModControls(state, true);
}

void ShowSingleMapView(Q2MState& state) {
  state.List1.visible = true;
  state.cycle.visible = false;
  state.Picture5 = TabImage::Picture3a;
  state.Picture4 = TabImage::Picture6;
}

void ShowCycleView(Q2MState& state) {
  state.List1.visible = false;
  state.cycle.visible = true;
  state.Picture5 = TabImage::Picture7;
  state.Picture4 = TabImage::Picture4a;
}

void removeCyclePlaceholder(Q2MState& state) {
  if (state.List4c.count() > 0 && state.List4c.item(0) == "List4c") state.List4c.clear();
}

void enterCycleView(Q2MState& state) {
  state.List3c.clear();
  if (state.List1.count() > 0) state.List3c.addItems(state.List1.items());
  ShowCycleView(state);
  state.Command2.enabled = false;
  state.Command3.enabled = false;
  state.m.clear();
}

}  // namespace tfp
