// The application frame both programs stand on.
#pragma once

#include "frame/program_params.h"
#include "platform/gui.h"
#include "platform/resources.h"
#include "platform/text.h"

namespace frame {

// Command and resource identifiers.
enum Id : int {
  idc_about_ok = 1,
  idd_about_dialog = 10000,
  idc_about_line = 10001,
  idc_about_version = 10002,
  idc_about_note1 = 10003,
  idc_about_note2 = 10004,
  idr_task_menu = 10005,
  id_consultation = 10006,
  id_about = 10007,
  id_exit = 10008,
  idb_paste_pressed = 10009,
  idb_paste_raised = 10010,
  idb_copy_pressed = 10011,
  idb_copy_raised = 10012,
  idb_cut_pressed = 10013,
  idb_cut_raised = 10014,
  idb_redo_pressed = 10015,
  idb_redo_raised = 10016,
  idb_undo_pressed = 10017,
  idb_undo_raised = 10018,
  idb_help_pressed = 10019,
  idb_help_raised = 10020,
  idb_save_pressed = 10021,
  idb_save_raised = 10022,
  idb_open_pressed = 10023,
  idb_open_raised = 10024,
  idb_new_pressed = 10025,
  idb_new_raised = 10026,
  id_tb_new = 10027,
  id_tb_open = 10028,
  id_tb_save = 10029,
  id_tb_undo = 10030,
  id_tb_redo = 10031,
  id_tb_cut = 10032,
  id_tb_copy = 10033,
  id_tb_paste = 10034,
  id_tb_help = 10035,
  idt_help_line = 10036,
  idi_task_icon = 9012,
  idc_drag_cursor = 9002,
};

// The start goal: configures the GUI library and runs it with the task window
// of the program that `params` describe.
void main_goal(const ProgramParams& params);

// The task window's event handler, for the program that `params` describe.
std::optional<long> task_win_eh(const ProgramParams& params, platform::Window window, const platform::Event& event);

// Toolbar and help line of the task window.
void tb_project_toolbar_Create(platform::Window parent);
void tb_help_line_Create(platform::Window parent);

// The About dialog.
void dlg_about_dialog_Create(platform::Window parent);
std::optional<long> dlg_about_dialog_eh(platform::Window dialog, const platform::Event& event);

// Every resource of the program: the shared bitmaps, icon and cursor, and
// the menu and About dialog made from the program's parameters.
platform::ResourceTable program_resources(const ProgramParams& params);

// The whole program that `params` describe: runs main_goal on the run-time
// system; the exit status.
int run(const ProgramParams& params, int argc, char** argv);

}  // namespace frame
