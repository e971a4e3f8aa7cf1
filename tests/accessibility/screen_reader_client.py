"""Plays the start of a game as a screen reader user would, through the AT-SPI tree alone.

Finds the program on the accessibility bus, presses the menu's "ИГРАТЬ", a level and the second
"ИГРАТЬ" through their actions, finds the tiles by name, presses one that can move and reads
"Ходов: 1" from the status bar, whose texts are said to be in Russian. Prints the menu's and the
game's trees as it sees them.
Usage: screen_reader_client.py PROGRAM_PID
"""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import pyatspi  # noqa: E402

WAIT_SECONDS = 60  # generous: a loaded machine or a sanitizer build is slow to answer
POLL_SECONDS = 0.1
EASIEST_LEVEL = "ЧАЙНИК"


# What the bus answers about an object that has gone away, or whose program has: the only failure
# a probe may meet because the tree changed under it. Anything else is a fault of the client and
# ends it with its traceback.
VANISHED = GLib.Error


def fail(message):
    print("FAILED: " + message, file=sys.stderr)
    sys.exit(1)


def first(items):
    """The first of the items, or None when there are none yet."""
    return next(iter(items), None)


# Name and text changes the program announces, as (event type, the changed object's name).
announcements = []


def record_announcement(event):
    try:
        announcements.append((event.type, event.source.name))
    except VANISHED:  # the object may be gone already
        pass


def poll(what, probe):
    """Returns probe()'s first true result; fails after WAIT_SECONDS. Delivers events meanwhile."""
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        while GLib.MainContext.default().iteration(False):
            pass
        try:
            result = probe()
        except VANISHED:  # an object went away under the walk; try again
            result = None
        if result:
            return result
        if time.monotonic() > deadline:
            fail("%s within %d s" % (what, WAIT_SECONDS))
        time.sleep(POLL_SECONDS)


def children(node):
    """The node's children that still exist: one that goes away while they are read is left out."""
    found = (node.getChildAtIndex(i) for i in range(node.childCount))
    return [child for child in found if child is not None]


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def describe(node, depth=0):
    states = sorted(pyatspi.stateToString(s) for s in node.getState().getStates())
    interesting = [s for s in states if s in ("showing", "enabled", "checked", "selected")]
    line = "%s%s %r" % ("  " * depth, node.getRoleName(), node.name)
    if node.description:
        line += " (%s)" % node.description
    text = text_of(node)
    if text is not None and text != node.name:
        line += " text=%r" % text
    try:
        action = node.queryAction()
        actions = [action.getName(i) for i in range(action.nActions)]
    except NotImplementedError:
        actions = []
    if actions:
        line += " actions=" + ",".join(actions)
    line += " [" + " ".join(interesting) + "]"
    print(line)
    for child in children(node):
        describe(child, depth + 1)


def program(pid):
    return first(app for app in children(pyatspi.Registry.getDesktop(0))
                 if app.get_process_id() == pid)


def window_named(app, name):
    for window in children(app):
        if window.name == name and showing(window):
            return window
    return None


def showing_item(window, role, name):
    for node in walk(window):
        if node.getRole() == role and node.name == name and showing(node):
            return node
    return None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            action.doAction(i)
            return
    fail("%r has no press action" % node.name)


def press_when_ready(window, name, *, must_be_enabled=False):
    def ready():
        item = showing_item(window, pyatspi.ROLE_PUSH_BUTTON, name)
        return item if item and (enabled(item) or not must_be_enabled) else None

    item = poll("a showing %s button %r" % ("enabled" if must_be_enabled else "", name), ready)
    press(item)


def main():
    pid = int(sys.argv[1])
    app = poll("the program on the accessibility bus", lambda: program(pid))
    # Read every property fresh from the program rather than from the client's cache.
    app.set_cache_mask(Atspi.Cache.NONE)
    menu = poll("the menu window", lambda: window_named(app, "Добро пожаловать!"))
    print("--- the menu")
    describe(menu)

    press_when_ready(menu, "ИГРАТЬ")
    level = poll("the easiest level item",
                 lambda: showing_item(menu, pyatspi.ROLE_RADIO_BUTTON, EASIEST_LEVEL))
    second_play = poll("the second start item", lambda: showing_item(
        menu, pyatspi.ROLE_PUSH_BUTTON, "ИГРАТЬ"))
    if enabled(second_play):
        fail("the second start item is available before a level is chosen")
    print("--- the menu with the level list")
    describe(menu)
    press(level)
    press_when_ready(menu, "ИГРАТЬ", must_be_enabled=True)

    game = poll("the game window", lambda: first(w for w in children(app)
                                                 if showing(w) and w.name.startswith("Квадрелька")))

    tile = poll("a tile that can move", lambda: first(
        node for node in children(game)
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and "можно сдвинуть" in node.description))
    tiles = [n.name for n in children(game) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    if sorted(tiles, key=int) != [str(t) for t in range(1, 16)]:
        fail("the game window's buttons are not the tiles 1 to 15: %r" % tiles)
    print("--- the game")
    describe(game)

    status = poll("the status bar", lambda: first(n for n in children(game)
                                                  if n.getRole() == pyatspi.ROLE_STATUS_BAR))
    moves_panel = status.getChildAtIndex(2)
    if text_of(moves_panel) != "Ходов: 0":
        fail("the moves panel reads %r before the first move" % text_of(moves_panel))
    # The texts are said to be Russian whatever the desktop's language, the whole text one run.
    attributes, start, end = Atspi.Text.get_attribute_run(moves_panel, 0, False)
    if (attributes.get("language"), start, end) != ("ru", 0, len("Ходов: 0")):
        fail("the moves panel's language run is %r from %d to %d" % (attributes, start, end))
    # The texts' language is the program's locale too, which Qt's bridge tells as each object's
    # where it tells one at all (Qt 6.4's does not).
    try:
        locale = Atspi.Accessible.get_object_locale(moves_panel)
    except GLib.Error:
        locale = None
    if locale and not locale.startswith("ru"):
        fail("the moves panel's locale is %r" % locale)
    listener = Atspi.EventListener.new(record_announcement)
    listener.register("object:property-change:accessible-name")
    print("pressing tile %s (%s)" % (tile.name, tile.description))
    press(tile)
    poll("'Ходов: 1' in the moves panel", lambda: text_of(moves_panel) == "Ходов: 1")
    poll("the new move count announced as a name change",
         lambda: ("object:property-change:accessible-name", "Ходов: 1") in announcements)
    print("--- the game after one move")
    describe(game)
    print("the moves panel reads %r" % text_of(moves_panel))


if __name__ == "__main__":
    main()
