// The add-mod and edit-mod dialogs' fields: which element of their form shows which member of
// ModFields, and which check box turns a field on (optionFieldsEnabled says when).
#pragma once

#include <string>
#include <string_view>

#include "modrecord.h"

namespace tfp::logic {

struct ModTextField {
  std::string_view element;
  std::string ModFields::*value;
  int ModFields::*enabledBy;  // nullptr: the field stays as its row says
};

struct ModCheckField {
  std::string_view element;
  int ModFields::*value;
};

inline constexpr ModTextField kModTextFields[] = {
    {"mname", &ModFields::mname, nullptr},
    {"fname", &ModFields::fname, nullptr},
    {"opcpt1", &ModFields::opcpt1, &ModFields::opck1},
    {"opcl1", &ModFields::opcl1, &ModFields::opck1},
    {"opcpt2", &ModFields::opcpt2, &ModFields::opck2},
    {"opcl2", &ModFields::opcl2, &ModFields::opck2},
    {"opcpt3", &ModFields::opcpt3, &ModFields::opck3},
    {"opcl3", &ModFields::opcl3, &ModFields::opck3},
    {"cfgfile", &ModFields::cfgfile, &ModFields::cfgck},
};

inline constexpr ModCheckField kModCheckFields[] = {
    {"opck1", &ModFields::opck1},
    {"opck2", &ModFields::opck2},
    {"opck3", &ModFields::opck3},
    {"cfgck", &ModFields::cfgck},
};

}  // namespace tfp::logic
