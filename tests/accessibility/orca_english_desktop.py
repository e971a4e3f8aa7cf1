"""On a desktop in English, Orca reads the program's Russian texts in a Russian voice.

Orca switches to the voice of a language when what it reads says it is in that language: Orca 51
and later do so for interface elements once their switching by an element's language is on, as the
test's Orca settings have it; earlier releases never do, and the test is skipped there. The program
says its texts are Russian by its locale, which Qt's bridge gives as every object's language. The
client goes from the menu into a game and to the leaving question by keys, and checks the voice of
the menu's first item, the empty cell and the question, each as Orca's log gives it with the
SPEECH OUTPUT line, and that the question's buttons stay in the user's language, English here.
Usage: orca_english_desktop.py SESSION_DIR
"""

import re
import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

import orca_player as player  # noqa: E402
from keyboard_player import MENU, active_window  # noqa: E402
from screen_reader_client import EASIEST_LEVEL, fail, poll, program  # noqa: E402

FIRST_SWITCHING_ORCA = 51
# The voice Orca gives an utterance follows its text on the SPEECH OUTPUT line; a voice switched by
# language names the language in its family.
RUSSIAN_VOICE = "'lang': 'ru'"
QUESTION = "Вы действительно хотите прервать игру?"


def orca_release():
    said = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout
    found = re.search(r"(\d+)\.\d+", said)
    return int(found.group(1)) if found else 0


def expect_russian_voice(start):
    """The last utterance Orca began with start was spoken in a Russian voice."""
    with player.orca.changed:
        lines = [line for line in player.orca.lines if "SPEECH OUTPUT: '" + start in line]
    if not lines:
        fail("Orca never said %r" % start)
    if RUSSIAN_VOICE not in lines[-1]:
        fail("Orca did not say %r in a Russian voice: %s" % (start, lines[-1]))
    print("in a Russian voice: %s" % lines[-1])


def listen():
    pid = player.start_program()
    app = poll("the program on the accessibility bus", lambda: program(pid))
    app.set_cache_mask(Atspi.Cache.NONE)
    menu = poll("the menu window with the keyboard",
                lambda: active_window(app, lambda name: name == MENU))
    player.orca.wait_for_speech(0, player.say_contains("ИГРАТЬ"), "the menu's first item")
    player.orca.wait_quiet(0)
    expect_russian_voice("ИГРАТЬ")

    player.choose_level(menu, EASIEST_LEVEL)
    player.key("Return", player.say_contains(player.GAME_TITLE, "пустая клетка"),
               "the game with its empty cell", window_only=player.say_contains(player.GAME_TITLE))
    poll("the game window with the keyboard",
         lambda: active_window(app, lambda name: name.startswith(player.GAME_TITLE)))
    player.key("0", player.say_contains("пустая клетка"), "the empty cell on 0")
    expect_russian_voice("пустая клетка")

    player.key("Escape", player.say_contains(QUESTION, "Yes"), "the leaving question and its Yes",
               window_only=player.say_contains(QUESTION))
    expect_russian_voice(QUESTION)
    player.key("Tab", player.say_contains("No"), "the question's No")
    player.key("Escape", player.say_contains(player.GAME_TITLE), "the game again")


def main():
    release = orca_release()
    if release < FIRST_SWITCHING_ORCA:
        print("SKIPPED: Orca %d never switches voices by the language of what it reads; %d and "
              "later do" % (release, FIRST_SWITCHING_ORCA))
        sys.exit(77)
    session_dir = sys.argv[1]
    player.orca.start(session_dir)
    try:
        player.orca.wait_for_speech(0, bool, "anything at its start")
        player.orca.wait_quiet(0)
        listen()
    finally:
        player.stop_program()
        player.orca.stop()
        player.keep_log(session_dir)
    player.check_quiet_orca()
    print("Orca read the program's texts in a Russian voice on an English desktop")


if __name__ == "__main__":
    main()
