"""What the real game says it is doing, for the tools that drive its window: `rivetmaw --verbose` logs each scene,
state and window as it is entered, and each time its window is hidden or shown again. A tool that waits for those
clicks when the game is ready for the click, rather than after a guessed number of seconds."""

import re
import sys
import time


class GameLog:
    # Longer than anything takes on a machine under load, and short enough to end a run that has gone wrong.
    PATIENCE = 60

    def __init__(self, file):
        self.file = file
        self.read = 0

    def lines(self):
        return self.file.read_text(errors="replace").splitlines() if self.file.exists() else []

    def mark(self):
        """From now on only lines logged after this count, so that an action waits for its own answer."""
        self.read = len(self.lines())

    def events(self):
        return [line[6:] for line in self.lines() if re.match(r"info: (scene|state|window|hidden|shown)", line)]

    def await_line(self, pattern, what):
        """Waits for a line, after those already waited for, that matches `pattern`."""
        deadline = time.monotonic() + self.PATIENCE
        while True:
            lines = self.lines()
            for number in range(self.read, len(lines)):
                if re.fullmatch(pattern, lines[number]):
                    self.read = number + 1
                    return
            if time.monotonic() > deadline:
                sys.exit(f"the game did not show {what}; it logged:\n" + "\n".join(lines[-20:]))
            time.sleep(0.05)

    def await_scene(self, scene):
        self.await_line(f"info: scene {scene}", f"the scene {scene}")

    def await_state(self, state):
        self.await_line(f"info: state {state}", f"the state {state}")

    def await_window(self, name):
        self.await_line(f"info: window {name} open", f"the window {name}")

    def await_hidden(self):
        self.await_line("info: hidden", "that its window was hidden")
