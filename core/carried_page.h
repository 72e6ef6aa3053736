// The small HTML page the program carries: it sends the browser on to the home page.
#pragma once

#include <string>

namespace tfp {

class Platform;

// The page's bytes (assets/launcher.htm, compiled in).
extern const char* const kCarriedPage;

// Writes the page to a new private file in the user's temporary folder; its path, or empty when
// it could not be written.
std::string writeCarriedPage(Platform& platform);

}  // namespace tfp
