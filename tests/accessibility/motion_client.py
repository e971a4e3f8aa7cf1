"""Reads the menu's animation switch as a screen reader and as the screen show it, while the
desktop's wish for less motion is given, changed, and overruled by the player.

The switch "АНИМАЦИЯ" is a check box, checked while the animation is on; drawn on, its text is
aqua, drawn off, struck out in sky blue. Both readings must agree with the expected state.
Usage: motion_client.py PROGRAM_PID on|off [--follow]
  on|off: the state the menu must come up in;
  --follow: then the desktop asks for less motion (the switch goes off), the player turns the
  animation on, and the desktop asks again (the switch stays on).
"""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
gi.require_version("Gdk", "3.0")
from gi.repository import Atspi, Gdk, Gio, GLib  # noqa: E402

import pyatspi  # noqa: E402

from screen_reader_client import fail, poll, program, showing_item, window_named  # noqa: E402

MENU = "Добро пожаловать!"
SWITCH = "АНИМАЦИЯ"
ON_COLOUR = (0x00, 0xFF, 0xFF)  # clAqua
OFF_COLOUR = (0xA6, 0xCA, 0xF0)  # clSkyBlue
# A text pixel drawn in a colour lies this close to it, channel by channel, at its heart; the
# edges blend with the picture behind and count for neither.
COLOUR_TOLERANCE = 24
# The switch's text covers hundreds of pixels: a few dozen in the other colour would be a change.
LEAST_TEXT_PIXELS = 100
# How long the program has to act on a change it must ignore; a faulty program that follows the
# desktop after the player's choice does so within a turn of its event loop.
IGNORED_CHANGE_SECONDS = 2


def checked(switch):
    return switch.getState().contains(pyatspi.STATE_CHECKED)


def count_near(pixels, colour):
    return sum(1 for pixel in pixels
               if all(abs(a - b) <= COLOUR_TOLERANCE for a, b in zip(pixel, colour)))


def screen_pixels(switch):
    """The pixels of the screen inside the switch's box, as (r, g, b)."""
    box = switch.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    shot = Gdk.pixbuf_get_from_window(Gdk.get_default_root_window(), box.x, box.y, box.width,
                                      box.height)
    if shot is None:
        fail("the screen could not be read at %s" % box)
    data, stride, channels = shot.get_pixels(), shot.get_rowstride(), shot.get_n_channels()
    return [tuple(data[y * stride + x * channels:y * stride + x * channels + 3])
            for y in range(shot.get_height()) for x in range(shot.get_width())]


def expect(switch, on, when):
    """Waits until the screen reader reads the switch so, then checks the screen shows it so."""
    poll("the switch read as %s %s" % ("checked" if on else "unchecked", when),
         lambda: checked(switch) == on)
    # The state is set before the text is repainted: the screen gets its turn.
    def drawn():
        pixels = screen_pixels(switch)
        return (count_near(pixels, ON_COLOUR if on else OFF_COLOUR) >= LEAST_TEXT_PIXELS
                and count_near(pixels, OFF_COLOUR if on else ON_COLOUR) < LEAST_TEXT_PIXELS)
    poll("the switch drawn %s %s" % ("on" if on else "off", when), drawn)
    print("%s: %s, as read and as drawn" % (when, "on" if on else "off"))


def desktop_asks(reduce):
    """The desktop's setting changes: the stand-in portal announces it."""
    Gio.bus_get_sync(Gio.BusType.SESSION).call_sync(
        "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
        "org.example.StandInPortal", "Change",
        GLib.Variant("(ssv)", ("org.freedesktop.appearance", "reduced-motion",
                               GLib.Variant("u", 1 if reduce else 0))),
        None, Gio.DBusCallFlags.NONE, -1, None)


def use_switch(switch):
    action = switch.queryAction()
    if action.nActions == 0:
        fail("the switch has no action")
    action.doAction(0)


def main():
    pid, start = int(sys.argv[1]), sys.argv[2]
    follow = sys.argv[3:] == ["--follow"]
    Gdk.init([])
    app = poll("the program on the accessibility bus", lambda: program(pid))
    app.set_cache_mask(Atspi.Cache.NONE)
    menu = poll("the menu window", lambda: window_named(app, MENU))
    switch = poll("the switch", lambda: showing_item(menu, pyatspi.ROLE_CHECK_BOX, SWITCH))
    expect(switch, start == "on", "at start")
    if not follow:
        return
    desktop_asks(reduce=True)
    expect(switch, False, "after the desktop asked for less motion")
    use_switch(switch)
    expect(switch, True, "after the player turned it on")
    desktop_asks(reduce=False)
    desktop_asks(reduce=True)
    time.sleep(IGNORED_CHANGE_SECONDS)
    expect(switch, True, "after the desktop asked again")


if __name__ == "__main__":
    main()
