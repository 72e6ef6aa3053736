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
  Check ModFields::*enabledBy;  // nullptr: the field stays as its row says
};

struct ModCheckField {
  std::string_view element;
  Check ModFields::*value;
};

inline constexpr ModTextField kModTextFields[] = {
    {"mname", &ModFields::modName, nullptr},
    {"fname", &ModFields::folderName, nullptr},
    {"opcpt1", &ModFields::option1Caption, &ModFields::option1On},
    {"opcl1", &ModFields::option1Prefix, &ModFields::option1On},
    {"opcpt2", &ModFields::option2Caption, &ModFields::option2On},
    {"opcl2", &ModFields::option2Prefix, &ModFields::option2On},
    {"opcpt3", &ModFields::option3Caption, &ModFields::option3On},
    {"opcl3", &ModFields::option3Prefix, &ModFields::option3On},
    {"cfgfile", &ModFields::extraCommandLine, &ModFields::extraCommandLineOn},
};

inline constexpr ModCheckField kModCheckFields[] = {
    {"opck1", &ModFields::option1On},
    {"opck2", &ModFields::option2On},
    {"opck3", &ModFields::option3On},
    {"cfgck", &ModFields::extraCommandLineOn},
};

}  // namespace tfp::logic
