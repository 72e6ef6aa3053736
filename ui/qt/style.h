// The look shared by the program's windows: places and colours of the window tables in Qt's
// terms, the font, the tool windows.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>
#include <string_view>

#include "forms/forms.h"
#include "logic/window_faces.h"

class QWidget;

namespace tfp::qt {

// A place of the window tables in logical pixels (Qt's high-DPI scaling does the rest).
QRect pixelRect(const forms::Rect& twips);

// A colour of the window tables; `fallback` where the table leaves the colour to the toolkit
// (Default) or to whatever lies below (Transparent).
QColor qColor(const forms::Colour& colour, const QColor& fallback = {});

// A text of the window tables (UTF-8).
QString qText(std::string_view text);

// Colours a text box: its background and text; disabled, its text in a darker shade of its
// background.
void colourField(QPalette& palette, const QColor& background, const QColor& text);

// The font of the windows' texts at the application's scale: "MS Sans Serif" 8.25 pt at 100 %, a
// scalable face where the bitmap face cannot be drawn (logic::windowFace decides). A bold text in
// the bitmap face is overstruck by its label (Label): its font only sets the characters wider.
QFont windowFont(bool bold = false, bool underline = false);
// The face of a text at `scale` device pixels per logical pixel, from the faces Qt has.
logic::Face windowFace(double scale, bool bold);
// Loads the bitmap face from Debian's fonts-wine where the system lacks it, once, before the first
// window.
void loadWindowFont();

// Makes `window` the form's window: a fixed-size tool window without minimise and maximise
// buttons, not in the task bar, with the form's caption, inner size and background colour.
void makeToolWindow(QWidget* window, const forms::Form& form);
// Centres a window on the screen, or on `owner` when one is given.
void centre(QWidget* window, const QWidget* owner = nullptr);

}  // namespace tfp::qt
