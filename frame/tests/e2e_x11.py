"""What the end-to-end driver reads from the X server itself, through libX11:
screen pixels (and PNG files of them), the input focus, window geometry in
root coordinates, and the ICCCM close request. No outside tool needed.
"""

import ctypes
import ctypes.util
import struct
import zlib

ZPIXMAP = 2
ALL_PLANES = 0xFFFFFFFF


class XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.POINTER(ctypes.c_ubyte)),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
        ("red_mask", ctypes.c_ulong),
        ("green_mask", ctypes.c_ulong),
        ("blue_mask", ctypes.c_ulong),
    ]


class ClientMessage(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("message", ClientMessage), ("pad", ctypes.c_long * 24)]


class Image:
    """Pixels as rows of (r, g, b) tuples, with the image's place on the root."""

    def __init__(self, x, y, rows):
        self.x, self.y, self.rows = x, y, rows
        self.height = len(rows)
        self.width = len(rows[0]) if rows else 0

    def pixel(self, x, y):
        return self.rows[y][x]

    def crop(self, x, y, width, height):
        return Image(self.x + x, self.y + y, [row[x:x + width] for row in self.rows[y:y + height]])

    def write_png(self, path):
        raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in self.rows)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 6))
                      + chunk(b"IEND", b""))


class Display:
    def __init__(self):
        name = ctypes.util.find_library("X11") or "libX11.so.6"
        try:
            x = ctypes.cdll.LoadLibrary(name)
        except OSError:
            raise RuntimeError("libX11 missing: apt-get install libx11-6")
        vp, ul, ci = ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int
        x.XOpenDisplay.restype = vp
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ul
        x.XDefaultRootWindow.argtypes = [vp]
        x.XGetImage.restype = ctypes.POINTER(XImage)
        x.XGetImage.argtypes = [vp, ul, ci, ci, ctypes.c_uint, ctypes.c_uint, ul, ci]
        x.XFree.argtypes = [vp]
        x.XGetInputFocus.argtypes = [vp, ctypes.POINTER(ul), ctypes.POINTER(ci)]
        x.XTranslateCoordinates.argtypes = [vp, ul, ul, ci, ci, ctypes.POINTER(ci), ctypes.POINTER(ci),
                                            ctypes.POINTER(ul)]
        x.XGetGeometry.argtypes = [vp, ul, ctypes.POINTER(ul), ctypes.POINTER(ci), ctypes.POINTER(ci),
                                   ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_uint),
                                   ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_uint)]
        x.XQueryTree.argtypes = [vp, ul, ctypes.POINTER(ul), ctypes.POINTER(ul), ctypes.POINTER(ctypes.POINTER(ul)),
                                 ctypes.POINTER(ctypes.c_uint)]
        x.XInternAtom.restype = ul
        x.XInternAtom.argtypes = [vp, ctypes.c_char_p, ci]
        x.XChangeProperty.argtypes = [vp, ul, ul, ul, ci, ci, ctypes.c_char_p, ci]
        x.XSendEvent.argtypes = [vp, ul, ci, ctypes.c_long, vp]
        x.XFlush.argtypes = [vp]
        x.XSync.argtypes = [vp, ci]
        x.XSetErrorHandler.restype = vp
        x.XSetErrorHandler.argtypes = [vp]
        self.x = x
        self.display = x.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("cannot open the X display (run inside xvfb-run)")
        # A window that vanished between two calls is no reason to end the run.
        handler_type = ctypes.CFUNCTYPE(ci, vp, vp)
        self._ignore_errors = handler_type(lambda display, error: 0)
        x.XSetErrorHandler(ctypes.cast(self._ignore_errors, vp))
        self.root = x.XDefaultRootWindow(self.display)

    def image(self, x, y, width, height, window=None):
        """The pixels of a rectangle of `window` (the root by default)."""
        self.x.XSync(self.display, 0)
        ximage = self.x.XGetImage(self.display, window or self.root, x, y, width, height, ALL_PLANES, ZPIXMAP)
        if not ximage:
            raise RuntimeError(f"XGetImage failed for {width}x{height}+{x}+{y}")
        try:
            img = ximage.contents
            if img.bits_per_pixel != 32:
                raise RuntimeError(f"unsupported screen depth: {img.bits_per_pixel} bits per pixel")
            data = ctypes.string_at(img.data, img.bytes_per_line * img.height)
            shifts = [(mask, (mask & -mask).bit_length() - 1) for mask in (img.red_mask, img.green_mask, img.blue_mask)]
            big = img.byte_order == 1
            rows = []
            for row in range(img.height):
                line = data[row * img.bytes_per_line: row * img.bytes_per_line + 4 * img.width]
                words = struct.unpack((">" if big else "<") + "I" * img.width, line)
                rows.append([tuple((w & m) >> s for m, s in shifts) for w in words])
        finally:
            self.x.XFree(ctypes.cast(ximage.contents.data, ctypes.c_void_p))
            self.x.XFree(ctypes.cast(ximage, ctypes.c_void_p))
        return Image(x, y, rows)

    def screenshot(self, path):
        width, height = self.size(self.root)
        self.image(0, 0, width, height).write_png(path)

    def input_focus(self):
        window, revert = ctypes.c_ulong(), ctypes.c_int()
        self.x.XGetInputFocus(self.display, ctypes.byref(window), ctypes.byref(revert))
        return window.value  # 0: None, 1: PointerRoot

    def size(self, window):
        root, x, y = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int()
        w, h, border, depth = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
        if not self.x.XGetGeometry(self.display, window, ctypes.byref(root), ctypes.byref(x), ctypes.byref(y),
                                   ctypes.byref(w), ctypes.byref(h), ctypes.byref(border), ctypes.byref(depth)):
            return None
        return w.value, h.value

    def root_geometry(self, window):
        """(x, y, width, height) of the window's inside, in root coordinates."""
        size = self.size(window)
        if size is None:
            return None
        rx, ry, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        self.x.XTranslateCoordinates(self.display, window, self.root, 0, 0, ctypes.byref(rx), ctypes.byref(ry),
                                     ctypes.byref(child))
        return rx.value, ry.value, size[0], size[1]

    def parent(self, window):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.x.XQueryTree(self.display, window, ctypes.byref(root), ctypes.byref(parent),
                                 ctypes.byref(children), ctypes.byref(count)):
            return None
        if children:
            self.x.XFree(ctypes.cast(children, ctypes.c_void_p))
        return parent.value

    def frame_of(self, window):
        """The outermost window below the root that holds `window` (a window
        manager's frame, or the window itself without one)."""
        while True:
            parent = self.parent(window)
            if parent is None or parent == self.root or parent == 0:
                return window
            window = parent

    def set_title(self, window, title):
        """Sets the window's title (_NET_WM_NAME, in UTF-8) as its program would."""
        data = title.encode("utf-8")
        name = self.x.XInternAtom(self.display, b"_NET_WM_NAME", 0)
        utf8 = self.x.XInternAtom(self.display, b"UTF8_STRING", 0)
        self.x.XChangeProperty(self.display, window, name, utf8, 8, 0, data, len(data))  # 0: PropModeReplace
        self.x.XFlush(self.display)

    def send_delete_window(self, window):
        """Sends the ICCCM close request, as a window manager does for the close box."""
        event = XEvent()
        event.message.type = 33  # ClientMessage
        event.message.window = window
        event.message.message_type = self.x.XInternAtom(self.display, b"WM_PROTOCOLS", 0)
        event.message.format = 32
        event.message.data[0] = self.x.XInternAtom(self.display, b"WM_DELETE_WINDOW", 0)
        event.message.data[1] = 0  # CurrentTime
        self.x.XSendEvent(self.display, window, 0, 0, ctypes.byref(event))
        self.x.XFlush(self.display)
