// The pictures of the toolbar buttons: one raised and one pressed bitmap per
// button, 20 by 20 pixels in 16 colours.
//
// Raised: a black outline, a white line inside it along the top and left, a
// dark grey line along the bottom and right, a light grey face with the
// glyph in the middle. Pressed: the outline doubled along the top and left,
// a face dithered white and light grey, the glyph one pixel lower and one
// pixel further right.
#pragma once

#include <vector>

#include "frame/picture.h"
#include "frame/pixel_map.h"
#include "platform/resources.h"

namespace frame {

inline constexpr int button_picture_size = 20;
// Where the glyph's top-left corner sits in the raised picture.
inline constexpr int raised_glyph_origin = 3;
inline constexpr int pressed_glyph_origin = raised_glyph_origin + 1;

struct ButtonPictures {
  const char* command;  // the button's name, for reading tables and test output
  int raised_id;
  int pressed_id;
  const PixelMap* glyph;
};

// The nine buttons' pictures.
const std::vector<ButtonPictures>& toolbar_button_pictures();

Picture raised_button_picture(const PixelMap& glyph);
Picture pressed_button_picture(const PixelMap& glyph);

// Adds the eighteen bitmaps 10009 to 10026.
void add_toolbar_bitmaps(platform::ResourceTable& table);

}  // namespace frame
