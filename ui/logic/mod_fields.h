// The add-mod and edit-mod dialogs' fields: which element of their form shows which member of
// ModFields, and which check box turns a field on (optionFieldsEnabled says when).
#pragma once

#include <string>
#include <string_view>

#include "forms/element_keys.h"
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
    {keys::modDialog::kModName, &ModFields::modName, nullptr},
    {keys::modDialog::kFolderName, &ModFields::folderName, nullptr},
    {keys::modDialog::kOption1Caption, &ModFields::option1Caption, &ModFields::option1On},
    {keys::modDialog::kOption1Prefix, &ModFields::option1Prefix, &ModFields::option1On},
    {keys::modDialog::kOption2Caption, &ModFields::option2Caption, &ModFields::option2On},
    {keys::modDialog::kOption2Prefix, &ModFields::option2Prefix, &ModFields::option2On},
    {keys::modDialog::kOption3Caption, &ModFields::option3Caption, &ModFields::option3On},
    {keys::modDialog::kOption3Prefix, &ModFields::option3Prefix, &ModFields::option3On},
    {keys::modDialog::kExtraCommandLine, &ModFields::extraCommandLine,
     &ModFields::extraCommandLineOn},
};

inline constexpr ModCheckField kModCheckFields[] = {
    {keys::modDialog::kOption1On, &ModFields::option1On},
    {keys::modDialog::kOption2On, &ModFields::option2On},
    {keys::modDialog::kOption3On, &ModFields::option3On},
    {keys::modDialog::kExtraCommandLineOn, &ModFields::extraCommandLineOn},
};

}  // namespace tfp::logic
