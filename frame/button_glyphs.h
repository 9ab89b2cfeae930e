// The glyphs of the toolbar buttons, 14 by 14 pixels each.
#pragma once

#include "frame/pixel_map.h"

namespace frame {

inline constexpr int glyph_size = 14;

extern const PixelMap glyph_blank_page;     // New
extern const PixelMap glyph_open_folder;    // Open
extern const PixelMap glyph_disk;           // Save
extern const PixelMap glyph_arrow_back;     // Undo
extern const PixelMap glyph_arrow_forward;  // Redo
extern const PixelMap glyph_scissors;       // Cut
extern const PixelMap glyph_two_sheets;     // Copy
extern const PixelMap glyph_clipboard;      // Paste
extern const PixelMap glyph_question_mark;  // Help

}  // namespace frame
