// Driving and reading the running GUI from tests, the way a user sees it.
//
// These calls act on the real windows (Qt's offscreen platform or a real X
// server) without exposing any Qt type, so tests outside platform/ can use
// them. They live in the test support, which the programs never link. Call them from inside the event loop, e.g. from a step given to
// at_start(); each returns after the events it caused have been processed.
#pragma once

#include <functional>
#include <ostream>
#include <optional>
#include <vector>

#include "platform/gui.h"
#include "platform/text.h"

namespace platform::testing {

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};

// Runs `step` on the event loop once gui_Init has created and shown the task
// window (after its e_create and first e_size). Steps run in the order given.
void at_start(std::function<void()> step);
// Runs `step` on the event loop as soon as the current handler has returned
// to it, also from inside a modal loop (to act on an open dialog).
void run_later(std::function<void()> step);
// Processes pending events, including posted re-layouts.
void process_events();

// The titles of the task window's menu bar, in order, as 1251 texts.
std::vector<Text> menu_bar_titles();
// The command ids of the "&Window" popup, in order (9201.. and 9300..).
std::vector<int> window_menu_commands();
// Chooses a menu command as the user would with the mouse; nothing happens
// while the task window is disabled. `state` is the KeyState held down.
void choose_menu(int id, int state = c_Nothing);

// A toolbar control as the user perceives it.
struct ToolbarButtonInfo {
  int id = 0;
  Text tooltip;
  Text accessible_name;
  bool is_push_button = false;
};
// The push buttons of the task window's toolbars, left to right, top first.
std::vector<ToolbarButtonInfo> toolbar_buttons();
// Moves the mouse onto / off a toolbar button, and clicks it.
void hover_toolbar_button(int id);
void leave_toolbar_button(int id);
void click_toolbar_button(int id, int state = c_Nothing);
// Whether a toolbar button currently shows its pressed picture.
bool toolbar_button_pressed(int id);
// The text of a help-line field.
Text toolbar_text(int id);
// Geometry of a toolbar docked along the top or bottom, in task-window client coordinates.
std::optional<Rect> toolbar_rect(bool top);

// The task window's client size and the MDI client area within it.
Rect task_client_rect();
Rect mdi_client_rect();
bool task_window_enabled();
bool task_window_exists();
void resize_task_window(int width, int height);
void minimise_task_window();
void restore_task_window();
// The close box of the task window.
void close_task_window();

// Document windows of the MDI client area.
enum class DocState { Normal, Minimised, Maximised };
std::vector<Text> document_titles();
std::optional<Rect> message_window_rect();  // in MDI client coordinates; nothing when there is none
Window message_window();                    // the null handle when there is none
void set_message_window_state(DocState state);
void close_message_window();
void activate_message_window();
bool message_window_active();
int message_window_line_limit();

// The dialog that is open now (modal), if any.
struct DialogInfo {
  Text caption;
  Rect geometry;  // in pixels, relative to the owner's client area
  struct Control {
    int id = 0;
    Text text;
    Rect geometry;
    bool focused = false;
    bool is_default = false;
  };
  std::vector<Control> controls;
};
std::optional<DialogInfo> open_dialog();
void dialog_click(int control_id);
void dialog_key_enter();
void dialog_key_escape();
void dialog_close_box();

// The real modal boxes (note, error, question, input, program error).
struct BoxInfo {
  Text caption;
  Text text;                  // body; the prompt of an input box
  std::vector<Text> buttons;  // labels, in order
  int default_button = -1;    // index of the default button
  bool has_input = false;
  Text input;                 // the input field's text
  bool input_selected = false;  // the whole field is selected
  bool input_focused = false;
};
// What a box says to the user: its caption, text and buttons.
struct BoxWords {
  Text caption;
  Text text;
  std::vector<Text> buttons;
  bool operator==(const BoxWords&) const = default;
};
inline BoxWords words_of(const BoxInfo& box) { return {box.caption, box.text, box.buttons}; }
// Readable in failure messages: the texts as UTF-8.
void PrintTo(const BoxWords& box, std::ostream* os);

// The box that is open now, if any.
std::optional<BoxInfo> open_box();
// Calls `act` inside each real box's modal loop as soon as the box is
// shown, until replaced; an empty function stops it.
void on_each_box(std::function<void(const BoxInfo&)> act);
void box_press(int button_index);  // clicks a button
void box_type(TextView text);      // replaces the input field's text, as typing over the selection
void box_type_unicode(const char* utf8);  // the same, with characters 1251 may lack
void box_key_enter();
void box_key_escape();
void box_close();  // the close box

// The help viewer: whether one is open and the text it shows.
bool help_viewer_open();
Text help_viewer_text();
void close_help_viewer();

}  // namespace platform::testing
