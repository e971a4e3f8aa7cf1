"""Plays a whole game with the keyboard alone, as a blind player does with a screen reader.

Keys go in through XTEST (xdotool key) to whichever window the window manager has given the
keyboard; no accessible action is called and no mouse event is sent. What the player learns comes
from the AT-SPI bus: the focus events a screen reader speaks, and the tiles' names and places.
Reaches the easiest level through the menu by Down, Tab and Enter, reads the board, solves it with
a small search, slides the tiles with the arrows to the result window and goes back to the menu
with Enter. Prints every focus change it heard.
Usage: keyboard_player.py PROGRAM_PID
"""

import re
import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

import pyatspi  # noqa: E402

from screen_reader_client import (EASIEST_LEVEL, VANISHED, children, enabled, fail,  # noqa: E402
                                  first, poll, program, showing, text_of, window_named)

SIDE = 4
MENU = "Добро пожаловать!"
RESULT = "Победа!"
# The solver gives up beyond this many positions: the easiest level is a short way from solved.
SEARCH_LIMIT = 2_000_000

# Every focus change heard, in order: (role, name, description).
heard = []


def record_focus(event):
    if event.detail1 != 1:
        return
    try:
        source = event.source
        heard.append((source.getRoleName(), source.name, source.description))
    except VANISHED:  # the object may be gone already
        heard.append(("?", "?", ""))


def press_key(key):
    subprocess.run(["xdotool", "key", key], check=True)


def last_heard_name():
    return heard[-1][1] if heard else None


def key_and_hear(key, name):
    """Presses the key and waits until the focus is heard landing on the named object."""
    count = len(heard)
    press_key(key)
    poll("the focus on %r heard after %s" % (name, key),
         lambda: len(heard) > count and last_heard_name() == name)
    print("%-10s -> heard %r" % (key, name))


def active(window):
    return window.getState().contains(pyatspi.STATE_ACTIVE)


def active_window(app, name_test):
    return first(window for window in children(app)
                 if name_test(window.name) and showing(window) and active(window))


def focused_child(window):
    return first(node for node in children(window)
                 if node.getState().contains(pyatspi.STATE_FOCUSED))


PLACE = re.compile(r"ряд (\d), столбец (\d)")


def read_board(game):
    """The board as a tuple of 16 cells in reading order, 0 for the empty one, from the tiles'
    names and the places their descriptions give."""
    cells = [0] * (SIDE * SIDE)
    tiles = [n for n in children(game) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    if len(tiles) != SIDE * SIDE - 1:
        return None
    for tile in tiles:
        if not tile.getState().contains(pyatspi.STATE_FOCUSABLE):
            fail("tile %s does not say it can take the focus" % tile.name)
        place = PLACE.match(tile.description)
        if not place:
            return None
        row, col = int(place.group(1)), int(place.group(2))
        cells[(row - 1) * SIDE + (col - 1)] = int(tile.name)
    return tuple(cells) if sorted(cells) == list(range(SIDE * SIDE)) else None


def neighbours(index):
    row, col = divmod(index, SIDE)
    for d_row, d_col in ((-1, 0), (1, 0), (0, -1), (0, 1)):
        if 0 <= row + d_row < SIDE and 0 <= col + d_col < SIDE:
            yield (row + d_row) * SIDE + col + d_col


def distance(tile, index):
    home_row, home_col = divmod(tile - 1, SIDE)
    row, col = divmod(index, SIDE)
    return abs(home_row - row) + abs(home_col - col)


def solve(board):
    """The tiles to slide, in order, by iterative deepening on the tiles' distances from home."""
    cells = list(board)
    empty = cells.index(0)
    estimate = sum(distance(t, i) for i, t in enumerate(cells) if t)
    path = []
    visited = 0

    def search(empty, moved_so_far, estimate, bound, came_from):
        nonlocal visited
        visited += 1
        if visited > SEARCH_LIMIT:
            fail("no solution within %d positions" % SEARCH_LIMIT)
        if moved_so_far + estimate > bound:
            return moved_so_far + estimate
        if estimate == 0:
            return True
        smallest = None
        for index in neighbours(empty):
            if index == came_from:
                continue
            tile = cells[index]
            change = distance(tile, empty) - distance(tile, index)
            cells[empty], cells[index] = tile, 0
            path.append(tile)
            found = search(index, moved_so_far + 1, estimate + change, bound, empty)
            if found is True:
                return True
            path.pop()
            cells[empty], cells[index] = 0, tile
            smallest = found if smallest is None else min(smallest, found)
        return smallest

    bound = estimate
    while True:
        found = search(empty, 0, estimate, bound, None)
        if found is True:
            return path
        bound = found


def arrow_for(board, tile):
    """The arrow that slides the tile into the empty cell: the way the tile travels."""
    row, col = divmod(board.index(tile), SIDE)
    empty_row, empty_col = divmod(board.index(0), SIDE)
    return {(0, 1): "Left", (0, -1): "Right", (1, 0): "Up", (-1, 0): "Down"}[
        (row - empty_row, col - empty_col)]


def after_move(board, tile):
    cells = list(board)
    at, empty = cells.index(tile), cells.index(0)
    cells[at], cells[empty] = 0, tile
    return tuple(cells)


def show(board):
    for row in range(SIDE):
        print("   " + " ".join("%2s" % (board[row * SIDE + col] or ".") for col in range(SIDE)))


def main():
    pid = int(sys.argv[1])
    app = poll("the program on the accessibility bus", lambda: program(pid))
    app.set_cache_mask(Atspi.Cache.NONE)
    listener = Atspi.EventListener.new(record_focus)
    listener.register("object:state-changed:focused")

    menu = poll("the menu window with the keyboard",
                lambda: active_window(app, lambda name: name == MENU))
    first_item = poll("the menu's focus on its first item", lambda: focused_child(menu))
    if first_item.name != "ИГРАТЬ":
        fail("the menu starts with the focus on %r" % first_item.name)
    print("the menu has the keyboard, its focus on %r" % first_item.name)

    # The main items by Down and Tab, round past the end.
    for key, name in (("Down", "АНИМАЦИЯ"), ("Down", "ОБ АВТОРЕ"), ("Tab", "ВЫХОД"),
                      ("Tab", "ИГРАТЬ")):
        key_and_hear(key, name)
    key_and_hear("Return", EASIEST_LEVEL)  # the level list slides in with the focus on its top
    # The choice takes the focus on to the start item.
    key_and_hear("Return", "ИГРАТЬ")
    level = poll("the easiest level chosen", lambda: [
        n for n in children(menu) if n.name == EASIEST_LEVEL and
        n.getState().contains(pyatspi.STATE_CHECKED)])
    print("Return     -> %r chosen" % level[0].name)
    start = poll("the focused start item", lambda: focused_child(menu))
    if start.name != "ИГРАТЬ" or not enabled(start):
        fail("the focus is on %r, %s" % (start.name, "enabled" if enabled(start) else "grey"))
    press_key("Return")

    game = poll("the game window with the keyboard",
                lambda: active_window(app, lambda name: name.startswith("Квадрелька")))
    board = poll("the board read from the tiles", lambda: read_board(game))
    empty_row, empty_col = divmod(board.index(0), SIDE)
    empty_cell = "пустая клетка, ряд %d, столбец %d" % (empty_row + 1, empty_col + 1)
    poll("the focus on the empty cell heard with its place",
         lambda: last_heard_name() == empty_cell)
    print("Return     -> the game, its focus on the %s; the board:" % empty_cell)
    show(board)
    moves = solve(board)
    if not moves:
        # The shuffle can undo itself; a board solved from the start is won by a move and back.
        beside = board[next(neighbours(board.index(0)))]
        moves = [beside, beside]
    print("solved in %d moves: %s" % (len(moves), " ".join(map(str, moves))))

    for number, tile in enumerate(moves, start=1):
        key = arrow_for(board, tile)
        board = after_move(board, tile)
        press_key(key)
        if number < len(moves):
            expected = board
            poll("tile %d moved by %s" % (tile, key), lambda: read_board(game) == expected)
            # The focus follows the tile, so the player hears which one moved.
            poll("the focus on tile %d heard" % tile, lambda: last_heard_name() == str(tile))
            print("%-10s -> tile %d moved, heard %r" % (key, tile, heard[-1][2]))
    result = poll("the result window with the keyboard",
                  lambda: active_window(app, lambda name: name == RESULT))
    print("%-10s -> tile %d moved: the result window" % (key, moves[-1]))
    shown_moves = [n for n in children(result) if text_of(n) == str(len(moves))]
    if not shown_moves:
        fail("the result window does not show %d moves" % len(moves))
    poll("the focus on МЕНЮ heard", lambda: last_heard_name() == "МЕНЮ")

    press_key("Return")
    poll("the menu back with the keyboard", lambda: active_window(app, lambda name: name == MENU))
    if window_named(app, RESULT) or any(
            showing(w) and w.name.startswith("Квадрелька") for w in children(app)):
        fail("the game or the result window is still shown")
    print("Return     -> the menu")

    print("--- the focus changes heard")
    for role, name, description in heard:
        print("%s %r%s" % (role, name, " (%s)" % description if description else ""))


if __name__ == "__main__":
    main()
