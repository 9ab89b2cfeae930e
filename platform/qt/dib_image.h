// Pictures of the resources: device-independent bitmaps, the icon and the
// cursor, turned into Qt images.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <optional>

#include "platform/resources.h"

namespace platform::qt {

// Decodes an uncompressed (BI_RGB) DIB of 1, 4 or 8 bits per pixel with its
// palette, bottom-up or top-down rows; nothing when the bytes are not one.
std::optional<QImage> decode_dib(const BitmapResource& bytes);

// The icon's picture with its mask applied (a null icon when undecodable).
QIcon icon_from_resource(const IconResource& icon);
// The application icon of the installed resources (a null icon when none).
QIcon application_icon();

// A monochrome cursor, from its AND and XOR planes, as the picture of a drag: transparent where the screen
// shows through, black or white elsewhere, and padded with transparency so
// that the hot spot is the pixmap's centre (nothing when malformed).
std::optional<QPixmap> drag_pixmap_from_resource(const CursorResource& cursor);

}  // namespace platform::qt
