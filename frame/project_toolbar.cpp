/*
 * Describes the toolbar along the top of the task window: buttons in groups, each tied to a
 * command identifier and its pair of bitmaps.
 */
#include "frame/frame.h"
#include "platform/toolbox.h"

namespace frame {

namespace {

// A push button that starts enabled and raised; its disabled picture is the raised one.
platform::tb_ctrl button(int id, int raised, int pressed, platform::Text text) {
  // Both pictures are plain ints, so swapping raised and pressed in a call would still compile.
  return platform::tb_ctrl{id, platform::pushb, raised, pressed, raised, std::move(text), true, true};
}

}  // namespace

void tb_project_toolbar_Create(platform::Window parent) {
  using platform::separator;
  // List order is the order of the bar. The identifiers list the pressed bitmap before the raised
  // one, the reverse of the arguments here. Of these commands, the task window's handler has a
  // case for Help alone and declines the others.
  platform::TOOLBAR_CREATE(platform::tb_top, parent,
                           {
                               button(id_tb_new, idb_new_raised, idb_new_pressed, "New;New file"),
                               button(id_tb_open, idb_open_raised, idb_open_pressed, "Open;Open file"),
                               button(id_tb_save, idb_save_raised, idb_save_pressed, "Save;File save"),
                               separator{},
                               button(id_tb_undo, idb_undo_raised, idb_undo_pressed, "Undo;Undo"),
                               button(id_tb_redo, idb_redo_raised, idb_redo_pressed, "Redo;Redo"),
                               separator{},
                               button(id_tb_cut, idb_cut_raised, idb_cut_pressed, "Cut;Cut to clipboard"),
                               button(id_tb_copy, idb_copy_raised, idb_copy_pressed, "Copy;Copy to clipboard"),
                               button(id_tb_paste, idb_paste_raised, idb_paste_pressed, "Paste;Paste from clipboard"),
                               separator{},
                               separator{},
                               button(id_tb_help, idb_help_raised, idb_help_pressed, "Help;Help"),
                           });
}

}  // namespace frame
