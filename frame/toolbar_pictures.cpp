/*
 * Paints each button picture in layers, where a later layer covers an earlier one: light grey
 * fill, black outline, edge lines or dither, and the glyph last. One table ties a command to its
 * two identifiers and its glyph. Registration walks that table, draws both states of each button
 * and stores them as bitmap bytes.
 */
#include "frame/toolbar_pictures.h"

#include "frame/button_glyphs.h"
#include "frame/frame.h"

namespace frame {
namespace {

constexpr int last = button_picture_size - 1;

void outline(Picture& picture) {
  for (int i = 0; i <= last; ++i) {
    picture.set(i, 0, black);
    picture.set(i, last, black);
    picture.set(0, i, black);
    picture.set(last, i, black);
  }
}

}  // namespace

// The entries hold the glyphs' addresses, not copies, so the maps must live as long as this static
// table.
const std::vector<ButtonPictures>& toolbar_button_pictures() {
  static const std::vector<ButtonPictures> pictures = {
      {"New", idb_new_raised, idb_new_pressed, &glyph_blank_page},
      {"Open", idb_open_raised, idb_open_pressed, &glyph_open_folder},
      {"Save", idb_save_raised, idb_save_pressed, &glyph_disk},
      {"Help", idb_help_raised, idb_help_pressed, &glyph_question_mark},
      {"Undo", idb_undo_raised, idb_undo_pressed, &glyph_arrow_back},
      {"Redo", idb_redo_raised, idb_redo_pressed, &glyph_arrow_forward},
      {"Cut", idb_cut_raised, idb_cut_pressed, &glyph_scissors},
      {"Copy", idb_copy_raised, idb_copy_pressed, &glyph_two_sheets},
      {"Paste", idb_paste_raised, idb_paste_pressed, &glyph_clipboard},
  };
  return pictures;
}

Picture raised_button_picture(const PixelMap& glyph) {
  Picture picture(button_picture_size, button_picture_size, light_grey);
  outline(picture);
  // With last at 19 this covers 1 to 17. The dark grey loop below reaches 18, which gives it the
  // top right and bottom left corners.
  for (int i = 1; i < last - 1; ++i) {
    picture.set(i, 1, white);
    picture.set(1, i, white);
  }
  for (int i = 1; i < last; ++i) {
    picture.set(i, last - 1, dark_grey);
    picture.set(last - 1, i, dark_grey);
  }
  picture.draw(glyph, raised_glyph_origin, raised_glyph_origin);
  return picture;
}

Picture pressed_button_picture(const PixelMap& glyph) {
  Picture picture(button_picture_size, button_picture_size, light_grey);
  outline(picture);
  for (int i = 0; i <= last; ++i) {
    picture.set(i, 1, black);
    picture.set(1, i, black);
  }
  // Has to come before the glyph is drawn, as it sets the whole face from 2 to 18 and would paint
  // over it.
  for (int y = 2; y < last; ++y)
    for (int x = 2; x < last; ++x) picture.set(x, y, (x + y) % 2 == 0 ? white : light_grey);
  picture.draw(glyph, pressed_glyph_origin, pressed_glyph_origin);
  return picture;
}

void add_toolbar_bitmaps(platform::ResourceTable& table) {
  for (const ButtonPictures& button : toolbar_button_pictures()) {
    table.add_bitmap(button.raised_id, raised_button_picture(*button.glyph).to_dib());
    table.add_bitmap(button.pressed_id, pressed_button_picture(*button.glyph).to_dib());
  }
}

}  // namespace frame
