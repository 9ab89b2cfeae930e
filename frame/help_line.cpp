#include "frame/frame.h"
#include "platform/toolbox.h"

namespace frame {

namespace {

constexpr int help_line_width = 452;  // pixels
constexpr int help_line_font_size = 10;  // points
constexpr int plain = 0;
constexpr long black_text = 0;

}  // namespace

// One field that shows the help text of the toolbar control under the mouse.
void tb_help_line_Create(platform::Window parent) {
  platform::TOOLBAR_CREATE(platform::tb_bottom, parent,
                           {platform::tb_text{idt_help_line, platform::tb_context, help_line_width, plain,
                                              platform::ff_Helvetica, help_line_font_size, black_text, ""}});
}

}  // namespace frame
