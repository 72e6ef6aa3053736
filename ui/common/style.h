// The look shared by the program's windows: twips, colours, the font.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

namespace tfp::ui {

// Window geometry is given in twips; one logical pixel is 15 twips (96 dpi), and Qt's high-DPI
// scaling does the rest. The edges are rounded, so neighbouring elements stay neighbours.
constexpr int kTwipsPerPixel = 15;
QRect twips(int left, int top, int width, int height);
int twipsToPixels(int twips);

inline const QColor kTeal(53, 168, 134);
inline const QColor kLightTeal(73, 188, 156);
inline const QColor kLinkRed(240, 15, 0);

// The teal text boxes without border of every window.
inline constexpr const char* kTealFieldStyle =
    "QLineEdit { background: #35A886; color: black; border: none; padding: 0px; }"
    "QLineEdit:disabled { color: #1E5E4B; }";

// "MS Sans Serif" 8.25 pt, loaded from the system's fonts when it lacks the family; a plain
// sans-serif when neither exists.
QFont windowFont(bool bold = false);
// Loads the font once; called before the first window is made.
void loadWindowFont();

// Fixed-size tool window without minimise and maximise buttons, not in the task bar, with the
// given inner size in twips.
void makeToolWindow(QWidget* window, const QString& caption, int widthTwips, int heightTwips);
// Centres a window on the screen, or on `owner` when one is given.
void centre(QWidget* window, const QWidget* owner = nullptr);

}  // namespace tfp::ui
