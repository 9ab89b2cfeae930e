/*
 * Holds the toolbar glyphs as rows of palette letters, to be painted over a background that shows
 * wherever a dot stands. The header's extern declarations give these constants external linkage,
 * which const objects at namespace scope would otherwise lack. They are vectors filled at run time
 * during start-up, so the initialiser of a global in another source file must not rely on them.
 */
#include "frame/button_glyphs.h"

namespace frame {

// The inside is w, not a dot: white is painted, while a dot leaves the background.
const PixelMap glyph_blank_page = {
    "..kkkkkkkk....",
    "..kwwwwwwkk...",
    "..kwwwwwwkwk..",
    "..kwwwwwwkkkk.",
    "..kwwwwwwwwwk.",
    "..kwwwwwwwwwk.",
    "..kwwwwwwwwwk.",
    "..kwwwwwwwwwk.",
    "..kwwwwwwwwwk.",
    "..kwwwwwwwwwk.",
    "..kwwwwwwwwwk.",
    "..kwwwwwwwwwk.",
    "..kwwwwwwwwwk.",
    "..kkkkkkkkkkk.",
};

// Capital Y (bright) is the back of the folder, small y (dark) its front flap.
const PixelMap glyph_open_folder = {
    "..............",
    "..............",
    "..kkkk........",
    ".kYYYYk.......",
    ".kYYYYkkkkkk..",
    ".kYYYYYYYYYk..",
    ".kYYkkkkkkkkkk",
    ".kYkyyyyyyyyyk",
    ".kYkyyyyyyyyk.",
    ".kkyyyyyyyyyk.",
    ".kkyyyyyyyyk..",
    ".kkkkkkkkkkk..",
    "..............",
    "..............",
};

// The last row is blank, so the drawing is 13 rows high.
const PixelMap glyph_disk = {
    ".kkkkkkkkkkkk.",
    ".kbkwwwwwwkbk.",
    ".kbkwwwwwwkbk.",
    ".kbkwwwwwwkbk.",
    ".kbkwwwwwwkbk.",
    ".kbbkkkkkkbbk.",
    ".kbbbbbbbbbbk.",
    ".kbbddddddbbk.",
    ".kbbdkkdddbbk.",
    ".kbbdkkdddbbk.",
    ".kbbdkkdddbbk.",
    ".kbbddddddbbk.",
    ".kkkkkkkkkkkk.",
    "..............",
};

// Mirrored by glyph_arrow_forward; change both together.
const PixelMap glyph_arrow_back = {
    "..............",
    "..............",
    "...b..........",
    "..bb..........",
    ".bbbbbbbb.....",
    "bbbbbbbbbb....",
    ".bbbbbbbbbb...",
    "..bb.....bbb..",
    "...b......bb..",
    "..........bb..",
    "..........bb..",
    ".........bb...",
    "........bb....",
    "..............",
};

// Each row is the same row of glyph_arrow_back reversed.
const PixelMap glyph_arrow_forward = {
    "..............",
    "..............",
    "..........b...",
    "..........bb..",
    ".....bbbbbbbb.",
    "....bbbbbbbbbb",
    "...bbbbbbbbbb.",
    "..bbb.....bb..",
    "..bb......b...",
    "..bb..........",
    "..bb..........",
    "...bb.........",
    "....bb........",
    "..............",
};

// Every row is symmetrical about the middle, between columns 6 and 7.
const PixelMap glyph_scissors = {
    "...k......k...",
    "...k......k...",
    "...kk....kk...",
    "....k....k....",
    "....kk..kk....",
    ".....k..k.....",
    ".....kkkk.....",
    "......kk......",
    ".....RRRR.....",
    "...RRR..RRR...",
    "..RR..RR..RR..",
    "..R...RR...R..",
    "..RR..RR..RR..",
    "...RRR..RRR...",
};

// The front sheet starts at row 4, column 5 and hides the corner of the one behind it.
const PixelMap glyph_two_sheets = {
    "kkkkkkkk......",
    "kwwwwwwk......",
    "kwddddwk......",
    "kwwwwwwk......",
    "kwdddkkkkkkkk.",
    "kwwwwkwwwwwwk.",
    "kwdddkwddddwk.",
    "kwwwwkwwwwwwk.",
    "kwdddkwddddwk.",
    "kkkkkkwwwwwwk.",
    ".....kwddddwk.",
    ".....kwwwwwwk.",
    ".....kwdddwwk.",
    ".....kkkkkkkk.",
};

// The sheet of paper reaches the last row and column, leaving no margin there.
const PixelMap glyph_clipboard = {
    "....dddd......",
    ".kkkdwwdkkk...",
    ".kyyddddyyk...",
    ".kyyyyyyyyk...",
    ".kyyyyyyyyk...",
    ".kyyyykkkkkkkk",
    ".kyyyykwwwwwwk",
    ".kyyyykwddddwk",
    ".kyyyykwwwwwwk",
    ".kyyyykwddddwk",
    ".kyyyykwwwwwwk",
    ".kyyyykwddwwwk",
    ".kkkkkkwwwwwwk",
    "......kkkkkkkk",
};

// Small b is dark blue; a capital B would give the bright one.
const PixelMap glyph_question_mark = {
    "..............",
    "....bbbbbb....",
    "...bbbbbbbb...",
    "...bbb..bbb...",
    "........bbb...",
    ".......bbb....",
    "......bbb.....",
    ".....bbb......",
    ".....bbb......",
    "..............",
    ".....bbb......",
    ".....bbb......",
    "..............",
    "..............",
};

}  // namespace frame
