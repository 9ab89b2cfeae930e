// Room for a box's caption: a box is sized for its text by Qt, but the
// window system's title bar must show the whole caption as well.
#pragma once

#include <QString>

class QDialog;
class QFont;
class QWidget;

namespace platform::qt {

// The font the title bars use, as near as the program can know it: the
// application's font in bold, as most window managers draw their titles.
QFont title_font(const QWidget& box);

// The frame width that shows `caption` whole in a title bar: the caption in
// the title font, the icon and the three title-bar buttons, the frame; never
// more than the width of the screen the box is on.
int caption_frame_width(const QString& caption, const QWidget& box);

// Makes `box` at least as wide as its caption needs (see above).
void widen_for_caption(QDialog& box);

}  // namespace platform::qt
