"""Plays a whole game with keys while Orca speaks, and checks what Orca said after each key.

Starts Orca on a pseudo-terminal of its own, its debug log sent to that terminal and read line by
line (written to a file, the log is held back in blocks), then the program. Keys go in through XTEST
(xdotool key) as a player's do. The client reads the board through the AT-SPI tree to find its way,
as keyboard_player.py does, but the checks are on the SPEECH OUTPUT lines alone: the chosen level,
the empty cell, each moved tile's new place, a blocked arrow, a tile that cannot move, a hint and
its count of moves, the result's moves and time, the progress window of a second game at the hardest
level, the leaving question and its buttons in Russian, and no error or traceback of Orca's. Orca's
own words for roles and states differ between its releases; the checks look for the program's words
and numbers. Orca 48 reads a key only after the program has acted on it, and where the key opened a
window it says that window's name but not its focused control (see WINDOW_TAKEN_AT_KEY): there, and
only when Orca's log shows it, the window's name is what is checked. Orca's whole log is left in
SESSION_DIR, and copied to the file KVADRELKA_ORCA_LOG names, if set.
Usage: orca_player.py [--record] SESSION_DIR [TRANSCRIPT]
  --record: play on whatever Orca says, only to keep the transcript;
  TRANSCRIPT: a file to keep what Orca said, key by key.
"""

import fcntl
import os
import re
import subprocess
import sys
import termios
import threading
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import pyatspi  # noqa: E402

from keyboard_player import (MENU, RESULT, SIDE, active_window, after_move, arrow_for,  # noqa: E402
                             neighbours, read_board, show, solve)
from screen_reader_client import (EASIEST_LEVEL, POLL_SECONDS, WAIT_SECONDS, children, fail, first,  # noqa: E402
                                  poll, program)

GAME_TITLE = "Квадрелька"
HARDEST_LEVEL = "МАСТЕР"
PROGRESS = "Создание игрового поля. Подождите..."
SOLVED = tuple(range(1, SIDE * SIDE)) + (0,)
# Orca says nothing more for this long after a key once it has said what the key is checked for:
# the rest of that key's speech, kept in the transcript.
QUIET_SECONDS = 1.0
# The spoken text, then the voice it is spoken in, if any.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(?:\{.*)?$")
# Orca 48 reads a key only after the program has acted on it. When the key opened a window, Orca
# then finds that window active and says its name, takes the focused control silently, and skips
# the program's focus event for it as old news; its log says so with this line.
WINDOW_TAKEN_AT_KEY = "INPUT EVENT MANAGER: Updating window and active window to"
# Orca's log marks its own failures so; a traceback is Python's.
ORCA_FAULTS = re.compile(r"Traceback \(most recent call last\)|bad content sent to speak|"
                         r"^\s*\w*Error: |EXCEPTION")


class OrcaLog:
    """Orca's debug log, read line by line from the terminal Orca writes it to."""

    def __init__(self):
        self.lines = []
        self.speech = []  # (index into lines, text)
        self.changed = threading.Condition()
        self.process = None

    def start(self, session_dir):
        master, slave = os.openpty()
        attributes = termios.tcgetattr(slave)
        attributes[1] &= ~termios.ONLCR  # lines as Orca wrote them
        termios.tcsetattr(slave, termios.TCSANOW, attributes)

        def own_terminal():
            os.setsid()
            fcntl.ioctl(0, termios.TIOCSCTTY, 0)

        self.process = subprocess.Popen(
            # There is no braille display to look for: each try would log its failure.
            ["orca", "--user-prefs", os.path.join(session_dir, "orca"), "--disable", "braille",
             "--debug-file", "/dev/tty"],
            stdin=slave, stdout=slave, stderr=slave, preexec_fn=own_terminal, close_fds=True)
        os.close(slave)
        threading.Thread(target=self._read, args=(master,), daemon=True).start()

    def _read(self, fd):
        pending = b""
        while True:
            try:
                block = os.read(fd, 65536)
            except OSError:
                block = b""
            if not block:
                break
            pending += block
            *complete, pending = pending.split(b"\n")
            with self.changed:
                for raw in complete:
                    line = raw.decode("utf-8", "replace").rstrip("\r")
                    self.lines.append(line)
                    found = SPEECH.search(line)
                    if found:
                        self.speech.append((len(self.lines) - 1, found.group(1)))
                self.changed.notify_all()

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def speech_since(self, mark):
        with self.changed:
            return [text for index, text in self.speech if index >= mark]

    def mark(self):
        with self.changed:
            return len(self.lines)

    def wait_for_speech(self, mark, test, what, seconds=WAIT_SECONDS):
        """Waits until the speech since the mark passes the test; fails after the seconds, or
        only notes it when the client merely records."""
        if recording_only:
            seconds = RECORDING_WAIT_SECONDS
        deadline = time.monotonic() + seconds
        while not test(" | ".join(self.speech_since(mark))):
            self.wait_a_moment()
            if time.monotonic() > deadline:
                if recording_only:
                    print("(not heard: %s)" % what)
                    return
                fail("Orca did not say %s within %d s; it said: %s" % (
                    what, seconds, self.speech_since(mark)))

    def wait_a_moment(self):
        """Waits for a new line or a moment, answering the accessibility bus meanwhile: the
        registry holds every key until each client it asks has answered, this one too."""
        with self.changed:
            self.changed.wait(POLL_SECONDS)
        while GLib.MainContext.default().iteration(False):
            pass

    def wait_quiet(self, mark):
        """Waits until Orca has said nothing new for QUIET_SECONDS."""
        count = len(self.speech_since(mark))
        quiet_since = time.monotonic()
        while time.monotonic() - quiet_since < QUIET_SECONDS:
            self.wait_a_moment()
            if len(self.speech_since(mark)) != count:
                count = len(self.speech_since(mark))
                quiet_since = time.monotonic()

    def window_taken_at_key(self, mark):
        with self.changed:
            return any(WINDOW_TAKEN_AT_KEY in line for line in self.lines[mark:])

    def faults(self):
        with self.changed:
            return [line for line in self.lines if ORCA_FAULTS.search(line)]


# With --record the client plays on whatever Orca says, to keep a transcript of a program that
# does not say everything yet.
recording_only = False
RECORDING_WAIT_SECONDS = 8
HINT_WAIT_SECONDS = 300

orca = OrcaLog()
transcript = []


def press(key):
    subprocess.run(["xdotool", "key", key], check=True)


def say_contains(*words):
    return lambda said: all(word in said for word in words)


def key(name, expect=None, what=None, window_only=None, seconds=WAIT_SECONDS):
    """Presses the key, waits for Orca to say what expect looks for, then for Orca to go quiet;
    keeps what was said in the transcript and returns it. window_only: what Orca must say at
    least when it took the window the key opened, and its focus, at the key itself."""
    mark = orca.mark()
    press(name)
    if expect:
        test = expect
        if window_only:
            def test(said):
                return expect(said) or (orca.window_taken_at_key(mark) and window_only(said))
        orca.wait_for_speech(mark, test, what or "the answer to %s" % name, seconds)
    orca.wait_quiet(mark)
    said = orca.speech_since(mark)
    transcript.append((name, said))
    print("%-10s -> %s" % (name, " | ".join(said)))
    return " | ".join(said)


def moves_word(count):
    """The word for moves after a number, as Russian has it: 1 ход, 2 хода, 5 ходов."""
    if count % 100 in (11, 12, 13, 14):
        return "ходов"
    return {1: "ход", 2: "хода", 3: "хода", 4: "хода"}.get(count % 10, "ходов")


def place(row, col):
    return "ряд %d, столбец %d" % (row, col)


def cell_of(board, tile):
    row, col = divmod(board.index(tile), SIDE)
    return row + 1, col + 1


def blocked_arrow(board):
    """An arrow that moves nothing: the empty cell on that edge has no tile behind it."""
    row, col = divmod(board.index(0), SIDE)
    for arrow, behind in (("Left", col == SIDE - 1), ("Right", col == 0), ("Up", row == SIDE - 1),
                          ("Down", row == 0)):
        if behind:
            return arrow
    return None


def leaves_game_going(board, tile):
    """A short shuffle may leave the board a move from the win: the checks before the solving
    moves need a game still going."""
    return after_move(board, tile) != SOLVED


def tile_moving_empty_to_edge(board):
    empty = board.index(0)
    for index in neighbours(empty):
        row, col = divmod(index, SIDE)
        if (row in (0, SIDE - 1) or col in (0, SIDE - 1)) and leaves_game_going(board, board[index]):
            return board[index]
    return None


def focused_name(window):
    node = first(n for n in children(window) if n.getState().contains(pyatspi.STATE_FOCUSED))
    return node.name if node else None


def start_item_focused(menu):
    node = first(n for n in children(menu) if n.getState().contains(pyatspi.STATE_FOCUSED))
    return node is not None and node.name == "ИГРАТЬ" and node.getState().contains(
        pyatspi.STATE_ENABLED)


def choose_level(menu, level):
    """From the main items, the level chosen by Enter; the focus then on the start item."""
    key("Return", say_contains(EASIEST_LEVEL), "the first level once the list is in")
    steps = 0
    while focused_name(menu) != level:
        key("Up")
        steps += 1
        if steps > 10:
            fail("Up never reached the level %s" % level)
    key("Return", say_contains("уровень " + level), "the chosen level %s" % level)
    if not recording_only:
        poll("the focus on the start item", lambda: start_item_focused(menu))
        return
    # A program whose choice leaves the focus on the level: back round to the start item.
    for _ in range(10):
        if start_item_focused(menu):
            return
        key("shift+Tab")
    fail("the start item was not reached")


def check_quiet_orca():
    faults = orca.faults()
    if faults and recording_only:
        print("Orca's log shows faults:\n" + "\n".join(faults[:20]))
    elif faults:
        fail("Orca's log shows faults:\n" + "\n".join(faults[:20]))


def play_game(app, menu):
    choose_level(menu, EASIEST_LEVEL)
    said = key("Return", say_contains(GAME_TITLE, "пустая клетка"), "the game with its empty cell",
               window_only=say_contains(GAME_TITLE))
    game = poll("the game window with the keyboard",
                lambda: active_window(app, lambda name: name.startswith(GAME_TITLE)))
    board = poll("the board read from the tiles", lambda: read_board(game))
    show(board)
    if "пустая клетка" in said and place(*cell_of(board, 0)) not in said and not recording_only:
        fail("the game's start did not say where the empty cell is: %s" % said)

    key("0", say_contains("пустая клетка", place(*cell_of(board, 0))), "the empty cell on 0")
    moves_made = 0
    if board == SOLVED:
        # A short shuffle can come back to where it began; a tile moved there and back would win.
        tile = board[next(neighbours(board.index(0)))]
        arrow = arrow_for(board, tile)
        board = after_move(board, tile)
        moves_made += 1
        key(arrow, say_contains(place(*cell_of(board, tile))), "tile %d's new place" % tile)
    if blocked_arrow(board) is None:
        tile = tile_moving_empty_to_edge(board)
        arrow = arrow_for(board, tile)
        board = after_move(board, tile)
        moves_made += 1
        key(arrow, say_contains(place(*cell_of(board, tile))), "tile %d's new place" % tile)
    key(blocked_arrow(board), say_contains("пустая клетка", place(*cell_of(board, 0))),
        "the empty cell after a blocked arrow")

    # A tile moved by an arrow takes the focus; the opposite arrow and Space move that same
    # focused tile, and its new place is heard each time.
    tile = next(board[index] for index in neighbours(board.index(0))
                if leaves_game_going(board, board[index]))
    for name in (None, None, "space"):
        name = name or arrow_for(board, tile)
        board = after_move(board, tile)
        moves_made += 1
        key(name, say_contains(place(*cell_of(board, tile))), "tile %d's new place" % tile)

    # Space on a tile that cannot move says so.
    for _ in range(SIDE * SIDE):
        key("Tab")
        name = poll("the focus on a tile or the empty cell", lambda: focused_name(game))
        if name.isdigit() and board.index(0) not in neighbours(board.index(int(name))):
            break
    else:
        fail("Tab reached no tile that cannot move")
    key("space", say_contains(place(*cell_of(board, int(name))), "сдвинуть нельзя"),
        "that tile %s cannot move" % name)

    # A hint names the next tile of a shortest way and how many moves it has; the client's own
    # search finds the same number. The run's first hint also builds the solver's tables, which a
    # sanitizer build takes long over.
    left = len(solve(board))
    key("h", say_contains("Подсказка:", "до цели %d %s" % (left, moves_word(left))),
        "the hint with %d moves to go" % left, seconds=HINT_WAIT_SECONDS)

    moves = solve(board) or [board[next(neighbours(board.index(0)))]] * 2
    for number, tile in enumerate(moves, start=1):
        arrow = arrow_for(board, tile)
        board = after_move(board, tile)
        moves_made += 1
        if number < len(moves):
            key(arrow, say_contains(str(tile), place(*cell_of(board, tile))),
                "tile %d's new place" % tile)
    said = key(arrow, say_contains(RESULT, "Число ходов: %d" % moves_made, "Время игры: 00:"),
               "the result's moves and time", window_only=say_contains(RESULT))
    if "Время игры" in said and not re.search(r"Время игры: \d\d:\d\d:\d\d", said) \
            and not recording_only:
        fail("the result's time is not heard: %s" % said)
    key("Return", say_contains("ИГРАТЬ"), "the menu again", window_only=say_contains(MENU))


def read_about(menu):
    # The menu comes back as it was left, with the level list in.
    key("Escape", say_contains("ИГРАТЬ"), "the main items again")
    key("Down")
    key("Down", say_contains("ОБ АВТОРЕ"), "the about item")
    key("Return", say_contains("Разработчик программы:"), "the about window's texts")
    key("Escape", say_contains("ОБ АВТОРЕ"), "the menu again", window_only=say_contains(MENU))
    key("Up")
    key("Up", say_contains("ИГРАТЬ"), "the start item")


def leave_a_game(app, menu):
    # The hardest level's shuffle takes a moment, under the progress window: Orca 43 says its text
    # before the game, Orca 48, which speaks announcements after focus changes, after it.
    choose_level(menu, HARDEST_LEVEL)
    key("Return", say_contains(PROGRESS, GAME_TITLE, "пустая клетка"),
        "the progress window and the new game", window_only=say_contains(PROGRESS, GAME_TITLE))
    poll("the game window with the keyboard",
         lambda: active_window(app, lambda name: name.startswith(GAME_TITLE)))
    question = "Вы действительно хотите прервать игру?"
    key("Escape", say_contains(question, "Да"), "the leaving question and its Да",
        window_only=say_contains(question))
    key("Tab", say_contains("Нет"), "the question's Нет")
    key("Escape", say_contains(GAME_TITLE), "the game again")
    key("Escape", say_contains(question), "the leaving question")
    key("Return", say_contains("ИГРАТЬ"), "the menu again", window_only=say_contains(MENU))


def play():
    pid = start_program()
    app = poll("the program on the accessibility bus", lambda: program(pid))
    app.set_cache_mask(Atspi.Cache.NONE)
    menu = poll("the menu window with the keyboard",
                lambda: active_window(app, lambda name: name == MENU))
    orca.wait_for_speech(0, say_contains("ИГРАТЬ"), "the menu's first item")
    orca.wait_quiet(0)
    transcript.append(("(start)", orca.speech_since(0)))
    print("(start)    -> %s" % " | ".join(orca.speech_since(0)))
    play_game(app, menu)
    check_quiet_orca()
    read_about(menu)
    leave_a_game(app, menu)
    return pid


def start_program():
    global program_process
    program_process = subprocess.Popen([os.environ["KVADRELKA"]])
    return program_process.pid


program_process = None


def stop_program():
    if program_process and program_process.poll() is None:
        program_process.kill()
        program_process.wait()


def keep_log(session_dir):
    """Orca's whole log, in the session's folder and where KVADRELKA_ORCA_LOG names."""
    places = [os.path.join(session_dir, "orca.log")]
    if os.environ.get("KVADRELKA_ORCA_LOG"):
        places.append(os.environ["KVADRELKA_ORCA_LOG"])
    for place in places:
        with open(place, "w", encoding="utf-8") as out:
            out.write("\n".join(orca.lines))


def main():
    global recording_only
    arguments = sys.argv[1:]
    if arguments and arguments[0] == "--record":
        recording_only = True
        arguments = arguments[1:]
    session_dir = arguments[0]
    orca.start(session_dir)
    try:
        orca.wait_for_speech(0, bool, "anything at its start")
        orca.wait_quiet(0)
        play()
    finally:
        stop_program()
        orca.stop()
        keep_log(session_dir)
        if len(arguments) > 1:
            with open(arguments[1], "w", encoding="utf-8") as out:
                for name, said in transcript:
                    out.write("%-10s %s\n" % (name, " | ".join(said)))
    check_quiet_orca()
    print("Orca said what the program promises after every key")


if __name__ == "__main__":
    main()
